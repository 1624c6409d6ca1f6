/*
 * Parses a whole XML document into a tree of `XmlElement`, using Qt's stream reader. `parseXml`
 * finds the root and `readElement` calls itself for each child; both work on one reader, whose
 * error state ends the loops and makes `parseXml` give up the tree.
 */
#include "runtime/base/Xml.h"

#include <QXmlStreamReader>
#include <algorithm>

namespace vq {

namespace {

constexpr int MAX_DEPTH = 64;

XmlElement readElement(QXmlStreamReader& reader, int depth) {
    XmlElement element;
    element.name = reader.name().toString().toStdString();
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.attributes.push_back(
            {attribute.name().toString().toStdString(), attribute.value().toString().toStdString()});
    // The root has depth 0, so 65 nested levels are accepted and the next one raises an error,
    // which bounds the recursion.
    if (depth > MAX_DEPTH)
        reader.raiseError();

    QString plainText;
    const auto takePlainText = [&] { element.text += std::exchange(plainText, {}).trimmed().toStdString(); };
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement()) {
            element.children.push_back(readElement(reader, depth + 1));
        } else if (reader.isCDATA()) {
            // CDATA also counts as characters, so it is tested first. Only the plain runs beside
            // it are trimmed: " a ", then CDATA " b ", then " c " gives "a b c".
            takePlainText();
            element.text += reader.text().toString().toStdString();
        } else if (reader.isCharacters()) {
            plainText += reader.text();
        }
    }
    takePlainText();
    return element;
}

} // namespace

std::string XmlElement::attribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &Attribute::name);
    return found == attributes.end() ? "" : found->value;
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

std::string XmlElement::childText(std::string_view childName) const {
    const XmlElement* found = child(childName);
    return found ? found->text : "";
}

std::optional<XmlElement> parseXml(std::string_view document) {
    QXmlStreamReader reader(QByteArray(document.data(), static_cast<qsizetype>(document.size())));
    if (!reader.readNextStartElement())
        return std::nullopt;
    XmlElement root = readElement(reader, 0);
    // Errors behind the root element show up only when the rest is read.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return std::nullopt;
    return root;
}

} // namespace vq
