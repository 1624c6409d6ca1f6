/*
 * Slides a bar inside a fixed clip to show progress, and offers the sale once the bar stands at
 * the top with full progress and the task is not completed. Progress, completion and each step of
 * the slide go through showState(), which derives the visibility of both bars and the button from
 * these three values. The button's pulse is a loop that starts and stops with the button.
 */
#include "missions/panel/MissionYieldBar.h"

#include "missions/MissionViewEvent.h"
#include "missions/widgets/MissionViewParts.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Tween.h"

#include <cmath>

namespace vq {

namespace {

constexpr double BAR_CLIP_HEIGHT = 43;
constexpr double BAR_TRAVEL = 33;
constexpr double BAR_SECONDS = 0.4;
constexpr Point SELL_BUTTON_PLACE{-2, 48};
constexpr MissionButtonLook SELL_BUTTON_LOOK{MissionsAssets::ButtonSellUp, MissionsAssets::ButtonSellOver, 12,
                                             0x1E8604};
constexpr double PULSE_HUE = 70;

constexpr Property BAR_Y = property<&MissionYieldBar::barY, &MissionYieldBar::setBarY>;
constexpr Property HURRY_EFFECT = property<&MissionYieldBar::hurryEffect, &MissionYieldBar::setHurryEffect>;

} // namespace

MissionYieldBar::MissionYieldBar() {
    setMouseEnabled(false);
    addPicture(*this, MissionsAssets::YieldBarBG);
    m_bar = addPicture(*this, MissionsAssets::YieldBarBar);
    const auto clip = addChild(make<Shape>());
    // The clip is a sibling of the bar, not its child, so it stays in place while the bar moves
    // down behind it.
    clip->graphics().beginFill(0).drawRect(0, 0, m_bar->width(), BAR_CLIP_HEIGHT).endFill();
    m_bar->setMask(clip);
    m_barCompleted = addPicture(*this, MissionsAssets::YieldBarComplete);
    m_barCompleted->setVisible(false);

    m_sellBtn = addChild(make<MissionButtonWithLabel>("Sell", SELL_BUTTON_LOOK));
    m_sellBtn->setName("missionSellBtn");
    m_sellBtn->setPosition(SELL_BUTTON_PLACE);
    m_sellBtn->setVisible(false);
    forwardClick(*m_sellBtn, this, MissionViewEvent::MISSION_VIEW_SELL_CLICK);
    addPicture(*this, MissionsAssets::YieldBarFront);
}

void MissionYieldBar::setProgress(double progress) {
    m_progress = std::isnan(progress) ? 0 : clampNumber(progress, 0, 1);
    // Half progress sends the bar to 33 * 0.5 = 16.5, full progress to exactly 0.
    tween(*this).to(BAR_Y, BAR_TRAVEL * (1 - m_progress)).seconds(BAR_SECONDS).ease(Ease::InOutCubic);
    showState();
}

void MissionYieldBar::setCompleted(bool completed) {
    m_completed = completed;
    showState();
}

void MissionYieldBar::setBarY(double y) {
    // The exact value is kept beside the drawn one: at 0.6 the bar is already drawn at 0, but the
    // sale waits for a true 0.
    m_barY = y;
    m_bar->setY(std::trunc(y));
    showState();
}

// A new bar stands full before it slides to its first value, so its place alone must not offer the sale.
void MissionYieldBar::showState() {
    m_bar->setVisible(!m_completed);
    m_barCompleted->setVisible(m_completed);
    setSellVisible(!m_completed && m_progress == 1 && m_barY == 0);
}

void MissionYieldBar::setSellVisible(bool visible) {
    // The slide comes here on each of its steps, so an unchanged state must not restart the pulse.
    if (m_sellBtn->visible() == visible)
        return;
    m_sellBtn->setVisible(visible);
    animateHurry(visible);
}

void MissionYieldBar::animateHurry(bool active) {
    removeTweens(*this, HURRY_EFFECT);
    if (!active)
        return;
    const bool fades = m_hurryEffect > 0;
    tween(*this)
        .to(HURRY_EFFECT, fades ? 0 : 1)
        .delay(fades ? 0 : 0.1)
        .seconds(fades ? 0.8 : 0.1)
        .ease(Ease::OutCubic)
        .then({this, [this] { animateHurry(); }});
}

void MissionYieldBar::setHurryEffect(double strength) {
    m_hurryEffect = strength;
    m_sellBtn->setFilters(flashOf(strength, PULSE_HUE));
}

} // namespace vq
