/*
 * Sends prices and market hours: current quotes, a chart of the day's change, and the open or
 * closed state of exchanges and locations. Everything is worked out at the call's own moment from
 * the game's prices and hours, and nothing is stored.
 */
#include "standin/server/rules/Time.h"
#include "standin/server/topics/Rows.h"
#include "standin/server/topics/Topics.h"
#include <fmt/format.h>

namespace vq::standin {
namespace {

// One point a minute, so the chart covers about twelve hours.
constexpr int SERIES_MINUTES = 720;

Json quotes(Call& call) {
    Json rows = Json::array();
    // Rows follow the order of the requested ids, and an id given twice gets two rows.
    for (const int id : call.arguments.integers("ids"))
        rows.push_back(quoteRow(call, call.instrument(id)));
    return rows;
}

/// The day's change at each of the last whole minutes, oldest first, and lastly now.
Json daySeries(Call& call) {
    const Instrument& instrument = call.instrument(call.arguments.integer("id"));
    const Prices& prices = call.game.prices;
    const double opening = prices.opening(instrument, call.now);
    // Integer division drops the part of the minute that has passed: with a MINUTE of 60, a time
    // of 125 becomes 120.
    const int64_t thisMinute = call.now / MINUTE * MINUTE;
    std::string series;
    // Counts down from 719 to 0, which gives 720 values. The last one uses the live price in place
    // of a whole minute's and takes no comma, so the series does not end in a separator.
    for (int ago = SERIES_MINUTES - 1; ago >= 0; --ago) {
        const double price =
            ago == 0 ? prices.at(instrument, call.now) : prices.trend(instrument, thisMinute - ago * MINUTE);
        series += fmt::format("{:.2f}{}", percentChange(opening, price), ago == 0 ? "" : ",");
    }
    return {{"id", instrument.id}, {"series", series}};
}

Json exchangeStates(Call& call) {
    Json rows = Json::array();
    for (const Market& market : markets()) {
        const MarketState state = call.game.hours.stateOf(market, call.now);
        rows.push_back({
            {"entityType", EXCHANGE_ENTITY},
            {"id", market.exchangeId},
            {"status", int{state.isOpen}},
            {"nextStatus", state.secondsToChange},
        });
    }
    return rows;
}

Json locationStates(Call& call) {
    Json byId = Json::object();
    for (const Market& market : markets()) {
        const MarketState state = call.game.hours.stateOf(market, call.now);
        // JSON object keys must be strings, so the market's id is the key as text and is repeated
        // inside as a number.
        byId[std::to_string(market.id)] = {
            {"id", market.id},
            {"status", int{state.isOpen}},
            {"nextStatus", state.secondsToChange},
            {"weekendMode", call.game.hours.isWeekend(call.now)},
        };
    }
    return byId;
}

} // namespace

void addQuoteTopic(Game& game) {
    game.handlers[QUOTES] = quotes;
    game.handlers[DAY_SERIES] = daySeries;
    game.handlers[EXCHANGE_STATES] = exchangeStates;
    game.handlers[LOCATION_STATES] = locationStates;
}

} // namespace vq::standin
