#pragma once

#include "ui/views/BaseView.h"

namespace vq {

/// What the two sliders share: a value within a range, and a thumb that is dragged over an invisible hot area.
/// Fires Event::CHANGE for every new value.
class Slider : public BaseView {
public:
    /// Writing a bound brings the value into the new range, and places the thumb again.
    double minValue() const { return m_minValue; }
    void setMinValue(double value);
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double value);

    /// The hot area keeps its first size.
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    Slider(double width, double height, Ref<Sprite> thumb, double minValue, double maxValue, double valueStep);

    double currentValue() const { return m_value; }
    /// Clamps and steps the value; NaN is ignored.
    void changeValue(double value);
    /// How far the value lies along the range; 0 for a range that is empty or inverted.
    double fraction() const;
    double valueAt(double fraction) const { return m_minValue + fraction * (m_maxValue - m_minValue); }
    bool isDragging() const { return m_dragStage != nullptr; }
    Sprite& thumb() const { return *m_thumb; }
    Sprite& hotArea() const { return *m_hotArea; }

    virtual void showValue() = 0;
    virtual void applyRange() { changeValue(m_value); }
    virtual void beginDrag(bool /*onThumb*/) {}
    virtual void followPointer() = 0;

private:
    void handlePress(Event& event);
    void endDrag();

    Ref<BaseView> m_hotArea;
    Ref<Sprite> m_thumb;
    Weak<Sprite> m_dragStage;
    double m_value;
    double m_minValue;
    double m_maxValue;
    double m_valueStep;
};

} // namespace vq
