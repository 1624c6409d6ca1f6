#pragma once

#include "runtime/base/Event.h"
#include "runtime/base/Value.h"

namespace vq {

/// An event that carries a record.
class EventWithData : public Event {
public:
    EventWithData(std::string_view type, Value data, Bubbles bubbles = Bubbles::No)
        : Event(type, bubbles), data(std::move(data)) {}

    Value data;
};

} // namespace vq
