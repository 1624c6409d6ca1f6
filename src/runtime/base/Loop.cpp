/*
 * Keeps scheduled tasks in a map sorted by due time and then serial, so that its first entry is
 * the next to run. Real time goes through `setNow` and `runDueTasks`, simulated time through
 * `simulateUntil`; both run each task as a turn, which reports exceptions and then frees
 * unreferenced objects. Simulated turns are also counted per moment, so that tasks which keep time
 * from moving on end in a `Livelock`.
 */
#include "runtime/base/Loop.h"

#include "runtime/base/DebugOutput.h"
#include "runtime/base/Globals.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vq {

Loop& loop() {
    return global<Loop>();
}

double Loop::randomFraction() {
    // SplitMix64: the same seed gives the same game with every standard library.
    std::uint64_t bits = m_randomState += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // The shift leaves 53 bits, as many as a double holds exactly, so the result runs from 0 up to
    // but not including 1.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

Milliseconds Loop::nextBeat(int beatsPerSecond) const {
    constexpr double ROUNDING_SLACK = 1e-6;
    // The slack keeps a moment on the grid from being taken for one just before it, which would
    // return the same beat again. At 100 ms and 30 beats a second, 3 beats have passed and the
    // fourth comes at 133.3 ms.
    const double beat = std::floor(m_now.count() * beatsPerSecond / 1000 + ROUNDING_SLACK) + 1;
    return Milliseconds(beat * 1000 / beatsPerSecond);
}

Loop::Ticket Loop::schedule(Milliseconds due, const Task& task) {
    // A moment in the past becomes now, and the growing serial keeps tasks of one moment in the
    // order they were scheduled.
    const Ticket ticket{due > m_now ? due.count() : m_now.count(), ++m_lastSerial};
    m_tasks.emplace(ticket, task);
    return ticket;
}

void Loop::cancel(const Ticket& ticket) {
    m_tasks.extract(ticket); // The task may hold a timer, which cancels in turn: drop it outside the map.
}

int Loop::pendingCount() const {
    // A task that is no longer live stays in the map until its turn or its cancelling, so the
    // map's size would be too high.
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
    // Taken before the first task runs. At 100 ms with last serial 7, a task posted meanwhile gets
    // (100, 8), sorts after this ticket and waits for the next call.
    const Ticket last{m_now.count(), m_lastSerial};
    while (!m_tasks.empty() && m_tasks.begin()->first <= last)
        runFirstTask();
}

void Loop::simulateUntil(Milliseconds end) {
    // An empty turn frees what was dropped before this call.
    runTurn([] {});
    for (auto due = nextDue(); due && *due <= end; due = nextDue()) {
        // The clock moves first, so that the task sees its own due time as now.
        setNow(*due);
        countTurn();
        runFirstTask();
    }
    setNow(end);
}

Loop::~Loop() {
    // `noteCall` goes through `loop()`, so the watch must not outlast it.
    detail::HandlerBase::watchCalls(nullptr);
}

namespace {

/// How many of the last turns before a livelock its report describes.
constexpr int DESCRIBED_TURNS = 1000;
/// How many kinds of turn and of callback it names.
constexpr std::size_t NAMED_KINDS = 6;

std::string mostFrequent(const std::map<std::string, int>& tally) {
    std::vector<std::pair<int, std::string>> byCount;
    for (const auto& [what, count] : tally)
        byCount.emplace_back(count, what);
    // Pairs sort by count first, the highest on top.
    std::ranges::sort(byCount, std::greater{});
    byCount.resize(std::min(byCount.size(), NAMED_KINDS));
    std::string lines;
    for (const auto& [count, what] : byCount)
        lines += "\n  " + std::to_string(count) + " x " + what;
    return lines;
}

} // namespace

void Loop::countTurn() {
    if (m_now != m_countedMoment) {
        m_countedMoment = m_now;
        m_turnsAtMoment = 0;
        detail::HandlerBase::watchCalls(nullptr);
    }
    ++m_turnsAtMoment;
    // With the present limits the notes start at turn 4001 and cover 1000 turns; turn 5001 throws.
    if (m_turnsAtMoment == MOST_TURNS_AT_ONE_MOMENT - DESCRIBED_TURNS + 1) {
        m_livelockTurns.clear();
        m_livelockCalls.clear();
        detail::HandlerBase::watchCalls(&Loop::noteCall);
    }
    if (m_turnsAtMoment <= MOST_TURNS_AT_ONE_MOMENT) {
        if (m_turnsAtMoment > MOST_TURNS_AT_ONE_MOMENT - DESCRIBED_TURNS)
            ++m_livelockTurns[m_tasks.begin()->second.describe()];
        return;
    }
    detail::HandlerBase::watchCalls(nullptr);
    // The throw comes before the first task is taken out, so that task stays scheduled, and a
    // later simulation counts afresh.
    m_turnsAtMoment = 0;
    throw Livelock("A livelock: more than " + std::to_string(MOST_TURNS_AT_ONE_MOMENT) + " turns ran at " +
                   std::to_string(std::llround(m_now.count())) + " ms of simulated time. Its last " +
                   std::to_string(DESCRIBED_TURNS) + " turns ran these tasks:" + mostFrequent(m_livelockTurns) +
                   "\nand called these callbacks:" + mostFrequent(m_livelockCalls));
}

void Loop::noteCall(const detail::HandlerBase& callback) {
    ++loop().m_livelockCalls[callback.describe()];
}

void Loop::runFirstTask() {
    // Taken out before it is called, so the task may schedule or cancel freely; it is dropped
    // before the turn frees objects.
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
