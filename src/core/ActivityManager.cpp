/*
 * Runs named idle timers in one shared instance and reports them as events whose type is the
 * timer's name. START goes out when a timer's delay passes without a restart, STOP at each
 * restart. Timers and listeners are kept apart, so removing one leaves the other in place.
 */
#include "core/ActivityManager.h"

#include "runtime/base/Globals.h"

namespace vq {

ActivityManager& ActivityManager::shared() {
    return global<ActivityManager>();
}

void ActivityManager::addActivityTimer(const std::string& name, Milliseconds delay) {
    const Task expire{&shared(), [name] { shared().dispatchEvent(ActivityEvent(name, START)); }};
    // A name that is in use gets a new timer and delay, while its listeners stay.
    shared().m_timers[name] = Timer(delay, expire, Timer::ONCE);
    shared().restart(name);
}

void ActivityManager::removeActivityTimer(const std::string& name) {
    shared().m_timers.erase(name);
}

void ActivityManager::addTimerAndListener(const std::string& name, Milliseconds delay, const Listener& listener) {
    // The timer comes first: adding it sends a STOP at once, which the new listener does not hear.
    addActivityTimer(name, delay);
    addEventListener(name, listener);
}

void ActivityManager::removeTimerAndListener(const std::string& name, const Listener& listener) {
    removeActivityTimer(name);
    removeEventListener(name, listener);
}

bool ActivityManager::hasTimer(const std::string& name) {
    return shared().m_timers.contains(name);
}

void ActivityManager::reset() {
    // Listeners may add and remove timers meanwhile.
    std::vector<std::string> names;
    for (const auto& [name, timer] : shared().m_timers)
        names.push_back(name);
    for (const std::string& name : names) {
        // A listener called for an earlier name may have removed this timer.
        if (hasTimer(name))
            shared().restart(name);
    }
    shared().dispatchEvent(Event(RESET));
}

void ActivityManager::restartActivityTimer(const std::string& name) {
    if (hasTimer(name))
        shared().restart(name);
}

void ActivityManager::addEventListener(std::string_view type, const Listener& listener) {
    shared().EventDispatcher::addEventListener(type, listener);
}

void ActivityManager::removeEventListener(std::string_view type, const Listener& listener) {
    shared().EventDispatcher::removeEventListener(type, listener);
}

void ActivityManager::restart(const std::string& name) {
    // Indexing would create an empty timer for an unknown name, so callers make sure that the name
    // exists.
    m_timers[name].restart();
    dispatchEvent(ActivityEvent(name, STOP));
}

} // namespace vq
