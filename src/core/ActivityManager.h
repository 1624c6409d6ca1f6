#pragma once

#include "core/ActivityEvent.h"
#include "runtime/base/EventDispatcher.h"
#include "runtime/base/Timer.h"

#include <map>

namespace vq {

/// Named one-shot idle timers, which all start again whenever the player does something.
class ActivityManager : public EventDispatcher {
public:
    static constexpr const char* TYPE_GLOBAL = "type_global";
    static constexpr const char* TYPE_GAMEBOARD = "type_gameboard";
    static constexpr const char* TYPE_CATEGORIES = "type_categories";
    static constexpr const char* TYPE_WORLD = "type_world";
    static constexpr const char* TYPE_ADV = "type_adv";

    /// The plain event that follows a `reset`.
    static constexpr const char* RESET = "resetActivityItems";
    /// The action of an `ActivityEvent` when the idle time has run out.
    static constexpr const char* START = "startActivityItem";
    /// The action when the timer was started again.
    static constexpr const char* STOP = "stoptActivityItem";

    static ActivityManager& shared();

    /// Starts the named timer, from zero if it exists.
    static void addActivityTimer(const std::string& name, Milliseconds delay);
    static void removeActivityTimer(const std::string& name);
    static void addTimerAndListener(const std::string& name, Milliseconds delay, const Listener& listener);
    static void removeTimerAndListener(const std::string& name, const Listener& listener);
    static bool hasTimer(const std::string& name);

    /// The player acted.
    static void reset();
    /// Starts one timer again, as its own end or its owner's wish, while the player's other idle timers run on.
    static void restartActivityTimer(const std::string& name);

    static void addEventListener(std::string_view type, const Listener& listener);
    static void removeEventListener(std::string_view type, const Listener& listener);

private:
    friend struct Maker;
    ActivityManager() = default;

    void restart(const std::string& name);

    std::map<std::string, Timer> m_timers;
};

} // namespace vq
