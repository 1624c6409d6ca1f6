#pragma once

#include "runtime/base/Clock.h"

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace vq {

/// The one loop: timers, frames, tweens, replies and input are all its turns. A host tells it how time passes; game
/// code goes through Clock.h and `Timer` instead.
class Loop {
public:
    /// Names a scheduled task. Tasks run in the order of their tickets.
    struct Ticket {
        double due = 0;
        std::uint64_t serial = 0;
        auto operator<=>(const Ticket&) const = default;
    };

    Milliseconds now() const { return m_now; }
    double wallClock() const { return m_wallClockAtStart + m_now.count(); }
    double randomFraction();
    /// The first moment after now on a grid of so many beats a second.
    Milliseconds nextBeat(int beatsPerSecond) const;

    Ticket schedule(Milliseconds due, const Task& task);
    void cancel(const Ticket& ticket);
    /// How many tasks still have something to run.
    int pendingCount() const;

    /// Runs a function and reports an exception instead of passing it on.
    template <class F>
    void runGuarded(F&& function) {
        try {
            function();
        } catch (const std::exception& exception) {
            report(exception);
        }
    }

    /// Runs a function as a turn of its own, and then frees what it left unreferenced.
    template <class F>
    void runTurn(F&& function) {
        ++m_turnDepth;
        runGuarded(function);
        if (--m_turnDepth == 0)
            Object::freeUnreferenced();
    }

    // For hosts.
    void seed(std::uint64_t seed) { m_randomState = seed; }
    void setWallClock(double millisecondsSince1970) { m_wallClockAtStart = millisecondsSince1970 - m_now.count(); }
    /// Without a handler an exception is written to the debug output.
    void setExceptionHandler(const Handler<const std::exception&>& handler) { m_exceptionHandler = handler; }
    std::optional<Milliseconds> nextDue() const;
    /// Real time: moves the clock without running anything.
    void setNow(Milliseconds now);
    /// Real time: runs the tasks that are due, but not those that they schedule.
    void runDueTasks();
    /// Simulated time: runs every task up to `end`, each at its own moment. Throws `Livelock` when tasks go on
    /// scheduling one another at one moment, so that time would never move on.
    void simulateUntil(Milliseconds end);

    /// No game runs this many turns at one moment of simulated time: the tests, the tour and the monkey reach fewer
    /// than 600. A livelock through the stand-in reaches it within a few seconds.
    static constexpr int MOST_TURNS_AT_ONE_MOMENT = 5000;

    ~Loop();

private:
    void runFirstTask();
    void report(const std::exception& exception);
    /// Counts a simulated turn at the present moment, and describes the last turns of a livelock.
    void countTurn();
    static void noteCall(const detail::HandlerBase& callback);

    /// The moment whose turns are counted, and how many have run at it.
    Milliseconds m_countedMoment{-1};
    int m_turnsAtMoment = 0;
    /// What the last turns before a livelock ran, and the callbacks that they called.
    std::map<std::string, int> m_livelockTurns;
    std::map<std::string, int> m_livelockCalls;

    std::map<Ticket, Task> m_tasks;
    std::uint64_t m_lastSerial = 0;
    Milliseconds m_now{0};
    double m_wallClockAtStart = 0;
    std::uint64_t m_randomState = 1;
    int m_turnDepth = 0;
    Handler<const std::exception&> m_exceptionHandler;
};

Loop& loop();

/// Tasks went on scheduling one another at one moment of simulated time. It says what they ran.
class Livelock : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vq
