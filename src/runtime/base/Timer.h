#pragma once

#include "runtime/base/Clock.h"

namespace vq {

/// A timer that can be stopped, kept as a plain member: `Timer m_poll{2s, {this, &Board::poll}};`. It waits for
/// `start`, and stops when it is destroyed or assigned to, or when its task's owner has gone.
class Timer {
public:
    static constexpr int FOREVER = 0;
    static constexpr int ONCE = 1;

    Timer();
    Timer(Milliseconds delay, const Task& tick, int repeatCount = FOREVER);
    Timer(Timer&& other) noexcept;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer();

    /// Does nothing while running. A timer that has used up its count ticks once more.
    void start();
    /// Keeps the count.
    void stop();
    /// Stops and sets the count to 0.
    void reset();
    void restart();

    /// Already false inside the last tick, so that tick may start the timer again.
    bool running() const;
    int currentCount() const;
    int repeatCount() const;
    void setRepeatCount(int repeatCount);
    Milliseconds delay() const;
    /// A running timer starts its wait again.
    void setDelay(Milliseconds delay);
    /// Runs after the last tick, unless that tick reset or started the timer.
    void onComplete(const Task& complete);

private:
    class State;
    Ref<State> m_state;
};

} // namespace vq
