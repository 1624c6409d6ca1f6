/*
 * Places one digit on a drum and changes its number each time it comes round. update() adds the
 * speed to the percentage, and setPosition() turns that into place and blur. A digit that passes
 * the lower end re-enters above the upper one with its number advanced, while setDigit() keeps the
 * stored number equal to the frame shown.
 */
#include "effects/bigwin/DigitRotatorDigit.h"

#include "runtime/base/Error.h"
#include "runtime/base/Numbers.h"

#include <cmath>
#include <fmt/format.h>

namespace vq {
namespace {

constexpr int DIGITS = 10;
constexpr double ENTRY_PERCENT = -15;
constexpr double DRUM_HEIGHT = 130;

} // namespace

DigitRotatorDigit::DigitRotatorDigit(const Options& options) : MovieClip("DigitRotatorDigit"), m_options(options) {
    setDigit(options.digit).setType(options.type).setPosition(options.percent);
}

void DigitRotatorDigit::checkType(int type) {
    if (type != SILVER && type != GOLD)
        throw Error(fmt::format("Invalid type, please use 1 for silver and 2 for gold ({})", type));
}

DigitRotatorDigit& DigitRotatorDigit::setDigit(int digit) {
    // Frames run from 1 to 10, so -1 becomes 9, 0 becomes 10 and 11 becomes 1.
    if (digit < 0)
        digit += DIGITS;
    if (digit > DIGITS)
        digit = 1;
    else if (digit < 1)
        digit = DIGITS;
    m_options.digit = digit;
    gotoAndStop(digit);
    return *this;
}

DigitRotatorDigit& DigitRotatorDigit::setType(int type) {
    checkType(type);
    m_options.type = type;
    child<MovieClip>("DigitType")->gotoAndStop(type);
    return *this;
}

DigitRotatorDigit& DigitRotatorDigit::setSpeed(double speed) {
    m_options.speed = speed;
    return *this;
}

DigitRotatorDigit& DigitRotatorDigit::setPosition(double percent) {
    m_options.percent = percent;
    setX(-std::abs(5 - percent * 12 / 100)); // The drum curves away at both ends.
    setY(percent * DRUM_HEIGHT / 100 - DRUM_HEIGHT / 2);
    // No blur at 50 percent, 8 at both 10 and 90, and 13 at the entry point of -15.
    const double blur = roundHalfUp(std::abs(10 - percent / 5));
    setFilters({BlurFilter{.blurX = blur, .blurY = blur}});
    return *this;
}

void DigitRotatorDigit::update() {
    double percent = m_options.percent + m_options.speed;
    // At speed 20 the stops are -15, 5, 25, 45, 65 and 85; 105 is past the end and starts again at
    // -15.
    if (percent > 100) {
        percent = ENTRY_PERCENT;
        incrementDigit();
    }
    setPosition(percent);
}

void DigitRotatorDigit::incrementDigit() {
    const int digit = m_options.digit + m_options.incrementBy;
    // Wrapped here because setDigit() turns anything above 10 into 1: 9 + 3 must give 2.
    setDigit(digit > DIGITS ? digit - DIGITS : digit);
}

void DigitRotatorDigit::decrementDigit() {
    const int digit = m_options.digit - m_options.incrementBy;
    setDigit(digit < 1 ? digit + DIGITS : digit);
}

} // namespace vq
