/*
 * Draws a round dial from two numbers, the duration and the seconds passed, and renews text, wedge
 * and visibility in redraw() when either is written or the red state flips. Both ends of the range
 * count as standing still and bring up the play button, whose click leaves as a bubbling event
 * without changing the clock. Two independent tweens decorate the dial: a shine that loops while
 * the button waits for a click, and a flash set off by writing the time in red.
 */
#include "missions/panel/MissionTimerRoundWidget.h"

#include "core/config/Config.h"
#include "core/text/TimeFormatter.h"
#include "missions/MissionsAssets.h"
#include "missions/widgets/MissionViewParts.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Tween.h"

#include <cmath>

namespace vq {

namespace {

constexpr double DIAMETER = 48;
constexpr Point CENTRE{24, 24};
constexpr double WEDGE_RADIUS = 22;
constexpr double TWELVE_O_CLOCK = -90;
constexpr double LABEL_HEIGHT = 24;
constexpr Point HURRY_TAG_PLACE{4, 44};
constexpr Point DURATION_PLATE_PLACE{6, 37};
constexpr Rect DURATION_LABEL_BOX{6, 47, 35, 16};
constexpr double FLASH_HUE = 40;
constexpr double SHINE_TRAVEL = 90;

// One look of the dial. In red the digits grow from 10 to 16, so the label also moves up, from 17
// to 14, and the time is formatted with SECONDS detail instead of MINUTES.
struct DialStyle {
    double labelSize;
    uint32_t labelColor;
    double labelY;
    int timeDetail;
    uint32_t wedgeColor;
};

constexpr DialStyle NORMAL{10, 0x00404E, 17, TimeFormatter::MINUTES, 0x1CE3F4};
constexpr DialStyle IN_RED{16, 0xFF0000, 14, TimeFormatter::SECONDS, 0xFF0000};

using Self = MissionTimerRoundWidget;
// Each effect is a property of its own, so that removeTweens() can stop the flash without stopping
// the shine.
constexpr Property HURRY_EFFECT = property<&Self::hurryEffect, &Self::setHurryEffect>;
constexpr Property SHINE_PHASE = property<&Self::vishPercent, &Self::setVishPercent>;

} // namespace

MissionTimerRoundWidget::MissionTimerRoundWidget() {
    setMouseEnabled(false);
    buildDial();
    m_hurryLabel = addPicture(*this, MissionsAssets::LabelHurry, HURRY_TAG_PLACE);
    m_hurryLabel->setName("hurryTag");
    m_durationBack = addPicture(*this, MissionsAssets::MissionDurationBack, DURATION_PLATE_PLACE);
    m_durationLabel = addLabel(*this, {font_Laconic, 10, 0xFFFFFF, TextAlign::Center}, DURATION_LABEL_BOX);
    buildPlayButton();
    m_vish = make<Shape>();
    m_vish->setBlendMode(BlendMode::Add);
    redraw();
    // A button that is visible from the start makes showPlayButton() return early, so the first
    // shine is started here.
    animateShine(true);
}

void MissionTimerRoundWidget::buildDial() {
    addPicture(*this, MissionsAssets::MissionTimerRoundBg);
    m_wedge = addChild(make<Shape>());
    m_wedge->setPosition(CENTRE);
    m_wedge->setFilters(
        {DropShadowFilter{.distance = 0, .angle = 90, .alpha = 0.7, .blurX = 2, .blurY = 2, .quality = 3}});
    addPicture(*this, MissionsAssets::MissionTimerRoundFrontBg);

    m_label = addLabel(*this, {font_Laconic, NORMAL.labelSize, NORMAL.labelColor, TextAlign::Center},
                       {0, NORMAL.labelY, DIAMETER, LABEL_HEIGHT});
    m_label->setFilters(
        {DropShadowFilter{.distance = 3, .angle = 90, .alpha = 0.2, .blurX = 3, .blurY = 3, .quality = 3}});
}

void MissionTimerRoundWidget::buildPlayButton() {
    const auto over = makeSymbol(MissionsAssets::MissionTimerRoundPlayBtnOver);
    m_playBtn = addChild(make<SimpleButton>(makeSymbol(MissionsAssets::MissionTimerRoundPlayBtnUp), over, over, over));
    m_playBtn->setName("playBtn");
    m_playBtn->addEventListener(PointerEvent::CLICK, {this, &Self::handlePlayClick});
}

void MissionTimerRoundWidget::setSeconds(double seconds) {
    // The clamp needs the duration first: while that is still 0, any time becomes 0. It also makes
    // both ends exact, which redraw() relies on when it compares with ==.
    m_seconds = clampNumber(seconds, 0, m_duration);
    redraw();
    if (m_inRed)
        animateHurry();
}

void MissionTimerRoundWidget::setDuration(int seconds) {
    m_duration = seconds;
    m_durationLabel->setText(TimeFormatter::format(seconds, TimeFormatter::MINUTES));
    redraw();
}

void MissionTimerRoundWidget::setInRed(bool inRed) {
    if (std::exchange(m_inRed, inRed) != inRed)
        redraw();
}

void MissionTimerRoundWidget::redraw() {
    const DialStyle& style = m_inRed ? IN_RED : NORMAL;
    m_label->setTextSize(style.labelSize);
    m_label->setTextColor(style.labelColor);
    m_label->setY(style.labelY);
    m_label->setText(TimeFormatter::format(m_duration - m_seconds, style.timeDetail));

    m_wedge->graphics().clear();
    // The wedge moves in whole seconds: 150.7 of 600 gives 150 * 360 / 600 = 90 degrees. With a
    // duration of 0 and no time passed the division is 0 / 0, a NaN, which fails the test and
    // draws nothing.
    if (const double arc = std::trunc(m_seconds) * 360 / m_duration; arc > 0)
        m_wedge->graphics().beginFill(style.wedgeColor).drawWedge({0, 0}, WEDGE_RADIUS, TWELVE_O_CLOCK, arc).endFill();

    const bool standsStill = m_seconds == 0 || m_seconds == m_duration;
    showPlayButton(standsStill);
    m_hurryLabel->setVisible(m_inRed && !standsStill);
}

void MissionTimerRoundWidget::showPlayButton(bool shown) {
    // redraw() comes here on each write of the time; without this test every such write would
    // restart the shine.
    if (m_playBtn->visible() == shown)
        return;
    m_playBtn->setVisible(shown);
    m_durationBack->setVisible(shown);
    m_durationLabel->setVisible(shown);
    animateShine(shown);
}

void MissionTimerRoundWidget::handlePlayClick() {
    animateShine(false);
    dispatchEvent(Event(PLAY, Bubbles::Yes));
}

void MissionTimerRoundWidget::animateHurry(bool active) {
    removeTweens(*this, HURRY_EFFECT);
    if (!active || Config::isMobile())
        return;
    const auto fade = [this] { tween(*this).to(HURRY_EFFECT, 0).seconds(0.8).ease(Ease::OutCubic); };
    // A flash that still glows only fades from where it is; otherwise it rises in 0.1 seconds and
    // then fades in 0.8.
    if (m_hurryEffect > 0)
        fade();
    else
        tween(*this).to(HURRY_EFFECT, 1).seconds(0.1).ease(Ease::OutCubic).then({this, fade});
}

void MissionTimerRoundWidget::setHurryEffect(double strength) {
    m_hurryEffect = strength;
    const Filters flash = flashOf(strength, FLASH_HUE);
    m_hurryLabel->setFilters(flash);
    m_label->setFilters(flash);
}

void MissionTimerRoundWidget::animateShine(bool active) {
    removeTweens(*this, SHINE_PHASE);
    m_vish->removeFromParent();
    if (!active || Config::isMobile())
        return;
    addChild(m_vish);
    setVishPercent(0);
    const Task again{this, [this] { animateShine(true); }};
    tween(*this).to(SHINE_PHASE, 1).delay(1).seconds(1.2).ease(Ease::InOutCubic).then(again);
}

void MissionTimerRoundWidget::setVishPercent(double phase) {
    m_vishPercent = phase;
    // The visible part of the band lies between 35/255 and 225/255 of its 48 units. At phase 0 it
    // ends near -5.6 and at phase 1 it begins near 48.6, so it is off the dial at both ends and
    // the jump back to 0 does not show.
    const double left = -DIAMETER + SHINE_TRAVEL * phase;
    const std::vector<GradientStop> band{
        {0xFFFFFF, 0, 35 / 255.0}, {0xFFFFFF, 0.7, 175 / 255.0}, {0xFFFFFF, 0, 225 / 255.0}};
    m_vish->graphics()
        .clear()
        .beginLinearGradientFill({left, 0}, {left + DIAMETER, 0}, band)
        .drawEllipse(0, 0, DIAMETER, DIAMETER)
        .endFill();
}

} // namespace vq
