#pragma once

#include <string>
#include <string_view>

namespace vq {

enum class UseKilo { No, Yes };

/// The plainer money text of the toolbar, the portfolios and the leaderboards.
class CurrencyFormater {
public:
    CurrencyFormater() = delete;

    /// "-$5,000.25", "1.5K". The number keeps its own decimals.
    static std::string format(double number, std::string_view currencySign = "", UseKilo useKilo = UseKilo::No);
};

} // namespace vq
