/*
 * Plays a big-win effect, masked to the area below the toolbar, and ends it by itself. Two timers
 * run in a chain: the counter stops after 1.5 seconds and destroy follows 4.5 seconds later,
 * unless a click calls it sooner. m_effect also marks the overlay as alive, so a timer that fires
 * after a click does nothing more.
 */
#include "store/rewards/JackpotWinAnimation.h"

#include "effects/bigwin/BigWinAnimation.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/display/Shape.h"

#include <cmath>

namespace vq {

namespace {

constexpr Rect BELOW_TOOLBAR{0, 52, 760, 573};
constexpr Milliseconds ROLL_TIME = 1500ms;
constexpr Milliseconds LINGER_TIME = 4500ms;

} // namespace

JackpotWinAnimation::JackpotWinAnimation(double winAmount, int type, CloseCallback onClose)
    : m_onClose(std::move(onClose)) {
    m_effect = addChild(make<BigWinAnimation>(Value::record({{"type", type}, {"amount", std::trunc(winAmount)}})));
    m_effect->setY(BELOW_TOOLBAR.y);
    m_effect->setMouseChildren(false);
    m_effect->setHandCursor(true);
    m_effect->addEventListener(PointerEvent::CLICK, {this, &JackpotWinAnimation::destroy});

    const auto mask = addChild(make<Shape>());
    mask->graphics()
        .beginFill(0)
        .drawRect(BELOW_TOOLBAR.x, BELOW_TOOLBAR.y, BELOW_TOOLBAR.width, BELOW_TOOLBAR.height)
        .endFill();
    m_effect->setMask(mask);
    after(ROLL_TIME, {this, &JackpotWinAnimation::stopAnimation});
}

void JackpotWinAnimation::stopAnimation() {
    if (m_effect)
        m_effect->stopCounter();
    after(LINGER_TIME, {this, &JackpotWinAnimation::destroy});
}

void JackpotWinAnimation::destroy() {
    if (!m_effect)
        return;
    std::exchange(m_effect, nullptr)->removeFromParent();
    // The callback comes last, after the effect is detached, as its receiver may let go of the
    // overlay.
    m_onClose(*this);
}

} // namespace vq
