/*
 * Measures how long frames take while GoogleTest plays the scenes. A scene's start hangs endFrame
 * on static hooks of HeadlessTest, its figures gather across scenes, and each test's end clears
 * the hooks so that the other benchmarks run without them. The report comes once, at the program's
 * end.
 */
#include "tools/bench/TourTimer.h"

#include "runtime/host/WindowHost.h"

#include <QtGlobal>
#include <fmt/core.h>

namespace vq {

namespace {

/// Of a long wait only so much at its start and at its end is painted, so that the benchmark ends within a minute.
constexpr Milliseconds PAINTED_HEAD = 2s;
constexpr Milliseconds PAINTED_TAIL = 1s;

bool isScene(const testing::TestInfo& test) {
    return std::string_view(test.file()).find("tests/scenes/") != std::string_view::npos;
}

} // namespace

// The leading minus makes this a list of exclusions, so tests it does not name still run. Scenes
// with two layouts are found by their /1 entry: the first adds its /0 and so plays /1, the second
// adds its /1 and plays /0. InitGoogleTest has to come first, since it registers the parameterized
// tests.
std::string TourTimer::oneLayoutEach() {
    std::string filter = "-";
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    int scenes = 0;
    for (int suite = 0; suite < run.total_test_suite_count(); ++suite) {
        for (int index = 0; index < run.GetTestSuite(suite)->total_test_count(); ++index) {
            const testing::TestInfo& test = *run.GetTestSuite(suite)->GetTestInfo(index);
            const std::string_view name = test.name();
            if (isScene(test) && name.ends_with("/1"))
                filter +=
                    fmt::format("{}.{}{}:", test.test_suite_name(), name.substr(0, name.size() - 1), scenes++ % 2);
        }
    }
    return filter;
}

void TourTimer::OnTestStart(const testing::TestInfo& test) {
    if (!isScene(test))
        return;
    m_sceneName = fmt::format("{}.{}", test.test_suite_name(), test.name());
    HeadlessTest::fixedPixelSize = BENCH_SCREEN;
    HeadlessTest::drawingBudget = WindowHost::DRAWING_BUDGET;
    HeadlessTest::frameHook = std::bind_front(&TourTimer::endFrame, this);
    m_clock.restart();
}

void TourTimer::OnTestEnd(const testing::TestInfo&) {
    HeadlessTest::fixedPixelSize.reset();
    HeadlessTest::drawingBudget.reset();
    HeadlessTest::frameHook = nullptr;
}

void TourTimer::OnTestProgramEnd(const testing::UnitTest&) {
    // No scene was played, as under a filter for another benchmark, so there is nothing to report.
    if (m_sceneName.empty())
        return;
    report("tour_frames", m_frames.count());
    report("tour_mean_frame_vs_frame_copy", m_frames.mean() / frameCopyTime());
    report("tour_p99_frame_ms", m_frames.percentile(99).count());
    report("tour_worst_frame_ms", m_frames.percentile(100).count());
    report("tour_p99_frame_vs_frame_copy", m_frames.percentile(99) / frameCopyTime());
    report("tour_worst_frame_vs_frame_copy", m_frames.percentile(100) / frameCopyTime());
    if (m_framesAfterFirst.count() > 0) {
        report("tour_worst_frame_after_first_ms", m_worstAfterFirst.count());
        fmt::print(stderr, "The worst frame after the first: {:.1f} ms in {} at {:.0f} ms\n", m_worstAfterFirst.count(),
                   m_worstMoment.scene, m_worstMoment.at.count());
    }
    report("quickest_frame_copy_ms", frameCopyTime().count());
}

void TourTimer::endFrame(HeadlessHost& host, Milliseconds waitLeft) {
    // Adds up the current wait, and starts over once less than a frame of it is left. In a wait of
    // 10 s, frames past the first 2 s are skipped until 1 s remains.
    m_waited = waitLeft < PAINT_FRAME ? 0ms : m_waited + PAINT_FRAME;
    if (m_waited > PAINTED_HEAD && waitLeft > PAINTED_TAIL)
        return m_clock.restart();
    const std::optional<Milliseconds> time = m_clock.endFrame(host);
    if (!time)
        return;
    // Checked before the frame is added to m_frames below, which keeps the run's first frame out
    // of these figures.
    if (m_frames.count() > 0) {
        m_framesAfterFirst.add(*time);
        if (*time > m_worstAfterFirst) {
            m_worstAfterFirst = *time;
            m_worstMoment = {m_sceneName, loop().now()};
        }
    }
    m_frames.add(*time);

    // Read once. Unset or not a number gives 0, which turns the messages off.
    static const int slowFrame = qEnvironmentVariableIntValue("VELQUIST_SLOW_FRAME_MS");
    if (slowFrame > 0 && time->count() > slowFrame)
        fmt::print(stderr, "{:.1f} ms in {} at {:.0f} ms\n", time->count(), m_sceneName, loop().now().count());
}

} // namespace vq
