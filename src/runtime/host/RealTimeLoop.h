#pragma once

#include "runtime/base/Loop.h"

#include <functional>
#include <memory>

class QTimer;

namespace vq {

class SocketTransport;

/// Drives the loop by the real clock from within Qt's event loop, sleeping while nothing is due, and carries its HTTP
/// exchanges over real sockets.
class RealTimeLoop {
public:
    RealTimeLoop();
    ~RealTimeLoop();

    /// The way in for everything that comes from outside: runs the function as a turn at the present time.
    void runTurn(const std::function<void()>& function);

    /// Lets real time pass until the condition holds; false when the limit came first.
    bool runUntil(const std::function<bool()>& condition, Milliseconds limit);

    /// Puts the clock forward, for a measurement that cannot wait.
    void skip(Milliseconds time) { m_loopTimeAtStart += time; }

private:
    Milliseconds realNow() const;
    void runDueTasks();
    void sleepUntilDue();

    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    Milliseconds m_loopTimeAtStart = loop().now();
    std::unique_ptr<QTimer> m_alarm;
    std::unique_ptr<SocketTransport> m_transport;
};

} // namespace vq
