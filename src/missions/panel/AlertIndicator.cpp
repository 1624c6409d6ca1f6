/*
 * Pulses a dot by tweening a phase in radians, whose absolute sine sets the scale between 0.5 and
 * 1. Each finished tween calls blink() again with the rest time as its delay, until blink() finds
 * the dot hidden and the chain ends.
 */
#include "missions/panel/AlertIndicator.h"

#include "missions/MissionsAssets.h"
#include "missions/widgets/MissionViewParts.h"
#include "runtime/tween/Tween.h"

#include <cmath>

namespace vq {

namespace {

constexpr double PULSE_SECONDS = 0.7;

} // namespace

AlertIndicator::AlertIndicator(double blinkTime, double delay) : m_blinkTime(blinkTime), m_delay(delay) {
    const auto picture = addPicture(*this, MissionsAssets::MissionsPanelIndicator);
    picture->setPosition(centredIn(0, picture->width()), centredIn(0, picture->height()));
}

void AlertIndicator::setShown(bool shown) {
    setVisible(shown);
    blink(0);
}

void AlertIndicator::setAdvancedScale(double phase) {
    m_advancedScale = phase;
    setScale(0.5 + 0.5 * std::abs(std::sin(phase)));
}

void AlertIndicator::blink(double delay) {
    if (!visible())
        return;
    // Set past the setter, which would turn phase 1 into a scale of about 0.92, so that the dot
    // rests at full size through the delay.
    m_advancedScale = 1;
    setScale(1);
    removeTweens(*this);
    tween(*this)
        .to(property<&AlertIndicator::advancedScale, &AlertIndicator::setAdvancedScale>,
            PI * m_blinkTime / PULSE_SECONDS)
        .delay(delay)
        .seconds(m_blinkTime)
        .ease(Ease::Linear)
        .then({this, [this] { blink(m_delay); }});
}

} // namespace vq
