#include "effects/fireworks/Explosion.h"
#include "effects/fireworks/LevelUp.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Shape.h"
#include "tools/bench/Bench.h"

namespace vq {
namespace {

constexpr Size DESIGN_SIZE{760, 625};

using Effects = HeadlessTest;

/// The heaviest effect: the web layout's level-up card with everything running, over a dimmed screen.
TEST_F(Effects, LevelUpFireworks) {
    setScreenSize(BENCH_SCREEN);
    const auto view = stage().addChild(make<Sprite>());
    view->setScaleX(BENCH_SCREEN.width / DESIGN_SIZE.width);
    view->setScaleY(BENCH_SCREEN.height / DESIGN_SIZE.height);
    view->addChild(makeSymbol("GAME_BACKGROUND"));
    view->addChild(make<Shape>())->graphics().beginFill(0, 0.6).drawRect(0, 0, DESIGN_SIZE.width, DESIGN_SIZE.height);

    const auto card = view->addChild(make<AssetLevelUpBack>());
    card->shieldImg()->addChild(makeSymbol("LEVEL_UP_SHIELD_2"));
    const auto mascot = view->addChild(makeSymbol("LEVEL_UP_BULL"));
    mascot->gotoAndStop(1);
    mascot->setPosition(150, 520);
    card->startSparkles();
    card->startFirework();
    card->startShieldAnimation();
    advance(5s); // By now as many bursts fade as begin.

    FrameTimer frames(host());
    advance(10s);
    EXPECT_NE(find<Explosion>(*card), nullptr);
    report("fireworks_frame_vs_frame_copy", frames.mean() / frameCopyTime());
}

} // namespace
} // namespace vq
