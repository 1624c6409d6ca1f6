#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

/// A dot, centred on its origin, that pulses for a while, rests, and pulses again for as long as it is visible.
class AlertIndicator : public Sprite {
public:
    /// Both in seconds.
    explicit AlertIndicator(double blinkTime = 3, double delay = 7);

    /// Showing starts a blink at once, also when the dot shows already.
    void setShown(bool shown);

    /// Counts from the next blink on.
    double blinkTime() const { return m_blinkTime; }
    void setBlinkTime(double seconds) { m_blinkTime = seconds; }

    /// The phase of the pulse, in radians.
    double advancedScale() const { return m_advancedScale; }
    void setAdvancedScale(double phase);

private:
    void blink(double delay);

    double m_advancedScale = 0;
    double m_blinkTime;
    double m_delay;
};

} // namespace vq
