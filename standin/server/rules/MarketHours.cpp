/*
 * Tells whether a market is open from its daily closing hour and the length of its closure, unless
 * a forced state overrides them.
 */
#include "standin/server/rules/MarketHours.h"

#include "standin/server/rules/Refusal.h"
#include "standin/server/rules/Time.h"

namespace vq::standin {
namespace {

constexpr int SUNDAY = 6;
constexpr int64_t FORCED_STATE_SECONDS = 3 * HOUR / SECOND;

} // namespace

MarketState MarketHours::stateOf(const Market& market, int64_t now) const {
    if (const auto forced = m_forced.find(market.id); forced != m_forced.end())
        return {forced->second, FORCED_STATE_SECONDS};
    if (market.closedHours == 0)
        return {true, DAY / SECOND};
    // Adding DAY keeps the remainder from going negative before the closing hour. With closing at
    // 22 for 8 hours, 3 o'clock gives (3 + 24 - 22) % 24 = 5, which is less than 8: closed for 3
    // more hours.
    const int64_t sinceClosing = (now + DAY - market.closingHour * HOUR) % DAY;
    const int64_t closedFor = market.closedHours * HOUR;
    const bool isOpen = sinceClosing >= closedFor;
    return {isOpen, secondsUntil(isOpen ? DAY : closedFor, sinceClosing)};
}

void MarketHours::requireOpen(const Instrument& instrument, int64_t now) const {
    if (!stateOf(*findMarket(instrument.marketId), now).isOpen)
        throw Refusal(MARKET_CLOSED, "This market is closed.");
}

bool MarketHours::isWeekend(int64_t now) const {
    return m_forcedWeekend.value_or(weekdayOf(now) == SUNDAY);
}

} // namespace vq::standin
