/*
 * Plays the sale banners frame by frame and checks when they ask their host to glow, and how a
 * letter grows into place. A small host form records the glow calls, so a test can compare a whole
 * sequence at once.
 */
#include "effects/banners/SellBanners.h"

#include "effects/banners/FadeInLetter.h"
#include "support/HeadlessTest.h"

namespace vq {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr Milliseconds FRAME = 1000ms / 30.0;

class GlowingForm : public Sprite, public IGlowHost {
public:
    explicit GlowingForm(Ref<MovieClip> shown) : banner(addChild(make<Sprite>())->addChild(shown)) {}

    // Pairs the frame the banner is on with the level asked for, so (15, 3) means that level 3 was
    // set on frame 15.
    void setGlow(int level) override { glows.emplace_back(banner->currentFrame(), level); }

    Ref<MovieClip> banner;
    std::vector<std::pair<int, int>> glows;
};

using SellBanners = HeadlessTest;

TEST_F(SellBanners, ALossBannerFlashesTwiceAndThenGlows) {
    const auto form = stage().addChild(make<GlowingForm>(make<WatchOutMc>()));
    // The extra half frame keeps the checks clear of a frame boundary.
    advance(15.5 * FRAME);
    EXPECT_EQ(form->banner->child<MovieClip>("TextMc")->currentFrame(), 2);
    advance(70 * FRAME);
    EXPECT_THAT(form->glows,
                ElementsAre(Pair(1, 0), Pair(15, 3), Pair(18, 0), Pair(19, 3), Pair(22, 0), Pair(23, 3), Pair(79, 0)));
}

TEST_F(SellBanners, NoGlowComesOffTheStageOrFromAFrozenBanner) {
    const auto offStage = make<GlowingForm>(make<LookOutMc>());
    const auto frozen = stage().addChild(make<GlowingForm>(make<BearTimeMc>()));
    frozen->banner->gotoAndStop(50);
    // This banner has no glow host above it and has to play through without one.
    stage().addChild(make<LookOutMc>());
    advance(4s);
    EXPECT_TRUE(offStage->glows.empty());
    EXPECT_TRUE(frozen->glows.empty());
}

TEST_F(SellBanners, ALetterGrowsToItsPlacedSize) {
    const auto letter = make<FadeInLetter>("SuperTradeWords", "letter1", 0.5);
    const auto waiting = make<FadeInLetter>("SuperTradeWords", "word");
    advance(1ms);
    // The scale passes the placed size of 0.5 by a little for one frame and then settles on it.
    for (const double scale : {0.251, 0.501, 0.5}) {
        advance(FRAME);
        EXPECT_DOUBLE_EQ(letter->scaleX(), scale);
        EXPECT_EQ(waiting->alpha(), 1);
    }
    advance(5 * FRAME);
    EXPECT_EQ(letter->alpha(), 1);
    EXPECT_FALSE(letter->hasEventListener(Event::ENTER_FRAME));
}

} // namespace
} // namespace vq
