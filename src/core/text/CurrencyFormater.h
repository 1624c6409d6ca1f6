#pragma once

#include <string>
#include <string_view>

namespace vq {

enum class UseKilo { No, Yes };

/// The plainer money text of the toolbar, the portfolios and the leaderboards.
class CurrencyFormater {
public:
    CurrencyFormater() = delete;

    /// "-$5,000.25", "1.5K". The number keeps its own decimals, but never the noise of binary fractions.
    static std::string format(double number, std::string_view currencySign = "", UseKilo useKilo = UseKilo::No);
    /// The number less what lies beyond the 15 digits that a double holds exactly, which is binary noise.
    static double withoutNoise(double number);
    /// Adds two sums of money, rounded to the cents that went in: 5,000 and 353.85 make 5,353.85, not
    /// 5,353.849999999999.
    static double sum(double first, double second);
};

} // namespace vq
