/*
 * Runs a timer as a chain of single loop tasks: each firing schedules the next before it calls the
 * tick. A ticket is held just while a firing is pending, so its presence tells whether the timer
 * is started.
 */
#include "runtime/base/Timer.h"

#include "runtime/base/Loop.h"

namespace vq {

namespace {

// Without it a repeating timer of no delay would never let time pass.
constexpr Milliseconds SHORTEST_DELAY = 1ms;

} // namespace

// Lives apart from the `Timer`, so that the scheduled callback stays good when the `Timer` is
// moved.
class Timer::State : public Object {
public:
    Milliseconds delay{0};
    Task tick;
    Task complete;
    int repeatCount = FOREVER;
    int count = 0;
    std::optional<Loop::Ticket> ticket;

    // With a delay of 100, a tick due at 200 that runs at 230 is followed by one at 300; if it
    // runs at 350, the next comes at 450.
    void arm(Milliseconds from) {
        const Milliseconds period = delay > SHORTEST_DELAY ? delay : SHORTEST_DELAY;
        // Ticks keep their rhythm, but those missed while the program stood still are not made up for.
        const Milliseconds due = from + period > loop().now() ? from + period : loop().now() + period;
        ticket = loop().schedule(due, {this, &State::fire});
    }

    void disarm() {
        if (ticket)
            loop().cancel(*std::exchange(ticket, std::nullopt));
    }

    bool isOrphaned() const { return (tick && !tick.isLive()) || (complete && !complete.isLive()); }

private:
    void fire() {
        // The loop has already taken this task out, so the ticket goes first.
        const Milliseconds due(std::exchange(ticket, std::nullopt)->due);
        if (isOrphaned())
            return;
        const bool isLast = ++count >= repeatCount && repeatCount > FOREVER;
        // Armed before the tick, so that a `stop()` within the tick cancels the next firing.
        if (!isLast)
            arm(due);
        tick();
        // The last tick may have started the timer again or reset it; then it is not complete.
        if (isLast && !ticket && count > 0)
            complete();
    }
};

Timer::Timer() : m_state(make<State>()) {}

Timer::Timer(Milliseconds delay, const Task& tick, int repeatCount) : Timer() {
    m_state->delay = delay;
    m_state->tick = tick;
    m_state->repeatCount = repeatCount;
}

Timer::Timer(Timer&& other) noexcept : Timer() {
    std::swap(m_state, other.m_state);
}

Timer& Timer::operator=(Timer&& other) noexcept {
    // Without this the old state would go on ticking in `other`.
    reset();
    std::swap(m_state, other.m_state);
    return *this;
}

Timer::~Timer() {
    reset();
}

void Timer::start() {
    if (!m_state->ticket)
        m_state->arm(loop().now());
}

void Timer::stop() {
    m_state->disarm();
}

void Timer::reset() {
    stop();
    m_state->count = 0;
}

void Timer::restart() {
    reset();
    start();
}

bool Timer::running() const {
    return m_state->ticket && !m_state->isOrphaned();
}

int Timer::currentCount() const {
    return m_state->count;
}

int Timer::repeatCount() const {
    return m_state->repeatCount;
}

void Timer::setRepeatCount(int repeatCount) {
    m_state->repeatCount = repeatCount;
}

Milliseconds Timer::delay() const {
    return m_state->delay;
}

void Timer::setDelay(Milliseconds delay) {
    m_state->delay = delay;
    if (running()) {
        // The new delay counts in full from now, and the count of ticks stays.
        stop();
        start();
    }
}

void Timer::onComplete(const Task& complete) {
    m_state->complete = complete;
}

} // namespace vq
