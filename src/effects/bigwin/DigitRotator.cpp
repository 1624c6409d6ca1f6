/*
 * Rolls three digits down a window and stops them on a requested one. The constructor starts a
 * frame listener that moves all three and watches the one at index 1. stopAt() merely records the
 * wish; when that digit shows the number, snap() puts all three in their resting places and
 * detaches the listener.
 */
#include "effects/bigwin/DigitRotator.h"

namespace vq {
namespace {

constexpr double TOP = 10;
constexpr double MIDDLE = 50;
constexpr double BOTTOM = 90;

} // namespace

DigitRotator::DigitRotator(int digit, int type) : MovieClip("DigitRotator"), m_digit(digit) {
    const auto addDigit = [this](int shown, double percent) {
        const DigitRotatorDigit::Options options{.digit = shown, .percent = percent};
        return child<Sprite>("window")->addChild(make<DigitRotatorDigit>(options));
    };
    m_digits = {addDigit(digit + 1, TOP), addDigit(digit, MIDDLE), addDigit(digit - 1, BOTTOM)};
    setType(type);
    LoopDigits();
}

void DigitRotator::LoopDigits() {
    addEventListener(Event::ENTER_FRAME, {this, &DigitRotator::roll});
}

DigitRotator& DigitRotator::setType(int type) {
    // Checked first, so that a bad type throws before the drum or its digits change.
    DigitRotatorDigit::checkType(type);
    gotoAndStop(type);
    for (const auto& digit : m_digits)
        digit->setType(type);
    return *this;
}

void DigitRotator::roll() {
    for (const auto& digit : m_digits)
        digit->update();
    // A turn takes 6 frames and adds 3, so ten turns, or 60 frames, show all ten digits. NO_STOP
    // is -1 and matches none.
    if (m_digits[1]->getDigit() == m_stopAt)
        snap();
}

void DigitRotator::snap() {
    m_digits[0]->setDigit(m_stopAt - 1).setPosition(TOP);
    m_digits[1]->setPosition(MIDDLE);
    m_digits[2]->setDigit(m_stopAt + 1).setPosition(BOTTOM);
    removeEventListener(Event::ENTER_FRAME, {this, &DigitRotator::roll});
    m_stopAt = NO_STOP;
}

} // namespace vq
