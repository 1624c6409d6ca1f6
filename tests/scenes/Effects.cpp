/*
 * Pictures the game's effects away from its screens, at chosen moments of their animation. An
 * effect is added to a view that is scaled with the screen, so positions can be given in design
 * units, and shootAt() then moves time on and takes the pictures. The device's level-up backdrop
 * is pictured once, without moving time on.
 */
#include "effects/banners/SellBanners.h"
#include "effects/bigwin/BigWinAnimation.h"
#include "effects/coins/CoinsAnimation.h"
#include "effects/fireworks/FXFirework.h"
#include "effects/fireworks/LevelUp.h"
#include "runtime/art/Symbols.h"
#include "support/HeadlessTest.h"
#include "ui/widgets/Sparkle.h"

namespace vq {
namespace {

constexpr Size DESIGN_SIZE{760, 625};
constexpr double SCREEN_SCALE = 1.4;

/// Each effect on its own, at several moments.
class EffectScenes : public HeadlessTest {
protected:
    EffectScenes() {
        // The screen becomes 1064 by 875, and the view below gets the same factor, so a point such
        // as {380, 480} keeps its place in the 760 by 625 design.
        setScreenSize({DESIGN_SIZE.width * SCREEN_SCALE, DESIGN_SIZE.height * SCREEN_SCALE});
        stage().setColor(0x27408B);
        view->setScale(SCREEN_SCALE);
    }

    // The times count from the call and not from the previous picture, so they must be in rising
    // order. For {500, 900, 1500} the steps are 500, 400 and 600 ms.
    void shootAt(const std::string& name, std::initializer_list<int> milliseconds) {
        int now = 0;
        for (const int moment : milliseconds) {
            // exchange() returns the previous moment and stores the new one in the same step.
            advance(Milliseconds(moment - std::exchange(now, moment)));
            // Padding to five digits keeps the pictures in time order when sorted by name, with
            // 00900ms before 01500ms.
            shoot(fmt::format("effects-{}-{:05}ms", name, moment));
        }
    }

    // Keeps the effect's own type in the result, and positions it before it joins the stage.
    template <class T>
    Ref<T> place(Ref<T> effect, Point position) {
        effect->setPosition(position);
        return view->addChild(effect);
    }

    Ref<Sprite> view = stage().addChild(make<Sprite>());
};

TEST_F(EffectScenes, CoinsAndStars) {
    view->addChild(make<CoinsAnimation>(Point{380, 480}, CoinsAnimation::COINS_TARGET, 1.4, 10));
    view->addChild(make<XPStarsAnimation>(Point{380, 480}, CoinsAnimation::XP_TARGET, 1.4, 5));
    shootAt("coins", {500, 900, 1500});
}

TEST_F(EffectScenes, Sparkles) {
    // Eight columns from x = 100 to 660, with one row for each set of arguments, so the rows
    // differ only in colour, blending and glow.
    for (int index = 0; index < 8; ++index) {
        place(make<Sparkle>(0.4), {100.0 + 80 * index, 200});
        place(make<Sparkle>(0.4, 0x7CE04A, BlendMode::Screen), {100.0 + 80 * index, 300});
        place(make<Sparkle>(0.4, 0xFFFFFF, BlendMode::Add, 20, Sparkle::Glow::Off), {100.0 + 80 * index, 400});
    }
    shootAt("sparkles", {200, 600});
}

TEST_F(EffectScenes, FireworkColumn) {
    place(make<FXFirework>(), {295, 0});
    shootAt("column", {1000, 2500, 6000});
}

TEST_F(EffectScenes, LevelUpOnTheWeb) {
    const auto backdrop = view->addChild(make<AssetLevelUpBack>());
    backdrop->shieldImg()->addChild(makeSymbol("LEVEL_UP_SHIELD_2"));
    backdrop->startSparkles();
    backdrop->startFirework();
    backdrop->startShieldAnimation();
    shootAt("level-up", {400, 2000, 5000});
}

TEST_F(EffectScenes, LevelUpOnTheDevice) {
    const auto backdrop = view->addChild(make<AssetLevelUpBack2>());
    backdrop->shieldImg()->addChild(makeSymbol("LEVEL_UP_SHIELD_0"));
    backdrop->raysMc()->setVisible(false);
    shoot("effects-level-up-device");
}

TEST_F(EffectScenes, BigWin) {
    place(make<BigWinAnimation>(Value::record({{"type", 50}, {"amount", 1675430}})), {0, 52});
    shootAt("big-win", {100, 1500, 6200});
}

TEST_F(EffectScenes, Jackpot) {
    place(make<BigWinAnimation>(Value::record({{"type", 100}, {"amount", 2200}})), {0, 52});
    shootAt("jackpot", {300, 2500, 10200});
}

TEST_F(EffectScenes, SellBanners) {
    // Replaces the constructor's scale to enlarge the banners. The coloured cards end at 358 by
    // 270, which makes about 1038 by 783 on the screen and still fits.
    view->setScale(2.9);
    view->graphics().beginFill(0x4CC43C).drawRect(10, 20, 168, 250).beginFill(0xFF8A2A).drawRect(190, 20, 168, 250);
    // The x values 94 and 274 are the middles of the two cards: 10 + 84 and 190 + 84.
    place(make<WayToGoMc>(), {94, 70});
    place(make<BullishMc>(), {94, 145});
    place(make<SuperTradeMc>(), {94, 220});
    place(make<LookOutMc>(), {274, 70});
    place(make<BearTimeMc>(), {274, 145});
    place(make<WatchOutMc>(), {274, 220});
    shootAt("banners", {100, 510, 1640});
}

} // namespace
} // namespace vq
