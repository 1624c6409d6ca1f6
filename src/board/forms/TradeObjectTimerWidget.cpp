/*
 * Shows a number of seconds as text and as the width of a bar, both rewritten together in
 * `setSeconds`. The glow colour and the blink are separate and leave the time as it is.
 */
#include "board/forms/TradeObjectTimerWidget.h"

#include "board/forms/TradeObjectForm.h"
#include "core/text/TimeFormatter.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Props.h"
#include "runtime/tween/Tween.h"

namespace vq {

namespace {

constexpr LabelStyle CLOCK{.box = {44, 8, 92, 36}, .size = 26, .font = font_arial};
constexpr ColorTransform GREEN_ONLY{.redMultiplier = 0, .blueMultiplier = 0};
constexpr ColorTransform RED_ONLY{.greenMultiplier = 0, .blueMultiplier = 0};
constexpr double BLINK_ALPHA = 0.1;
constexpr double BLINK_SECONDS = 0.9;

} // namespace

TradeObjectTimerWidget::TradeObjectTimerWidget(int backTipe) {
    ignorePointer();
    const auto art = addChild(makeSymbol("Asset_TradingObject_Timer"));
    art->child<MovieClip>("skin")->gotoAndStop(backTipe);
    m_progress = art->child("progress");
    m_label = addChild(makeFormLabel(CLOCK));
    setGlowColor(DEFAULT_GLOW_COLOR);
    setSeconds(0);
}

void TradeObjectTimerWidget::setSeconds(int seconds) {
    // A new duration does not redraw anything; it counts from the next call here. It must not be
    // 0, since the bar divides by it.
    m_seconds = toInt(clampNumber(seconds, 0, m_duration));
    // With 15 of 60 seconds left the bar stands at 0.75 of its width.
    m_progress->setScaleX(1 - static_cast<double>(m_seconds) / m_duration);
    m_label->setText(TimeFormatter::format(m_seconds, TimeFormatter::MINUTES));
}

void TradeObjectTimerWidget::setGlowColor(uint32_t color) {
    m_label->setFilters({GlowFilter{.color = color, .blurX = 9, .blurY = 9, .strength = 2, .quality = 3}});
    m_progress->setColorTransform(color == DEFAULT_GLOW_COLOR ? GREEN_ONLY : RED_ONLY);
}

void TradeObjectTimerWidget::blink() {
    // Ends a blink still under way, so that two tweens do not both write the alpha.
    removeTweens(*m_label);
    m_label->setAlpha(BLINK_ALPHA);
    tween(*m_label).to(prop::alpha, 1).seconds(BLINK_SECONDS);
}

} // namespace vq
