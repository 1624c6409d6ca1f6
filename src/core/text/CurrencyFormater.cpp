#include "core/text/CurrencyFormater.h"

#include "core/text/StringUtils.h"

#include <cmath>
#include <fmt/format.h>

namespace vq {

namespace {

/// A double holds 15 significant digits exactly; what lies beyond them in a sum or a product is binary noise.
constexpr int EXACT_DIGITS = 15;
constexpr int MAX_CENTS_DIGITS = 6;
constexpr double LARGEST_EXACT_WHOLE = 9007199254740992.0;

/// The decimals of the shortest text that reads back as the number.
int decimalsOf(double number) {
    const std::string text = numberToText(number);
    const std::size_t point = text.find('.');
    return point == text.npos ? 0 : static_cast<int>(std::min(text.size() - point - 1, std::size_t{MAX_CENTS_DIGITS}));
}

} // namespace

double CurrencyFormater::withoutNoise(double number) {
    if (!std::isfinite(number) || number == 0)
        return number;
    return textToNumber(fmt::format("{:.{}g}", number, EXACT_DIGITS));
}

std::string CurrencyFormater::format(double number, std::string_view currencySign, UseKilo useKilo) {
    number = withoutNoise(number);
    if (useKilo == UseKilo::Yes && number > 999) // So 999.5 is "0.9995K".
        return StringUtils::currencyFormat(number / 1000, currencySign) + "K";
    return StringUtils::currencyFormat(number, currencySign);
}

} // namespace vq

namespace vq {

double CurrencyFormater::sum(double first, double second) {
    if (!std::isfinite(first) || !std::isfinite(second))
        return first + second;
    const double scale = std::pow(10, std::max(decimalsOf(first), decimalsOf(second)));
    const double cents = (first + second) * scale;
    // Beyond 2^53 a double has no room for the cents, and so no noise in them either.
    if (std::abs(cents) >= LARGEST_EXACT_WHOLE)
        return first + second;
    return std::round(cents) / scale;
}

} // namespace vq
