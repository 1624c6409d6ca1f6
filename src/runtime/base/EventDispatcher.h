#pragma once

#include "runtime/base/Event.h"

#include <vector>

namespace vq {

/// An object that others can listen to. Listeners run in order of adding, from a copy of the list taken when the event
/// reaches this node. A listener whose owner has gone is dropped, and a retired dispatcher tells nobody anything.
class EventDispatcher : public Object {
public:
    /// Adding the same listener again changes nothing.
    void addEventListener(std::string_view type, const Listener& listener);
    void removeEventListener(std::string_view type, const Listener& listener);
    bool hasEventListener(std::string_view type) const;

    /// An event that is dispatched again from a listener gets its target back afterwards.
    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }

protected:
    /// Where a bubbling event goes next. The whole path is fixed before the first listener runs.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    friend class FrameClock;

    struct Subscription {
        std::string type;
        Listener listener;
    };

    void runListeners(Event& event);

    std::vector<Subscription> m_subscriptions;
    bool m_isOnFrameClock = false;
};

} // namespace vq
