#pragma once

#include "runtime/base/Callback.h"

#include <array>
#include <vector>

namespace vq {

class BuyFormButton;
class HSlider;
class LeverageIndicator;
class Sprite;
class TextField;

/// One way of choosing a bid or a power play on a form. It builds its controls into the form's art, clicks when the
/// player changes the value, and then runs the task that it was given.
class BuyChoice : public Object {
public:
    virtual void setValues(double minValue, double maxValue, double selectedValue) = 0;
    /// Only a slider follows.
    virtual void setMaxValue(double) {}
    virtual double value() const = 0;

protected:
    explicit BuyChoice(Task changed) : m_changed(std::move(changed)) {}
    void announceChange();

private:
    Task m_changed;
};

/// Three presets: the lowest value, the middle and the highest, as far as they differ.
class PresetChoice : public BuyChoice {
public:
    /// The holder's first three children are the presets' clips. The type is one of `BuyFormButton`.
    PresetChoice(Sprite& holder, int type, const Task& changed);

    /// When no preset has the selected value, the choice stays where it was.
    void setValues(double minValue, double maxValue, double selectedValue) override;
    double value() const override;

protected:
    struct Preset {
        double value;
        bool enabled = true;
    };
    using Presets = std::array<Preset, 3>;

    virtual Presets presetsFor(double minValue, double maxValue) const;

private:
    void choose(size_t index);

    int m_type;
    std::vector<Ref<BuyFormButton>> m_buttons;
    size_t m_chosen = 0;
};

/// What the two sliders share.
class SliderChoice : public BuyChoice {
public:
    void setValues(double minValue, double maxValue, double selectedValue) override;
    void setMaxValue(double maxValue) override;
    double value() const override;

protected:
    SliderChoice(Ref<HSlider> slider, const Task& changed);
    const Ref<HSlider>& slider() const { return m_slider; }
    virtual void showValue() = 0;

private:
    Ref<HSlider> m_slider;
};

/// A slider without steps, with the bid written under it. Its value may have a fraction.
class BidSliderChoice : public SliderChoice {
public:
    BidSliderChoice(Sprite& holder, const Task& changed);

private:
    void showValue() override;

    Ref<TextField> m_bidTextField;
};

/// A slider of whole steps, with the steps numbered under it.
class LeverageSliderChoice : public SliderChoice {
public:
    LeverageSliderChoice(Sprite& holder, const Task& changed);
    void setValues(double minValue, double maxValue, double selectedValue) override;

private:
    void showValue() override;

    Ref<LeverageIndicator> m_leverageIndicator;
};

} // namespace vq
