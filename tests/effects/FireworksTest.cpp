/*
 * Runs the fireworks of the level-up and big-win screens on simulated time and checks how bursts,
 * twinkles and rockets begin, move and end. Lifetimes are mostly counted in frames, and bursts are
 * looked up in the display tree, because the rockets create them on their own.
 */
#include "effects/bigwin/BigWinFireworks.h"
#include "effects/fireworks/FXFirework.h"
#include "effects/fireworks/LevelUp.h"
#include "runtime/display/SimpleButton.h"
#include "support/HeadlessTest.h"

namespace vq {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr Milliseconds FRAME = 1000ms / 30.0;

using Fireworks = HeadlessTest;

TEST_F(Fireworks, ARestartReplacesTheRocketsAndTwinklesAndAStopLetsBurstsPlayOut) {
    const auto column = stage().addChild(make<FXFirework>());
    column->startFirework();
    column->startSparkles();
    EXPECT_THAT(findAll<Firework>(*column), SizeIs(3));
    EXPECT_THAT(findAll<Sparkle2>(*column), SizeIs(50));

    ASSERT_TRUE(advanceUntil([&] { return find<Explosion>(*column); }));
    EXPECT_LE(find<Explosion>(*column)->y(), 162.5);
    // The stage itself is found at the burst's place, so the effect does not catch taps meant for
    // what lies beneath.
    EXPECT_EQ(stage().viewAt(find<Explosion>(*column)->position()), &stage());
    column->stopFirework();
    column->stopSparkles();
    // One second after the stop bursts are still playing; three more seconds must leave the layer
    // empty.
    advance(1s);
    EXPECT_THAT(findAll<Explosion>(*column), testing::Not(IsEmpty()));
    advance(3s);
    EXPECT_EQ(column->getChildAt(0)->asSprite()->numChildren(), 0);
}

TEST_F(Fireworks, ABurstIsAnEvenRingThatShinesForSixtyFramesAndFadesInFifty) {
    const auto burst = stage().addChild(make<Explosion>(2));
    const auto sparks = findAll<Particle>(*burst);
    ASSERT_THAT(sparks, SizeIs(testing::AllOf(testing::Ge(20), testing::Le(59))));
    advance(FRAME + 1ms);
    for (size_t index = 0; index < sparks.size(); ++index) {
        // Each spark sits at its share of the full circle, 50 units out after one frame: of 20
        // sparks, number 5 is a quarter turn round, where x is 0.
        EXPECT_NEAR(sparks[index]->x(), 50 * std::cos(2 * PI * index / sparks.size()), 1e-6);
        EXPECT_EQ(sparks[index]->colorTransform(), sparks[0]->colorTransform());
        EXPECT_EQ(sparks[index]->currentFrame(), 2);
    }
    // The frames add up: 1 + 59 = 60 at full alpha, 49 more make 109 with the burst still
    // attached, and 2 more make 111, past the 60 + 50 of its life.
    advance(59 * FRAME);
    EXPECT_EQ(sparks[0]->alpha(), 1);
    advance(49 * FRAME);
    EXPECT_NE(burst->parent(), nullptr);
    advance(2 * FRAME);
    EXPECT_EQ(burst->parent(), nullptr);
}

TEST_F(Fireworks, ATwinkleMovesAfterEachLoopUntilItIsHalted) {
    const auto moving = make<Sparkle2>(Size{100, 50});
    const auto halted = make<Sparkle2>(Size{100, 50});
    // Halted before time has passed, so it must still be at the origin 10 s later.
    halted->destroy();
    advance(10s);
    EXPECT_NE(moving->position(), Point{});
    EXPECT_TRUE((Rect{0, 0, 100, 50}.contains(moving->position())));
    EXPECT_FALSE(halted->isPlaying());
    EXPECT_EQ(halted->position(), Point{});
}

TEST_F(Fireworks, TheLevelUpBackdropCanBeStartedAtOnceAndStaysClosable) {
    const auto backdrop = stage().addChild(make<AssetLevelUpBack>());
    EXPECT_FALSE(backdrop->raysMc()->isPlaying());
    backdrop->startShieldAnimation();
    backdrop->startFirework();
    backdrop->startSparkles();
    advance(3s);
    EXPECT_TRUE(backdrop->raysMc()->isPlaying() && backdrop->shine()->isPlaying());
    EXPECT_NE(find<Explosion>(*backdrop), nullptr);
    EXPECT_TRUE(tappablePoint(*backdrop->closeBtn()));
}

TEST_F(Fireworks, TheBigWinRocketBurstsAfterASecondAndLeavesItsEmptyBurst) {
    const auto rocket = stage().addChild(make<BigWinFirework>(Size{760, 626}));
    ASSERT_TRUE(advanceUntil([&] { return find<BigWinParticle>(stage()); }, 2100ms));
    const auto burst = find<BigWinExplosion>(stage());
    // The limit is 626 - 870 = -244, which lies above the origin of the burst's parent.
    EXPECT_LT(burst->y(), 626 - 29 * 30);
    // Destroying the rocket must not take the burst along: its particles still run out, and the
    // emptied burst keeps its parent.
    rocket->destroy();
    advance(36 * FRAME);
    EXPECT_EQ(burst->numChildren(), 0);
    EXPECT_NE(burst->parent(), nullptr);
}

} // namespace
} // namespace vq
