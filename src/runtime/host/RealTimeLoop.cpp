/*
 * Ties the loop's simulated time to the steady clock and wakes it with a single Qt timer. Outside
 * events come in through runTurn, scheduled tasks through the alarm; both first set the loop's
 * time and afterwards set the alarm for the next due task.
 */
#include "runtime/host/RealTimeLoop.h"

#include "runtime/base/Numbers.h"
#include "runtime/display/PixelWork.h"
#include "runtime/net/SocketTransport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>
#include <cmath>

namespace vq {

RealTimeLoop::RealTimeLoop()
    : m_alarm(std::make_unique<QTimer>()),
      m_transport(std::make_unique<SocketTransport>([this](const auto& function) { runTurn(function); })) {
    loop().setWallClock(static_cast<double>(QDateTime::currentMSecsSinceEpoch()));
    setBackgroundWorkInRealTime(true);
    setHttpTransport(detached([this](const Ref<HttpExchange>& exchange) { m_transport->send(exchange); }));
    m_alarm->setSingleShot(true);
    m_alarm->setTimerType(Qt::PreciseTimer);
    m_alarm->callOnTimeout([this] { runDueTasks(); });
    // Fires as soon as Qt's event loop runs, for tasks scheduled before then.
    m_alarm->start(0);
}

RealTimeLoop::~RealTimeLoop() {
    // The installed function uses this object's transport, so it is taken out before the members
    // go.
    setHttpTransport(nullptr);
}

void RealTimeLoop::runTurn(const std::function<void()>& function) {
    loop().setNow(realNow());
    loop().runTurn(function);
    sleepUntilDue();
}

bool RealTimeLoop::runUntil(const std::function<bool()>& condition, Milliseconds limit) {
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(toInt(limit.count()));
    sleepUntilDue();
    // The deadline is itself a Qt timer, so its timeout ends the wait even when no other event
    // comes.
    while (!condition() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return condition();
}

Milliseconds RealTimeLoop::realNow() const {
    return m_loopTimeAtStart + (std::chrono::steady_clock::now() - m_start);
}

void RealTimeLoop::runDueTasks() {
    loop().setNow(realNow());
    // The steady clock stands still while the machine sleeps.
    loop().setWallClock(static_cast<double>(QDateTime::currentMSecsSinceEpoch()));
    loop().runDueTasks();
    sleepUntilDue();
}

void RealTimeLoop::sleepUntilDue() {
    // Rounded up, since waking early would find nothing due: 3.2 ms become 4. An overdue task
    // gives 0 and not a negative interval.
    if (const auto due = loop().nextDue())
        m_alarm->start(std::max(0, toInt(std::ceil((*due - realNow()).count()))));
    else
        m_alarm->stop();
}

} // namespace vq
