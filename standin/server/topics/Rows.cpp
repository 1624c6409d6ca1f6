/*
 * Builds the quote and position rows that several topics share. Both take their price at the
 * call's moment, so all figures within a row belong together.
 */
#include "standin/server/topics/Rows.h"

#include "standin/server/rules/Time.h"

namespace vq::standin {

Json quoteRow(const Call& call, const Instrument& instrument) {
    const double price = call.game.prices.at(instrument, call.now);
    return {
        {"entityType", QUOTE_ENTITY},
        {"id", instrument.id},
        {"categoryId", instrument.categoryId},
        {"price", rounded(price)},
        {"dailyChange", rounded(percentChange(call.game.prices.opening(instrument, call.now), price))},
    };
}

// Change, value and profit all derive from the one price above them. Profit is the value less the
// bid: a bid of 100 now worth 130 shows 30, and one worth 80 shows -20.
Json positionRow(const Call& call, const Position& position) {
    const double price = position.priceAt(call.game.prices, call.now);
    const int64_t value = position.valueAt(price);
    Json row = {
        {"entityType", POSITION_ENTITY},
        {"id", position.id},
        {"toId", position.instrumentId},
        {"categoryId", position.instrument().categoryId},
        {"gameType", position.gameType},
        {"state", position.state},
        {"buyTypeId", position.direction},
        {"investment", position.bid},
        {"leverage", position.powerPlay},
        {"buyDateTime", position.boughtAt},
        {"change", rounded(position.changeAt(price))},
        {"profit", value - position.bid},
        {"value", value},
    };
    // The keys below exist only for a position of a known side game; other rows lack them
    // altogether.
    if (const SideGame* game = findSideGame(position.sideGameId)) {
        row["sideGameId"] = game->id;
        row["sideGameType"] = game->type;
        row["interval"] = game->seconds;
        row["timeLeft"] = secondsUntil(position.endsAt(), call.now);
        row["isMaster"] = position.isMaster;
        // False covers a game that is still running as well as a lost one, so the state is needed
        // to tell them apart.
        row["win"] = position.state == WON;
    }
    return row;
}

} // namespace vq::standin
