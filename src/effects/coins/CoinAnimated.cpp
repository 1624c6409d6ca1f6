/*
 * Makes a piece seem to rise and fall by scaling the art inside it, while the piece itself is left
 * for its owner to move and size. animateHeight() runs two tweens on the art: one swells it and
 * hands over to shrink(), the other turns it throughout. Each scaling step also calls
 * updateShadow(), which may throw a sparkle.
 */
#include "effects/coins/CoinAnimated.h"

#include "core/config/Config.h"
#include "runtime/art/Symbols.h"
#include "runtime/base/Clock.h"
#include "runtime/display/Props.h"
#include "runtime/tween/Tween.h"
#include "ui/widgets/Sparkle.h"

namespace vq {
namespace {

constexpr double SCALE_FROM = 0.5;
constexpr double SCALE_TO = 2.3;
constexpr double MAX_FINAL_ANGLE = 100;
constexpr double SPARKLE_CHANCE = 0.2;
constexpr double SPARKLE_SCATTER = 20;

} // namespace

CoinAnimated::CoinAnimated(std::string_view symbolName) : m_coin(addChild(makeSymbol(symbolName))) {}

void CoinAnimated::animateHeight(double flightSeconds) {
    // A flight of 3 seconds swells for 1.5 and shrinks for 1.5, from 0.5 to 2.3 and back.
    const double half = flightSeconds / 2;
    m_coin->setScale(SCALE_FROM);
    m_coin->setRotation(randomBetween(0, 360));
    tween(*m_coin)
        .to(prop::scaleX, SCALE_TO)
        .to(prop::scaleY, SCALE_TO)
        .seconds(half)
        .ease(Ease::OutCubic)
        .onUpdate({this, &CoinAnimated::updateShadow})
        .then({this, [this, half] { shrink(half); }});
    // Kept apart from the scaling, so that the turn runs evenly through the whole flight and not
    // in two eased halves.
    tween(*m_coin)
        .to(prop::rotation, randomBetween(-MAX_FINAL_ANGLE, MAX_FINAL_ANGLE))
        .seconds(flightSeconds)
        .ease(Ease::Linear);
}

void CoinAnimated::shrink(double seconds) {
    tween(*m_coin)
        .to(prop::scaleX, SCALE_FROM)
        .to(prop::scaleY, SCALE_FROM)
        .seconds(seconds)
        .ease(Ease::InCubic)
        .onUpdate({this, &CoinAnimated::updateShadow});
}

void CoinAnimated::updateShadow() {
    // Mobile goes without the sparkles as well as the shadow.
    if (Config::isMobile())
        return;
    const double height = scaleX() / SCALE_TO;
    setFilters({DropShadowFilter{
        .distance = 8 * height, .alpha = 0.2 + height, .blurX = 10 * height, .blurY = 10 * height, .quality = 3}});
    // The sparkle is added to the parent, so a piece that has been taken off can throw none.
    if (randomFraction() < SPARKLE_CHANCE && parent())
        throwSparkle();
}

void CoinAnimated::throwSparkle() {
    // As a sibling of the piece, the sparkle neither moves with it nor disappears with it.
    const auto sparkle = parent()->addChild(make<Sparkle>());
    sparkle->setX(x() + randomBetween(-SPARKLE_SCATTER, SPARKLE_SCATTER));
    sparkle->setY(y() + randomBetween(-SPARKLE_SCATTER, SPARKLE_SCATTER));
}

} // namespace vq
