#pragma once

#include "runtime/art/MovieClip.h"

namespace vq {

/// One of the three digits on a drum. Its place is a percentage: 50 is the middle, and it blurs toward both ends.
class DigitRotatorDigit : public MovieClip {
public:
    static constexpr int SILVER = 1;
    static constexpr int GOLD = 2;

    struct Options {
        int digit = 0;
        double percent = 50;
        /// Percent a frame.
        double speed = 20;
        /// How far the digit advances each time it comes round.
        int incrementBy = 3;
        int type = SILVER;
    };

    explicit DigitRotatorDigit(const Options& options);

    /// Throws an `Error` unless the type is silver or gold.
    static void checkType(int type);

    /// -1 shows 9 and 10 shows 0.
    DigitRotatorDigit& setDigit(int digit);
    DigitRotatorDigit& setType(int type);
    DigitRotatorDigit& setSpeed(double speed);
    DigitRotatorDigit& setPosition(double percent);
    int getDigit() const { return m_options.digit % 10; }
    double getPercent() const { return m_options.percent; }

    /// Moves it by one frame.
    void update();

protected:
    void incrementDigit();
    void decrementDigit();

private:
    Options m_options; ///< The digit is kept as its frame, where 10 stands for 0.
};

} // namespace vq
