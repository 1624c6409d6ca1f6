#pragma once

#include "runtime/base/Event.h"

namespace vq {

/// Bubbles from a view that gained or lost the keyboard focus.
class FocusEvent : public Event {
public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    explicit FocusEvent(std::string_view type) : Event(type, Bubbles::Yes) {}
};

} // namespace vq
