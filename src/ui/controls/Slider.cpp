/*
 * Runs the drag and keeps the value in range, while subclasses turn the value into a thumb
 * position and the pointer into a value. A press puts listeners on the stage and calls beginDrag,
 * then followPointer, which mouse moves call again until the drag ends. showValue is pure virtual,
 * so the constructor cannot call it and a subclass has to place the thumb itself.
 */
#include "ui/controls/Slider.h"

#include "runtime/display/Stage.h"

#include <cmath>

namespace vq {

Slider::Slider(double width, double height, Ref<Sprite> thumb, double minValue, double maxValue, double valueStep)
    : BaseView(width, height),
      m_hotArea(addChild(make<BaseView>(width, height))),
      m_thumb(addChild(thumb)),
      m_value(minValue),
      m_minValue(minValue),
      m_maxValue(maxValue),
      m_valueStep(valueStep) {
    m_hotArea->setBackgroundColor(0, 0);
    m_hotArea->addEventListener(PointerEvent::MOUSE_DOWN, {this, &Slider::handlePress});
    m_thumb->addEventListener(PointerEvent::MOUSE_DOWN, {this, &Slider::handlePress});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &Slider::endDrag});
}

void Slider::setMinValue(double value) {
    m_minValue = value;
    applyRange();
    showValue();
}

void Slider::setMaxValue(double value) {
    m_maxValue = value;
    // If the value still fits, changeValue stops early, so showValue is called as well: at 5 of 0
    // to 10, a new maximum of 20 moves the thumb from a half to a quarter.
    applyRange();
    showValue();
}

void Slider::setWidth(double width) {
    BaseView::setWidth(width);
    showValue();
}

void Slider::setHeight(double height) {
    BaseView::setHeight(height);
    showValue();
}

void Slider::changeValue(double value) {
    value = clampNumber(value, m_minValue, m_maxValue);
    // Steps count from zero, not from the minimum. In a range of 0 to 10 with steps of 4, 10
    // rounds to 12 and is brought back to 10.
    if (isTruthy(m_valueStep)) // The nearest step may lie beyond a bound that is no step itself.
        value = clampNumber(roundHalfUp(value / m_valueStep) * m_valueStep, m_minValue, m_maxValue);
    if (std::isnan(value) || value == m_value)
        return;
    m_value = value;
    showValue();
    dispatchEvent(Event(Event::CHANGE));
}

double Slider::fraction() const {
    return m_maxValue > m_minValue ? clampNumber((m_value - m_minValue) / (m_maxValue - m_minValue), 0, 1) : 0;
}

void Slider::handlePress(Event& event) {
    if (!stage())
        return;
    m_dragStage = stage();
    // These go on the stage, not the slider, so that the drag goes on when the pointer leaves the
    // slider.
    m_dragStage->addEventListener(PointerEvent::MOUSE_MOVE, {this, &Slider::followPointer});
    m_dragStage->addEventListener(PointerEvent::MOUSE_UP, {this, &Slider::endDrag});
    m_dragStage->addEventListener(Stage::MOUSE_LEAVE, {this, &Slider::endDrag});
    beginDrag(event.currentTarget() == m_thumb.get());
    followPointer();
}

void Slider::endDrag() {
    // The stage noted at the press is the one that holds the listeners. It is cleared first, so a
    // second call does nothing.
    if (const Ref<Sprite> stage = std::exchange(m_dragStage, nullptr).lock()) {
        stage->removeEventListener(PointerEvent::MOUSE_MOVE, {this, &Slider::followPointer});
        stage->removeEventListener(PointerEvent::MOUSE_UP, {this, &Slider::endDrag});
        stage->removeEventListener(Stage::MOUSE_LEAVE, {this, &Slider::endDrag});
    }
}

} // namespace vq
