/*
 * Writes numbers as money or percentages and fills placeholders in texts. A currency figure is put
 * together from parts: `unitFor` picks the divisor, `digitsOf` writes the size without its sign,
 * `withThousands` groups it, and `signOf` looks at the undivided value. Percentages share the sign
 * and the digits but ignore the unit and comma bits.
 */
#include "core/text/StringUtils.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace vq {

namespace {

struct Unit {
    int modeBit;
    double size;
    const char* suffix;
};

// Largest first, since `unitFor` takes the first that fits.
constexpr std::array UNITS{Unit{StringUtils::CURRENCY_USE_BILLION, 1e9, "B"},
                           Unit{StringUtils::CURRENCY_USE_MEGA, 1e6, "M"},
                           Unit{StringUtils::CURRENCY_USE_KILO, 1e3, "K"}};

Unit unitFor(double value, int mode) {
    for (const Unit& unit : UNITS) {
        if ((mode & unit.modeBit) && std::abs(value) >= unit.size)
            return unit;
    }
    // Size 1 leaves the later division without effect.
    return {0, 1, ""};
}

const char* signOf(double value, int mode) {
    if (value > 0 && (mode & StringUtils::CURRENCY_SIGN_PLUS))
        return "+";
    if (value < 0 && (mode & StringUtils::CURRENCY_SIGN_MINUS))
        return "-";
    return "";
}

std::string digitsOf(double value, int fraction) {
    double size = std::abs(value);
    if (fraction < 0 || !std::isfinite(size))
        return numberToText(size);
    // The formatter rounds an exact half to even, where players expect it to go up.
    const bool isExactHalf = std::fmod(std::ldexp(size, fraction), 1) == 0.5;
    // A tie is an odd multiple of 1/2^(fraction + 1), so scaling by a power of two finds it
    // without rounding error: 0.125 at two decimals gives 0.5, and the next double up prints
    // "0.13" instead of "0.12".
    if (isExactHalf)
        size = std::nextafter(size, HUGE_VAL);
    return fmt::format("{:.{}f}", size, fraction);
}

std::string withThousands(std::string digits) {
    // Only the leading run of digits is grouped, so decimals stay as they are: "1234567.89"
    // becomes "1,234,567.89", and "inf" is left alone.
    std::size_t end = std::min(digits.find_first_not_of("0123456789"), digits.size());
    while (end > 3) {
        end -= 3;
        digits.insert(end, ",");
    }
    return digits;
}

std::string argumentText(const Value& argument) {
    if (argument.isNull())
        return "[NULL]";
    if (!argument.isList())
        return argument.toText();
    std::vector<std::string> texts;
    for (const Value& item : argument.items())
        texts.push_back(item.toText());
    return fmt::format("{}", fmt::join(texts, ","));
}

} // namespace

std::string StringUtils::fill(std::string_view text, std::initializer_list<Value> args) {
    // A lone list spreads its items over {0}, {1} and so on; a list beside other arguments is
    // joined with commas in its one place.
    const bool isLoneList = args.size() == 1 && args.begin()->isList();
    std::string filled(text);
    int index = 0;
    for (const Value& argument : isLoneList ? args.begin()->items() : std::vector(args))
        filled = replaceAll(filled, fmt::format("{{{}}}", index++), argumentText(argument));
    return filled;
}

std::string StringUtils::currencyFormat(double value, std::string_view symbol, int mode, int fraction) {
    const Unit unit = unitFor(value, mode);
    std::string digits = digitsOf(value / unit.size, fraction);
    if (mode & CURRENCY_USE_COMMA)
        digits = withThousands(digits);
    return fmt::format("{}{}{}{}", signOf(value, mode), symbol, digits, unit.suffix);
}

std::string StringUtils::percentFormat(double value, std::string_view symbol, int mode, int fraction) {
    return fmt::format("{}{}{}", signOf(value, mode), digitsOf(value, fraction), symbol);
}

std::string StringUtils::replaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result;
    // An empty part would match forever, so it skips the loop. The search goes on behind each
    // match, so a replacement that contains the part is not replaced again.
    for (std::size_t found; !part.empty() && (found = text.find(part)) != text.npos;) {
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + part.size());
    }
    return result.append(text);
}

std::string StringUtils::without(std::string text, std::string_view characters) {
    std::erase_if(text, [&](char each) { return characters.find(each) != characters.npos; });
    return text;
}

std::string StringUtils::toUpperCase(std::string text) {
    for (char& each : text) {
        // Only ASCII letters change; other bytes, such as those of UTF-8 sequences, stay.
        if (each >= 'a' && each <= 'z')
            each += 'A' - 'a';
    }
    return text;
}

} // namespace vq
