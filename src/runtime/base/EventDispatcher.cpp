/*
 * Keeps each dispatcher's subscriptions, carries events from the target up through its ancestors,
 * and drives the frame event. Adding a frame listener also registers the dispatcher with one
 * global clock, which holds it weakly. That clock schedules one beat at a time and drops
 * dispatchers that no longer listen.
 */
#include "runtime/base/EventDispatcher.h"

#include "runtime/base/Globals.h"
#include "runtime/base/Loop.h"

#include <algorithm>

namespace vq {

/// Sends the frame events, and rests while nobody listens to them.
class FrameClock : public Object {
public:
    void add(EventDispatcher& dispatcher) {
        // The flag keeps a dispatcher from being listed twice, however many frame listeners it
        // gets.
        if (std::exchange(dispatcher.m_isOnFrameClock, true))
            return;
        m_dispatchers.emplace_back(&dispatcher);
        schedule();
    }

private:
    void schedule() {
        if (!m_dispatchers.empty() && !std::exchange(m_isScheduled, true))
            loop().schedule(loop().nextBeat(FRAMES_PER_SECOND), {this, &FrameClock::sendFrame});
    }

    void sendFrame() {
        // Cleared before the listeners run, so that one which registers a new dispatcher can book
        // the next beat; the call at the end then finds it booked and adds no second.
        m_isScheduled = false;
        // Walks a copy, because a listener may add dispatchers and so reallocate the list.
        for (const Weak<EventDispatcher>& dispatcher : std::vector(m_dispatchers)) {
            if (dispatcher)
                loop().runGuarded([&] { dispatcher->dispatchEvent(Event(Event::ENTER_FRAME)); });
        }
        std::erase_if(m_dispatchers, [](const Weak<EventDispatcher>& dispatcher) {
            // Clearing the flag along with the entry lets a later listener register the dispatcher
            // again.
            if (dispatcher)
                dispatcher->m_isOnFrameClock = dispatcher->hasEventListener(Event::ENTER_FRAME);
            return !dispatcher || !dispatcher->m_isOnFrameClock;
        });
        schedule();
    }

    std::vector<Weak<EventDispatcher>> m_dispatchers;
    bool m_isScheduled = false;
};

void EventDispatcher::addEventListener(std::string_view type, const Listener& listener) {
    std::erase_if(m_subscriptions, [](const Subscription& each) { return !each.listener.isLive(); });
    const auto isSame = [&](const Subscription& each) { return each.type == type && each.listener == listener; };
    if (std::ranges::none_of(m_subscriptions, isSame))
        m_subscriptions.push_back({std::string(type), listener});
    if (type == Event::ENTER_FRAME)
        global<FrameClock>().add(*this);
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener) {
    std::erase_if(m_subscriptions,
                  [&](const Subscription& each) { return each.type == type && each.listener == listener; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(m_subscriptions,
                               [&](const Subscription& each) { return each.type == type && each.listener.isLive(); });
}

void EventDispatcher::dispatchEvent(Event& event) {
    std::vector<EventDispatcher*> ancestors;
    for (auto* node = event.bubbles() ? eventParent() : nullptr; node; node = node->eventParent())
        ancestors.push_back(node);

    // The same event may already be under way in an outer dispatch. Its target, node and stop
    // flags are put aside and restored at the end, so stopping the inner run does not stop the
    // outer one.
    EventDispatcher* const outerTarget = std::exchange(event.m_target, this);
    EventDispatcher* const outerNode = event.m_currentTarget;
    const bool wasStopped = std::exchange(event.m_isStopped, false);
    const bool wasStoppedAtOnce = std::exchange(event.m_isStoppedAtOnce, false);

    runListeners(event);
    for (EventDispatcher* node : ancestors) {
        if (!event.m_isStopped)
            node->runListeners(event);
    }

    event.m_target = outerTarget;
    event.m_currentTarget = outerNode;
    event.m_isStopped = wasStopped;
    event.m_isStoppedAtOnce = wasStoppedAtOnce;
}

void EventDispatcher::runListeners(Event& event) {
    std::vector<Listener> listeners;
    for (const Subscription& each : m_subscriptions) {
        if (each.type == event.type())
            listeners.push_back(each.listener);
    }
    event.m_currentTarget = this;
    for (const Listener& listener : listeners) {
        // Checked before every listener, since the previous one may have stopped the event or
        // retired this dispatcher. A listener removed meanwhile still runs, as it is in the copy.
        if (event.m_isStoppedAtOnce || isRetired())
            return;
        listener(event);
    }
}

} // namespace vq
