/*
 * Converts between doubles, integers and text with the same result in every locale, and with a
 * defined answer for NaN, the infinities and numbers out of range.
 */
#include "runtime/base/Numbers.h"

#include <charconv>
#include <cmath>

namespace vq {

namespace {

constexpr std::string_view BLANKS = " \t\r\n";
// Enough for fixed notation: the longest, such as -5e-324, takes a sign, "0." and 324 decimals.
constexpr int LONGEST_NUMBER_TEXT = 400;

template <class Integer>
Integer cut(double number) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(number))
        return 0;
    // Casting a number out of range is undefined. The largest int64 becomes 2^63 as a double, one
    // too many, so equality must be caught too.
    if (number >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (number <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Integer>(number);
}

double readUnsigned(std::string_view text) {
    if (text == "Infinity")
        return std::numeric_limits<double>::infinity();
    const bool isHex = text.starts_with("0x") || text.starts_with("0X");
    if (isHex)
        text.remove_prefix(2);
    // `from_chars` would itself take a minus, "inf" or "nan". The caller has already removed one
    // sign, so "--5" ends here, as does a bare "0x".
    if (text.empty() || text.find_first_of("-iInN") == 0)
        return NOT_A_NUMBER;
    double number = 0;
    const auto format = isHex ? std::chars_format::hex : std::chars_format::general;
    const auto [end, problem] = std::from_chars(text.begin(), text.end(), number, format);
    // The whole text must be used up: "12px" gives NaN, not 12.
    return problem == std::errc() && end == text.end() ? number : NOT_A_NUMBER;
}

} // namespace

int toInt(double number) {
    return cut<int>(number);
}

std::int64_t toInt64(double number) {
    return cut<std::int64_t>(number);
}

double roundHalfUp(double number) {
    // 2.5 gives 3, and -2.5 gives -2.
    return std::floor(number + 0.5);
}

double clampNumber(double number, double min, double max) {
    if (number < min)
        return min;
    return number > max ? max : number;
}

std::string numberToText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Also true for -0, whose sign would otherwise be written.
    if (number == 0)
        return "0";
    char digits[LONGEST_NUMBER_TEXT];
    return {digits, std::to_chars(digits, digits + sizeof digits, number, std::chars_format::fixed).ptr};
}

double textToNumber(std::string_view text) {
    const auto first = text.find_first_not_of(BLANKS);
    if (first == text.npos)
        return 0;
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+'))
        text.remove_prefix(1);
    return isNegative ? -readUnsigned(text) : readUnsigned(text);
}

} // namespace vq
