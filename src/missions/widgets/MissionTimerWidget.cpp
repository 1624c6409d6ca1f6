/*
 * Shows a time that its user hands in as seconds, on a plate with a glowing text. The value is
 * clamped and kept as a whole number, and the text is written again when a different one comes in.
 */
#include "missions/widgets/MissionTimerWidget.h"

#include "core/text/TimeFormatter.h"
#include "missions/MissionsAssets.h"
#include "ui/skin/AssetFactory.h"

#include <algorithm>

namespace vq {

namespace {

constexpr Rect LABEL_BOX{44, 6, 92, 35};
constexpr double LABEL_SIZE = 30;

} // namespace

MissionTimerWidget::MissionTimerWidget() {
    addChild(makeSymbol(MissionsAssets::MissionTimerBg));
    m_label =
        addChild(AssetFactory::TextFieldWithStroke(font_arial, 0xFFFFFF, LABEL_SIZE, "", 0, 0, TextAlign::Center));
    m_label->setPosition(LABEL_BOX.x, LABEL_BOX.y);
    m_label->setSize(LABEL_BOX.width, LABEL_BOX.height);
    setGlowColor(DEFAULT_GLOW_COLOR);
    showSeconds();
}

// The label's Ref is released here, where TextField is a complete type; the header merely declares
// it.
MissionTimerWidget::~MissionTimerWidget() = default;

void MissionTimerWidget::setSeconds(int seconds) {
    if (seconds == m_seconds)
        return;
    m_seconds = std::max(seconds, 0);
    showSeconds();
}

void MissionTimerWidget::setGlowColor(uint32_t color) {
    // Replaces the whole filter list, so a new colour takes the place of the old glow instead of
    // adding to it.
    m_label->setFilters({GlowFilter{.color = color, .blurX = 9, .blurY = 9, .strength = 2, .quality = 3}});
}

void MissionTimerWidget::showSeconds() {
    m_label->setText(TimeFormatter::format(m_seconds, TimeFormatter::MINUTES));
}

} // namespace vq
