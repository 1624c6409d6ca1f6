#pragma once

#include "core/IValue.h"
#include "ui/controls/Slider.h"

namespace vq {

/// A vertical slider. While the player drags it, values written by code are ignored.
class VSlider : public Slider, public IValue {
public:
    VSlider(double width, double height, Ref<Sprite> thumb, double minValue, double maxValue,
            double valueStep = NOT_A_NUMBER);

    double value() const override { return currentValue(); }
    void setValue(double value) override;
    bool allowSetValue() const override { return !isDragging(); }
    /// A disabled slider hides its thumb.
    bool enabled() const override { return thumb().visible(); }
    void setEnabled(bool enabled) override;

private:
    void showValue() override;
    void applyRange() override { setValue(value()); }
    void beginDrag(bool onThumb) override;
    void followPointer() override;

    double m_grabOffset = 0;
};

} // namespace vq
