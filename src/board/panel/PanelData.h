#pragma once

#include <string>
#include <vector>

namespace vq {

// What a board tells its panels. Coins may have fractions, power play is a whole multiple, times are seconds.

/// The part of a level that shapes a form, so that a change of it builds the form anew.
struct FormSwitches {
    bool isBuyUp = false;
    bool isBuyDown = false;
    /// A slider in place of three presets.
    bool showBidSelector = false;
    bool showLeverageSelector = false;
    /// The limit of speed trading, or the length of a side game; 0 for none.
    int time = 0;

    bool operator==(const FormSwitches&) const = default;
};

struct LevelSwitches {
    /// The last graph tab that is open.
    int showGraph = 0;
    bool showPrice = false;
    FormSwitches form = {};
};

struct BuyRanges {
    double minBid = 0;
    double maxBid = 0;
    double selectedBid = 0;
    int minLeverage = 0;
    int maxLeverage = 0;
    int selectedLeverage = 0;
};

/// How a position was bought.
struct BidData {
    double bid = 0;
    int leverage = 0;
    bool buyUp = true;
};

/// The figures of one refresh.
struct TradeStatus {
    static constexpr int KEEP_BADGE = -1;

    double value = 0;
    double profit = 0;
    /// Percent: the position's, or the day's while none is held.
    double change = 0;
    /// The change that fills the meter.
    double categoryMaxValue = 0;
    /// The forms of the price label, fullest first.
    std::vector<std::string> priceLabel = {};
    int gainerStatus = KEEP_BADGE;
    /// The strength of the sell form's banner, 0 to 3.
    int status = 0;
};

} // namespace vq
