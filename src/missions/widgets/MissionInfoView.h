#pragma once

#include "runtime/display/Sprite.h"

#include <optional>

namespace vq {

class Logo;
class TextField;

/// A mission's picture, title and body text. With a link, even an empty one, the body sends TextEvent::LINK.
class MissionInfoView : public Sprite {
public:
    using Link = std::optional<std::string>;

    explicit MissionInfoView(const std::string& title = "", const std::string& body = "",
                             const std::string& iconPath = "", const Link& link = {});

    const std::string& title() const;
    void setTitle(const std::string& title);
    /// Plain text.
    const std::string& body() const { return m_body; }
    void setBody(const std::string& body);
    const std::string& iconPath() const;
    void setIconPath(const std::string& path);
    const Link& link() const { return m_link; }
    void setLink(const Link& link);

private:
    void showBody();

    Ref<Logo> m_icon;
    Ref<TextField> m_titleField;
    Ref<TextField> m_bodyField;
    std::string m_body;
    Link m_link;
};

} // namespace vq
