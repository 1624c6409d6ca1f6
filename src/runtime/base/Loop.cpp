#include "runtime/base/Loop.h"

#include "runtime/base/DebugOutput.h"
#include "runtime/base/Globals.h"

#include <algorithm>
#include <cmath>

namespace vq {

Loop& loop() {
    return global<Loop>();
}

double Loop::randomFraction() {
    // SplitMix64: the same seed gives the same game with every standard library.
    std::uint64_t bits = m_randomState += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

Milliseconds Loop::nextBeat(int beatsPerSecond) const {
    constexpr double ROUNDING_SLACK = 1e-6;
    const double beat = std::floor(m_now.count() * beatsPerSecond / 1000 + ROUNDING_SLACK) + 1;
    return Milliseconds(beat * 1000 / beatsPerSecond);
}

Loop::Ticket Loop::schedule(Milliseconds due, const Task& task) {
    const Ticket ticket{due > m_now ? due.count() : m_now.count(), ++m_lastSerial};
    m_tasks.emplace(ticket, task);
    return ticket;
}

void Loop::cancel(const Ticket& ticket) {
    m_tasks.extract(ticket); // The task may hold a timer, which cancels in turn: drop it outside the map.
}

int Loop::pendingCount() const {
    return static_cast<int>(std::ranges::count_if(m_tasks, [](const auto& entry) { return entry.second.isLive(); }));
}

std::optional<Milliseconds> Loop::nextDue() const {
    if (m_tasks.empty())
        return std::nullopt;
    return Milliseconds(m_tasks.begin()->first.due);
}

void Loop::setNow(Milliseconds now) {
    m_now = std::max(m_now, now);
}

void Loop::runDueTasks() {
    const Ticket last{m_now.count(), m_lastSerial};
    while (!m_tasks.empty() && m_tasks.begin()->first <= last)
        runFirstTask();
}

void Loop::simulateUntil(Milliseconds end) {
    runTurn([] {});
    for (auto due = nextDue(); due && *due <= end; due = nextDue()) {
        setNow(*due);
        runFirstTask();
    }
    setNow(end);
}

void Loop::runFirstTask() {
    runTurn([this] { m_tasks.extract(m_tasks.begin()).mapped()(); });
}

void Loop::report(const std::exception& exception) {
    if (m_exceptionHandler)
        m_exceptionHandler(exception);
    else
        debugOutput(std::string("Unhandled exception: ") + exception.what());
}

double elapsedMilliseconds() {
    return std::floor(loop().now().count());
}

double wallClockMilliseconds() {
    return std::floor(loop().wallClock());
}

double randomFraction() {
    return loop().randomFraction();
}

void after(Milliseconds delay, const Task& task) {
    loop().schedule(loop().now() + delay, task);
}

void post(const Task& task) {
    after(0ms, task);
}

} // namespace vq
