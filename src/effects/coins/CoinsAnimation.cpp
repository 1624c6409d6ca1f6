/*
 * Sends pieces one after another from a scattered start to a common target. spawn() launches one,
 * schedules the next while any are left, and tweens the piece to the target, where handleLanded()
 * takes it off. When none are left to launch, a landing starts a frame check that removes the
 * whole effect once it has no children.
 */
#include "effects/coins/CoinsAnimation.h"

#include "core/config/Config.h"
#include "effects/coins/CoinAnimated.h"
#include "runtime/base/Clock.h"
#include "runtime/display/Props.h"
#include "runtime/tween/Tween.h"

namespace vq {
namespace {

constexpr double SMALLEST_PIECE = 0.1;
constexpr double LARGEST_PIECE = 0.3;
constexpr double START_SCATTER = 10;
constexpr Milliseconds LONGEST_SPAWN_GAP = 200ms;

// At a main view scale of 0.5, the target (225, 30) becomes (112.5, 15). Without a main view the
// point stays as it is.
Point designToScreen(Point point) {
    const auto mainView = Config::Instance().getValueFor(Config::KEY_MAIN_VIEW).as<DisplayObject>();
    return mainView ? Point{point.x * mainView->scaleX(), point.y * mainView->scaleY()} : point;
}

} // namespace

CoinsAnimation::CoinsAnimation(Point from, Point to, double flightSeconds, int amount, Layer layer)
    : m_from(from), m_to(layer == Layer::OnStage ? designToScreen(to) : to), m_time(flightSeconds), m_amount(amount) {
    ignorePointer();
}

void CoinsAnimation::start() {
    spawn();
}

void CoinsAnimation::spawn() {
    const auto piece = addChild(make<CoinAnimated>(getIconCls()));
    piece->setScale(randomBetween(SMALLEST_PIECE, LARGEST_PIECE));
    piece->setRotation(randomBetween(0, 360));
    piece->setX(m_from.x + randomBetween(-START_SCATTER, START_SCATTER));
    piece->setY(m_from.y + randomBetween(-START_SCATTER, START_SCATTER));
    piece->animateHeight(m_time);
    // Counted after the launch, so an amount of 0 still sends one piece. An amount of 10 leaves
    // nine gaps, 1.8 seconds at the longest.
    if (--m_amount > 0)
        after(LONGEST_SPAWN_GAP * randomFraction(), {this, &CoinsAnimation::spawn});
    tween(*piece)
        .to(prop::x, m_to.x)
        .to(prop::y, m_to.y)
        .seconds(m_time)
        .ease(Ease::InOutCubic)
        .then({this, [this, landed = piece.get()] { handleLanded(*landed); }});
}

void CoinsAnimation::handleLanded(CoinAnimated& piece) {
    piece.setVisible(false);
    piece.removeFromParent();
    // Sparkles outlive their piece, so the last landing is not yet the end.
    if (m_amount <= 0)
        addEventListener(Event::ENTER_FRAME, {this, &CoinsAnimation::removeWhenEmpty});
}

void CoinsAnimation::removeWhenEmpty() {
    // Pieces launched earlier may still be flying, and sparkles may still be showing.
    if (numChildren() > 0)
        return;
    removeEventListener(Event::ENTER_FRAME, {this, &CoinsAnimation::removeWhenEmpty});
    removeFromParent();
}

} // namespace vq
