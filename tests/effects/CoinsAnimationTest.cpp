/*
 * Tests the flying coins and experience stars, and the sparkles that go with them, on a headless
 * stage. The fixture watches the stage over time, gathers the flying pieces and notes whether
 * sparkles appeared; the tests then judge counts, landing points and leftovers from that record.
 * An animation has to be on the stage before the watch begins, since the fixture starts none
 * itself.
 */
#include "effects/coins/CoinsAnimation.h"

#include "core/config/Config.h"
#include "effects/coins/CoinAnimated.h"
#include "runtime/art/MovieClip.h"
#include "runtime/tween/Tween.h"
#include "support/HeadlessTest.h"
#include "ui/widgets/Sparkle.h"

namespace vq {
namespace {

using testing::Each;
using testing::SizeIs;

constexpr Point START{400, 400};

class FlyingCoins : public HeadlessTest {
protected:
    struct Flight {
        std::vector<Ref<CoinAnimated>> pieces;
        bool hadSparkles = false;

        // A piece keeps its last position after it has left the stage, so reading it once the
        // watch is over gives the landing point. Coins and stars share one class and are told
        // apart by the symbol of the clip in their first child.
        std::vector<Point> landings(std::string_view symbol) const {
            std::vector<Point> points;
            for (const auto& piece : pieces) {
                if (find<MovieClip>(*piece->getChildAt(0))->symbolName() == symbol)
                    points.push_back(piece->position());
            }
            return points;
        }
    };

    Flight watch() {
        Flight flight;
        // Covers 100 steps of 50 ms, 5 s in all. The clock moves in the loop's increment, so the
        // stage is also looked at before time first passes.
        for (int step = 0; step < 100; ++step, advance(50ms)) {
            for (const auto& piece : findAll<CoinAnimated>(stage())) {
                // The same piece turns up in many steps and must be kept once, or the sizes
                // checked later would be wrong.
                if (std::find(flight.pieces.begin(), flight.pieces.end(), piece.get()) == flight.pieces.end())
                    flight.pieces.push_back(piece);
            }
            flight.hadSparkles |= !findAll<Sparkle>(stage()).empty();
        }
        return flight;
    }
};

TEST_F(FlyingCoins, CoinsAndStarsReachTheirTargetsAndLeaveNothing) {
    const auto flyBoth = [this] {
        stage().addChild(make<CoinsAnimation>(START, Point{225, 30}, 1.4, 10));
        stage().addChild(make<XPStarsAnimation>(START, Point{480, 32}, 1.4, 5));
        const Flight flight = watch();
        EXPECT_THAT(flight.landings("CoinCls"), testing::AllOf(SizeIs(10), Each(Point{225, 30})));
        EXPECT_THAT(flight.landings("StarsCls"), testing::AllOf(SizeIs(5), Each(Point{480, 32})));
        EXPECT_TRUE(flight.hadSparkles);
    };
    flyBoth(); // Makes the process-wide objects that the count below should not see.
    Object::freeUnreferenced();
    const size_t objectsBefore = Object::liveCount();
    flyBoth();
    Object::freeUnreferenced();
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_EQ(tweenCount(), 0);
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

TEST_F(FlyingCoins, OnTheDeviceTheTargetIsScaledAndNothingGlitters) {
    const auto mainView = make<Sprite>();
    mainView->setScaleX(0.5);
    mainView->setScaleY(0.8);
    Config::Instance().addValue("MAIN_VIEW", mainView);
    Config::Instance().addValue("MOBILE", true);
    stage().addChild(make<CoinsAnimation>(START, Point{225, 30}, 1, 0));
    const Flight flight = watch();
    // 225 * 0.5 = 112.5 and 30 * 0.8 = 24. The requested count of 0 still sends one coin.
    EXPECT_THAT(flight.landings("CoinCls"), testing::ElementsAre(Point{112.5, 24}));
    EXPECT_TRUE(flight.pieces.at(0)->filters().empty());
    EXPECT_FALSE(flight.hadSparkles);
}

TEST_F(FlyingCoins, ASparkleGlowsOnlyWhenAskedAndEndsWithOrWithoutAParent) {
    const auto glowing = stage().addChild(make<Sparkle>());
    const auto plain = make<Sparkle>(0.1, 0xFFFFFF, BlendMode::Screen, 10, Sparkle::Glow::Off);
    // The star glows, not the sparkle, and the same all its life: a spinning star is then blurred only once.
    const DisplayObject& star = *glowing->getChildAt(0);
    advance(50ms);
    const Filters early = star.filters();
    EXPECT_THAT(early, SizeIs(1));
    EXPECT_TRUE(glowing->filters().empty());
    EXPECT_TRUE(plain->getChildAt(0)->filters().empty());
    advance(100ms);
    EXPECT_EQ(star.filters(), early);
    advance(300ms);
    // None of these counts can be negative, so a sum of 0 proves that all three are 0. The plain
    // sparkle never had a parent and must end all the same.
    EXPECT_EQ(stage().numChildren() + plain->numChildren() + tweenCount(), 0);
}

} // namespace
} // namespace vq
