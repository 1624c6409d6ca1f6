/*
 * Maps the slider's value to the height of its thumb, and the pointer's height back to a value.
 */
#include "ui/controls/VSlider.h"

namespace vq {

VSlider::VSlider(double width, double height, Ref<Sprite> thumb, double minValue, double maxValue, double valueStep)
    : Slider(width, height, std::move(thumb), minValue, maxValue, valueStep) {
    // Virtual calls made while the base is being constructed do not reach this class, so the thumb
    // is placed here.
    showValue();
}

void VSlider::setValue(double value) {
    if (!isDragging())
        changeValue(value);
}

void VSlider::setEnabled(bool enabled) {
    thumb().setVisible(enabled);
    hotArea().setMouseEnabled(enabled);
}

void VSlider::showValue() {
    thumb().setY((height() - thumb().height()) * fraction());
}

void VSlider::beginDrag(bool onThumb) {
    m_grabOffset = onThumb ? pointerY() - thumb().y() : 0;
}

void VSlider::followPointer() {
    // Calls changeValue directly, since setValue ignores values during a drag.
    changeValue(valueAt((pointerY() - m_grabOffset / 2) / height()));
}

} // namespace vq
