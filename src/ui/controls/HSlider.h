#pragma once

#include "ui/controls/ProgressBar.h"
#include "ui/controls/Slider.h"

namespace vq {

/// A horizontal slider with an optional fill. The thumb's art has its origin at its top left.
class HSlider : public Slider {
public:
    /// Follows the Event::CHANGE of a value that the player chose.
    static constexpr const char* MANUAL_CHANGE = "manualChange";

    HSlider(double width, double height, Ref<Sprite> thumb, double minValue, double maxValue,
            double valueStep = NOT_A_NUMBER);

    double value() const { return currentValue(); }
    void setValue(double value) { changeValue(value); }

    /// The fill, which takes the slider's width.
    const Ref<ProgressBar>& track() const { return m_track; }
    void setTrack(Ref<ProgressBar> track);
    /// Lies lowest, for the owner's art.
    const Ref<Sprite>& bgContainer() const { return m_bgContainer; }
    /// How far the thumb's centre stays from each end.
    double thumbInnerGlitch() const { return m_thumbInnerGlitch; }
    void setThumbInnerGlitch(double inset);

private:
    void showValue() override;
    void followPointer() override;

    Ref<Sprite> m_bgContainer;
    Ref<ProgressBar> m_track;
    double m_thumbInnerGlitch = 0;
};

} // namespace vq
