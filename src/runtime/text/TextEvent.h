#pragma once

#include "runtime/base/Event.h"

namespace vq {

/// A click on a link in a text. It bubbles.
class TextEvent : public Event {
public:
    static constexpr const char* LINK = "link";

    TextEvent(std::string_view type, std::string text) : Event(type, Bubbles::Yes), m_text(std::move(text)) {}

    /// What follows "event:" in the link's target; from an HtmlView, the whole address.
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace vq
