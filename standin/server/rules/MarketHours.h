#pragma once

#include "standin/content/World.h"

#include <cstdint>
#include <map>
#include <optional>

namespace vq::standin {

struct MarketState {
    bool isOpen;
    int64_t secondsToChange; ///< At least 1.
};

/// When each market takes new positions. Prices move, and positions can be sold, at any hour.
class MarketHours {
public:
    MarketState stateOf(const Market& market, int64_t now) const;
    /// Refuses with `MARKET_CLOSED`.
    void requireOpen(const Instrument& instrument, int64_t now) const;
    /// On Sundays the client marks its categories with the weekend badge. Trading goes on.
    bool isWeekend(int64_t now) const;

    /// For tests.
    void force(int marketId, bool open) { m_forced[marketId] = open; }
    void forceWeekend(bool weekend) { m_forcedWeekend = weekend; }

private:
    std::map<int, bool> m_forced;
    std::optional<bool> m_forcedWeekend;
};

} // namespace vq::standin
