#pragma once

#include "tools/bench/Bench.h"

namespace vq {

/// Times every frame of the tour's scenes, which are linked into the benchmark, and reports at the end of the run.
/// Each scene begins with no kept picture. With VELQUIST_SLOW_FRAME_MS set, it names the frames that took longer.
class TourTimer : public testing::EmptyTestEventListener {
public:
    /// A GoogleTest filter that plays each scene with two layouts in only one, taking them in turns.
    static std::string oneLayoutEach();

private:
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;
    void OnTestProgramEnd(const testing::UnitTest& run) override;

    void endFrame(HeadlessHost& host, Milliseconds waitLeft);

    std::string m_sceneName;
    FrameClock m_clock;
    FrameTimes m_frames;
    Milliseconds m_waited{0};
};

} // namespace vq
