#pragma once

#include "runtime/base/Event.h"

namespace vq {

/// What an idle timer sends. Its type is the timer's name.
class ActivityEvent : public Event {
public:
    ActivityEvent(std::string_view type, std::string action, Bubbles bubbles = Bubbles::No)
        : Event(type, bubbles), action(std::move(action)) {}

    /// `ActivityManager::START` or `ActivityManager::STOP`.
    std::string action;
};

} // namespace vq
