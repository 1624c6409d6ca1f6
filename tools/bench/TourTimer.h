#pragma once

#include "tools/bench/Bench.h"

namespace vq {

/// Times every frame of the tour's scenes, which are linked into the benchmark, and reports at the end of the run.
/// Each scene begins with no kept picture. With VELQUIST_SLOW_FRAME_MS set, it names the frames that took longer.
/// The first frame of the process pays Qt's setup of its fonts and painting once, so the worst frame after it is
/// reported too, with the scene and the moment that it came at.
class TourTimer : public testing::EmptyTestEventListener {
public:
    /// A GoogleTest filter that plays each scene with two layouts in only one, taking them in turns.
    static std::string oneLayoutEach();

private:
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;
    void OnTestProgramEnd(const testing::UnitTest& run) override;

    void endFrame(HeadlessHost& host, Milliseconds waitLeft);

    /// Where a frame came: the scene, and the simulated time within it.
    struct Moment {
        std::string scene;
        Milliseconds at{0};
    };

    std::string m_sceneName;
    FrameClock m_clock;
    FrameTimes m_frames;
    FrameTimes m_framesAfterFirst;
    Milliseconds m_worstAfterFirst{0};
    Moment m_worstMoment;
    Milliseconds m_waited{0};
};

} // namespace vq
