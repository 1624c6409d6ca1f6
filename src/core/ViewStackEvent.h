#pragma once

#include "runtime/base/EventDispatcher.h"

namespace vq {

/// What `ViewStackManager` sends.
class ViewStackEvent : public Event {
public:
    static constexpr const char* STACK_CHANGE = "stackChange";
    static constexpr const char* TOP_CHANGE = "topChange";

    ViewStackEvent(std::string_view type, std::vector<EventDispatcher*> stack, EventDispatcher* top)
        : Event(type), stack(std::move(stack)), top(top) {}

    /// Bottom first.
    std::vector<EventDispatcher*> stack;
    /// The topmost opaque view, or null.
    EventDispatcher* top;
};

} // namespace vq
