#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

/// An element of a parsed XML document.
struct XmlElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    /// The element's own text without the blanks around it; CDATA counts as it stands.
    std::string text;

    /// "" when there is none.
    std::string attribute(std::string_view attributeName) const;
    /// The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;
    /// The text of the first child of that name, or "".
    std::string childText(std::string_view childName) const;
};

/// The root element, or nothing when the document is ill-formed. External entities are never read.
std::optional<XmlElement> parseXml(std::string_view document);

} // namespace vq
