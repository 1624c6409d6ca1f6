#pragma once

#include "runtime/base/Value.h"

namespace vq {

/// Placeholders, and money and percentage texts.
class StringUtils {
public:
    StringUtils() = delete;

    // Mode bits. Without the first, a negative value has no sign at all.
    static constexpr int CURRENCY_SIGN_MINUS = 1;
    static constexpr int CURRENCY_SIGN_PLUS = 2;
    static constexpr int CURRENCY_USE_COMMA = 4;
    static constexpr int CURRENCY_USE_KILO = 8;
    static constexpr int CURRENCY_USE_MEGA = 16;
    static constexpr int CURRENCY_USE_BILLION = 32;

    /// As a `fraction`: as many decimals as the number has.
    static constexpr int ALL_DECIMALS = -1;

    /// Fills "{0}", "{1}" and so on, one after the other. A lone list stands for its items; null is written "[NULL]".
    template <class... Args>
    static std::string substitute(std::string_view text, const Args&... args) {
        return fill(text, {Value(args)...});
    }

    /// Sign, symbol, digits and unit: "-$1,000.5", "$2K".
    static std::string currencyFormat(double value, std::string_view symbol = "$",
                                      int mode = CURRENCY_SIGN_MINUS | CURRENCY_USE_COMMA, int fraction = ALL_DECIMALS);
    /// Sign, digits and symbol: "+5.0%".
    static std::string percentFormat(double value, std::string_view symbol = "%", int mode = CURRENCY_SIGN_MINUS,
                                     int fraction = ALL_DECIMALS);

    static std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement);
    /// The text less every one of these ASCII characters.
    static std::string without(std::string text, std::string_view characters);
    /// Changes ASCII letters only.
    static std::string toUpperCase(std::string text);

private:
    static std::string fill(std::string_view text, std::initializer_list<Value> args);
};

} // namespace vq
