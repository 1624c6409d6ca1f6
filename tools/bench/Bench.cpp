/*
 * Supplies the timing that the benchmarks share. A FrameTimer paints and times frames while a test
 * advances, FrameClock takes out the time that is not the client's, and the collected times are
 * reduced to a mean or percentile. Dividing by the time of a plain frame copy makes figures from
 * different machines easier to compare. One hook is shared by all headless tests, so only one
 * FrameTimer may live at a time.
 */
#include "tools/bench/Bench.h"

#include "runtime/display/PixelWork.h"
#include "standin/services/SocialPictures.h"
#include "support/StandinLink.h"

#include <cstring>
#include <fmt/core.h>
#include <numeric>

namespace vq {

namespace {

Milliseconds measureFrameCopy() {
    constexpr int COPIES = 61;
    const auto pixels = static_cast<size_t>(BENCH_SCREEN.width * BENCH_SCREEN.height);
    // Filling both buffers writes to their memory before the clock starts, so the first copy is
    // not charged for that.
    std::vector<uint32_t> from(pixels, 1);
    std::vector<uint32_t> to(pixels, 2);
    // Called through a volatile pointer, so that the compiler cannot leave a copy out.
    auto* volatile copy = &std::memcpy;
    FrameTimes times;
    for (int count = 0; count < COPIES; ++count)
        times.add(timeOf([&] { copy(to.data(), from.data(), pixels * sizeof(uint32_t)); }));
    return times.percentile(50);
}

} // namespace

void report(std::string_view name, double value) {
    fmt::print("{} {:.5g}\n", name, value);
    std::fflush(stdout);
}

Milliseconds frameCopyTime() {
    // A slow copy would flatter every figure, so the quickest median that the run has seen counts.
    constexpr int ROUNDS = 2;
    static Milliseconds time = Milliseconds::max();
    for (int round = 0; round < ROUNDS; ++round)
        time = std::min(time, measureFrameCopy());
    return time;
}

Milliseconds timeOf(const std::function<void()>& function) {
    const auto start = std::chrono::steady_clock::now();
    function();
    return std::chrono::steady_clock::now() - start;
}

Milliseconds FrameTimes::mean() const {
    EXPECT_FALSE(m_times.empty()) << "No frame painted";
    // A failed expectation does not leave the function, so the divisor is held to at least 1.
    return std::accumulate(m_times.begin(), m_times.end(), Milliseconds{}) / std::max(count(), 1);
}

Milliseconds FrameTimes::percentile(double percent) const {
    EXPECT_FALSE(m_times.empty()) << "No frame painted";
    if (m_times.empty())
        return {};
    std::vector<Milliseconds> sorted = m_times;
    std::sort(sorted.begin(), sorted.end());
    // Takes the nearest rank: for the 95th of 120 times, 0.95 * 119 + 0.5 = 113.55 gives index
    // 113.
    return sorted[static_cast<size_t>(percent / 100 * (sorted.size() - 1) + 0.5)];
}

std::optional<Milliseconds> FrameClock::endFrame(HeadlessHost& host) {
    const bool painted = host.paint();
    // The start moves on even when nothing was painted, so that stretch is not added to the next
    // frame.
    const Milliseconds start = std::exchange(m_frameStart, clientTime());
    return painted ? std::optional(m_frameStart - start) : std::nullopt;
}

Milliseconds FrameClock::clientTime() {
    // A window never waits for work on the workers, as a headless run does so that it replays alike.
    return std::chrono::steady_clock::now().time_since_epoch() - StandinLink::serverTime -
           standin::SocialPictures::servingTime() - headlessWaitingTime();
}

FrameTimer::FrameTimer(HeadlessHost& host) : m_host(host) {
    // Paints what is pending and starts the clock anew. Its result is dropped, so that paint is
    // not among the times.
    m_clock.endFrame(host);
    HeadlessTest::frameHook = [this](HeadlessHost&, Milliseconds) { endFrame(); };
}

FrameTimer::~FrameTimer() {
    // The hook holds a pointer to this object and must not outlive it.
    HeadlessTest::frameHook = nullptr;
}

void FrameTimer::step(const std::function<void()>& change) {
    loop().runTurn(change);
    m_host.advance(PAINT_FRAME);
    endFrame();
}

void FrameTimer::endFrame() {
    if (const auto time = m_clock.endFrame(m_host))
        add(*time);
}

} // namespace vq
