#include "data/model/EvolutionModel.h"
#include "effects/fireworks/Explosion.h"
#include "store/rewards/LevelUpPopupSection.h"
#include "support/StoreTest.h"
#include "tools/bench/Bench.h"

namespace vq {
namespace {

using Effects = StoreTest;

/// The heaviest effect: the web layout's level-up popup with everything running, over the lobby.
TEST_F(Effects, LevelUpFireworks) {
    constexpr int LEVEL = 5;
    setScreenSize(BENCH_SCREEN);
    play({.layout = Layout::Web, .level = LEVEL, .settings = {abTest("AB_TEST_LEVEL_UP_BUTTON", false)}});
    run([] {
        const auto level = EvolutionModel::instance().getEvolutionByLevelId(LEVEL);
        openPopup(make<LevelUpPopupSection>(level, Task{}, TutorialMode::No), Capture::Yes);
    });
    advance(5s); // By now as many bursts fade as begin.

    FrameTimer frames(host());
    advance(4s);
    EXPECT_NE(find<Explosion>(top()), nullptr);
    report("fireworks_frame_vs_frame_copy", frames.mean() / frameCopyTime());
}

} // namespace
} // namespace vq
