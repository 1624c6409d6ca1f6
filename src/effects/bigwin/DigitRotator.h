#pragma once

#include "effects/bigwin/DigitRotatorDigit.h"

#include <array>

namespace vq {

/// One drum of the counter. It rolls from its creation, and comes to rest within 60 frames of being asked to.
class DigitRotator : public MovieClip {
public:
    static constexpr double PITCH = 56;

    explicit DigitRotator(int digit = 1, int type = DigitRotatorDigit::SILVER);

    void LoopDigits();
    /// Asks it to stop on its own digit.
    void stopLoop() { stopAt(m_digit); }
    void stopAt(int digit) { m_stopAt = digit; }
    /// Throws an `Error` unless the type is silver or gold.
    DigitRotator& setType(int type);

private:
    static constexpr int NO_STOP = -1;

    void roll();
    void snap();

    int m_digit;
    int m_stopAt = NO_STOP;
    std::array<Ref<DigitRotatorDigit>, 3> m_digits;
};

} // namespace vq
