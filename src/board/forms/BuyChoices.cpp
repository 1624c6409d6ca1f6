/*
 * Lets the player pick a bid or a leverage from a range, either with three preset buttons or with
 * a slider. An owner hands the range and the selected value to `setValues`, which refreshes the
 * controls, and later reads the pick through `value`. The pick is not stored apart: presets read
 * it from the chosen button's data, sliders from the slider itself. A click on a preset or a
 * slider's MANUAL_CHANGE ends in `announceChange`, which plays a sound and runs the owner's task,
 * while `setValues` does not call it itself.
 */
#include "board/forms/BuyChoices.h"

#include "board/forms/BuyFormButton.h"
#include "board/forms/TradeObjectForm.h"
#include "core/text/FigureForms.h"
#include "core/text/StringUtils.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/PointerEvent.h"
#include "sound/SoundAssets.h"
#include "ui/controls/HSlider.h"
#include "ui/skin/SkinAssets.h"
#include "ui/widgets/LeverageIndicator.h"

#include <cmath>

namespace vq {

namespace {

// The holder's first three children must be sprites in the order low, middle, high, since buttons
// and presets are matched by index.
constexpr size_t PRESET_COUNT = 3;
constexpr Size SLIDER{140, 10};
constexpr double THUMB_INSET = 10;
constexpr Point BID_SLIDER{15, 18};
constexpr Point LEVERAGE_SLIDER{15, 67};
constexpr Rect INDICATOR{15, 77, 140, 20};
constexpr LabelStyle BID_TEXT{.box = {26, 37, 118, 24}, .size = 14, .color = 0x00E5FF};

Ref<HSlider> makeSlider(Point position, const char* thumb, double step, const Ref<ProgressBar>& track) {
    const auto slider = make<HSlider>(SLIDER.width, SLIDER.height, makeSymbol(thumb), 0, 0, step);
    slider->setPosition(position);
    slider->setThumbInnerGlitch(THUMB_INSET);
    slider->setTrack(track);
    return slider;
}

Ref<HSlider> makeBidSlider() {
    return makeSlider(BID_SLIDER, SkinAssets::TO_INVESTMENT_SLIDER_GADGET_IMAGE, NOT_A_NUMBER,
                      make<ProgressBar>(SLIDER.width, makeSymbol("asset_invsetment_progress_mid"),
                                        makeSymbol("asset_invsetment_progress_left")));
}

// The step of 1 matches the indicator, whose items `LeverageSliderChoice::setValues` also counts
// up by one.
Ref<HSlider> makeLeverageSlider() {
    return makeSlider(LEVERAGE_SLIDER, SkinAssets::TO_LEVERAGE_SLIDER_GADGET_IMAGE, 1,
                      make<ProgressBar>(SLIDER.width, makeSymbol("asset_leverageProgressMid"),
                                        makeSymbol("asset_leverageProgressLeft"),
                                        makeSymbol("asset_leverageProgressRight")));
}

} // namespace

void BuyChoice::announceChange() {
    SoundAssets::play(SoundAssets::BID_POWER);
    m_changed();
}

PresetChoice::PresetChoice(Sprite& holder, int type, const Task& changed) : BuyChoice(changed), m_type(type) {
    for (size_t index = 0; index < PRESET_COUNT; ++index) {
        const auto button =
            make<BuyFormButton>(dynamic_cast<Sprite*>(holder.getChildAt(static_cast<int>(index))), type);
        // No button can be used until `setValues` has given it an amount.
        button->setEnabled(false);
        button->addEventListener(PointerEvent::CLICK, {this, [this, index] {
                                                           // The choice moves first, so a task that reads
                                                           // `value` gets the new amount.
                                                           choose(index);
                                                           announceChange();
                                                       }});
        m_buttons.push_back(button);
    }
}

// Narrow ranges leave fewer presets enabled. From 1 to 4 gives 1, 2 and 4, as the middle 2.5 is
// cut; from 5 to 6 gives 5 and 6 with the third disabled; equal bounds leave just the first.
PresetChoice::Presets PresetChoice::presetsFor(double minValue, double maxValue) const {
    const double span = maxValue - minValue;
    const double middle = span > 1 ? std::floor((minValue + maxValue) / 2) : maxValue;
    return {{{minValue}, {middle, span > 0}, {maxValue, span > 1}}};
}

void PresetChoice::setValues(double minValue, double maxValue, double selectedValue) {
    const Presets presets = presetsFor(minValue, maxValue);
    constexpr int shortened = StringUtils::CURRENCY_USE_KILO | StringUtils::CURRENCY_USE_MEGA;

    // The earlier position is kept if it is still enabled, otherwise the first is taken. An
    // enabled preset equal to the selected value overrides both; with 1 to 10 and 7 selected, none
    // of 1, 5 and 10 matches, so the position stays.
    size_t chosen = presets[m_chosen].enabled ? m_chosen : 0;
    for (size_t index = 0; index < PRESET_COUNT; ++index) {
        BuyFormButton& button = *m_buttons[index];
        // The button keeps the full amount for `value`, whatever shortening its figure shows.
        button.data = presets[index].value;
        button.setEnabled(presets[index].enabled);
        button.setFigure(m_type == BuyFormButton::TYPE_LEVERAGE
                             ? std::vector{numberToText(button.data)}
                             : FigureForms::currency(button.data, "$", shortened, StringUtils::ALL_DECIMALS));
        if (presets[index].enabled && presets[index].value == selectedValue)
            chosen = index;
    }
    choose(chosen);
}

void PresetChoice::choose(size_t index) {
    // Deselecting comes before selecting, so choosing the current button again leaves it selected.
    m_buttons[std::exchange(m_chosen, index)]->setSelected(false);
    m_buttons[index]->setSelected(true);
}

double PresetChoice::value() const {
    return m_buttons[m_chosen]->data;
}

SliderChoice::SliderChoice(Ref<HSlider> slider, const Task& changed) : BuyChoice(changed), m_slider(std::move(slider)) {
    // CHANGE just redraws the figure; the owner hears of MANUAL_CHANGE alone.
    m_slider->addEventListener(Event::CHANGE, {this, &SliderChoice::showValue});
    m_slider->addEventListener(HSlider::MANUAL_CHANGE, {this, [this] { announceChange(); }});
}

void SliderChoice::setValues(double minValue, double maxValue, double selectedValue) {
    m_slider->setMaxValue(maxValue);
    m_slider->setMinValue(minValue);
    // The value follows both bounds, so it is set against the new range.
    m_slider->setValue(selectedValue);
    // Redrawn directly, so the display is right even if the slider raised no CHANGE.
    showValue();
}

void SliderChoice::setMaxValue(double maxValue) {
    m_slider->setMaxValue(maxValue);
}

double SliderChoice::value() const {
    return m_slider->value();
}

BidSliderChoice::BidSliderChoice(Sprite& holder, const Task& changed) : SliderChoice(makeBidSlider(), changed) {
    m_bidTextField = holder.addChild(makeFormLabel(BID_TEXT));
    holder.addChild(slider());
}

void BidSliderChoice::showValue() {
    constexpr int mode = StringUtils::CURRENCY_SIGN_MINUS | StringUtils::CURRENCY_USE_COMMA;
    FigureForms::showCurrency(*m_bidTextField, value(), "$", mode, 0);
}

LeverageSliderChoice::LeverageSliderChoice(Sprite& holder, const Task& changed)
    : SliderChoice(makeLeverageSlider(), changed) {
    m_leverageIndicator = holder.addChild(make<LeverageIndicator>(INDICATOR.width, INDICATOR.height));
    m_leverageIndicator->setPosition(INDICATOR.topLeft());
    holder.addChild(slider());
}

void LeverageSliderChoice::setValues(double minValue, double maxValue, double selectedValue) {
    std::vector<std::string> steps;
    for (double step = minValue; step <= maxValue; ++step)
        steps.push_back(numberToText(step));
    // The items must be in place before the base call, which ends in `showValue` and marks one of
    // them.
    m_leverageIndicator->setItems(steps);
    SliderChoice::setValues(minValue, maxValue, selectedValue);
}

void LeverageSliderChoice::showValue() {
    // The indicator takes the distance from the first step: in a range from 5 to 8, a value of 7
    // gives 2.
    m_leverageIndicator->setValue(roundHalfUp(value() - slider()->minValue()));
}

} // namespace vq
