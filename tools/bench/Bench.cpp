#include "tools/bench/Bench.h"

#include "runtime/base/Loop.h"

#include <cstring>
#include <fmt/core.h>
#include <numeric>

namespace vq {

namespace {

constexpr Milliseconds FRAME{1000.0 / PAINTS_PER_SECOND};

Milliseconds percentileOf(std::vector<Milliseconds> times, double percent) {
    EXPECT_FALSE(times.empty()) << "No frame painted";
    if (times.empty())
        return {};
    std::sort(times.begin(), times.end());
    return times[static_cast<size_t>(percent / 100 * (times.size() - 1) + 0.5)];
}

Milliseconds measureFrameCopy() {
    constexpr int COPIES = 201;
    const auto pixels = static_cast<size_t>(BENCH_SCREEN.width * BENCH_SCREEN.height);
    std::vector<uint32_t> from(pixels, 1);
    std::vector<uint32_t> to(pixels, 2);
    // Called through a volatile pointer, so that the compiler cannot leave a copy out.
    auto* volatile copy = &std::memcpy;
    std::vector<Milliseconds> times;
    for (int count = 0; count < COPIES; ++count)
        times.push_back(timeOf([&] { copy(to.data(), from.data(), pixels * sizeof(uint32_t)); }));
    return percentileOf(times, 50);
}

} // namespace

void report(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
    std::fflush(stdout);
}

Milliseconds frameCopyTime() {
    static const Milliseconds time = measureFrameCopy();
    return time;
}

Milliseconds timeOf(const std::function<void()>& function) {
    const auto start = std::chrono::steady_clock::now();
    function();
    return std::chrono::steady_clock::now() - start;
}

FrameTimer::FrameTimer(HeadlessHost& host) : m_host(host) {
    host.paint();
    HeadlessTest::frameStepper = [this](HeadlessHost& stepped, Milliseconds time) {
        timeFrame([&] { stepped.advance(time); });
    };
}

FrameTimer::~FrameTimer() {
    HeadlessTest::frameStepper = nullptr;
}

void FrameTimer::step(const std::function<void()>& change) {
    timeFrame([&] {
        loop().runTurn(change);
        m_host.advance(FRAME);
    });
}

Milliseconds FrameTimer::mean() const {
    EXPECT_FALSE(m_times.empty()) << "No frame painted";
    return std::accumulate(m_times.begin(), m_times.end(), Milliseconds{}) / std::max(count(), 1);
}

Milliseconds FrameTimer::percentile(double percent) const {
    return percentileOf(m_times, percent);
}

void FrameTimer::timeFrame(const std::function<void()>& update) {
    bool painted = false;
    const Milliseconds time = timeOf([&] {
        update();
        painted = m_host.paint();
    });
    if (painted)
        m_times.push_back(time);
}

} // namespace vq
