/*
 * Maps the value to a thumb position, and a drag back to a value. The base's drag code calls
 * followPointer, whose setValue leads through the base to showValue, so thumb and fill move by the
 * same path whether code or the player sets the value.
 */
#include "ui/controls/HSlider.h"

#include <cmath>

namespace vq {

HSlider::HSlider(double width, double height, Ref<Sprite> thumb, double minValue, double maxValue, double valueStep)
    : Slider(width, height, thumb, minValue, maxValue, valueStep), m_bgContainer(make<Sprite>()) {
    thumb->setHandCursor(true);
    thumb->setY(toInt(height - thumb->height()) >> 1);
    addChildAt(m_bgContainer, 0);
    showValue();
}

void HSlider::setTrack(Ref<ProgressBar> track) {
    if (m_track)
        m_track->removeFromParent();
    m_track = std::move(track);
    if (m_track) {
        m_track->setWidth(width());
        addChildAt(m_track, getChildIndex(m_bgContainer) + 1);
    }
    showValue();
}

void HSlider::setThumbInnerGlitch(double inset) {
    m_thumbInnerGlitch = inset;
    showValue();
}

void HSlider::showValue() {
    const double travel = width() - 2 * m_thumbInnerGlitch;
    // With a width of 200, an inset of 10, a half-way value and a thumb 15 wide, travel is 180 and
    // x is 10 + 90 - 7 = 93.
    thumb().setX(std::ceil(m_thumbInnerGlitch + travel * fraction() - toInt(thumb().width() / 2)));
    if (m_track)
        m_track->setValue(fraction());
}

void HSlider::followPointer() {
    const double before = value();
    setValue(valueAt(pointerX() / width()));
    if (value() != before)
        dispatchEvent(Event(MANUAL_CHANGE));
}

} // namespace vq
