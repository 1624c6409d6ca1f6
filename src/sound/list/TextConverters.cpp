/*
 * Turns text from XML into flags, numbers or null, with trimming as a help for numbers.
 */
#include "sound/list/TextConverters.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace vq {

bool toBoolean(std::string_view text) {
    // Stricter about case than toNative: "TRUE" is false here but a true flag there.
    return text == "true" || text == "1" || text == "yes";
}

Value toNative(std::string_view text) {
    std::string lower(text);
    // Going through unsigned char matters, as std::tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char each) { return std::tolower(each); });
    if (lower == "true" || lower == "false")
        return lower == "true";
    if (lower == "null" || lower == "nan" || lower == "undefined" || lower == "infinity")
        return {};
    const double number = toNumber(lower);
    // The spelling "nan" was handled above, so NaN here means that the text is no number. The
    // original then goes back with its case and blanks intact.
    return std::isnan(number) ? Value(text) : Value(number);
}

double toNumber(std::string_view text) {
    return textToNumber(trim(text));
}

std::string trim(std::string_view text) {
    constexpr std::string_view WHITESPACE = " \t\n\r\v\f";
    const size_t first = text.find_first_not_of(WHITESPACE);
    if (first == std::string_view::npos)
        return "";
    // For "  ab ", first is 2 and the last position is 3, which gives a length of 2.
    return std::string(text.substr(first, text.find_last_not_of(WHITESPACE) - first + 1));
}

} // namespace vq
