/*
 * Builds random text one hexadecimal digit at a time.
 */
#include "standin/services/RandomText.h"

#include "runtime/base/Clock.h"
#include "runtime/base/Numbers.h"

namespace vq::standin {

std::string randomHexDigits(int count) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    // A fraction of 0.7 gives index 11, the digit "b".
    for (int index = 0; index < count; ++index)
        text += DIGITS[toInt(randomFraction() * DIGITS.size())];
    return text;
}

} // namespace vq::standin
