#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

/// The game's conversions between numbers and texts. NaN is a real state here, and all of these bear it.
namespace vq {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
inline constexpr double PI = 3.14159265358979323846;

/// False for 0 and NaN.
constexpr bool isTruthy(double number) {
    return number == number && number != 0;
}

/// Cuts toward zero. NaN gives 0, and what lies outside the type's range gives its nearest end.
int toInt(double number);
std::int64_t toInt64(double number);

/// floor(x + 0.5), so halves go up.
double roundHalfUp(double number);

/// NaN passes through. With min > max, a number below min gives min and any other gives max.
double clampNumber(double number, double min, double max);

/// The shortest digits that read back, with no ".0", "-0", exponent or locale; "NaN", "Infinity", "-Infinity".
std::string numberToText(double number);

/// Reads a decimal or "0x" number between optional blanks. "" gives 0 and anything else NaN.
double textToNumber(std::string_view text);

} // namespace vq
