/*
 * Makes up a ticker of trades and a ranking of the busiest and most moved instruments. Nothing is
 * stored: the dice are seeded with the game's seed and a stretch of time, so that repeated
 * requests within that stretch agree. Both handlers first narrow the instruments by the caller's
 * filter and answer an empty list when none is left.
 */
#include "standin/content/Cast.h"
#include "standin/content/Levels.h"
#include "standin/server/rules/Dice.h"
#include "standin/server/rules/Time.h"
#include "standin/server/topics/Rows.h"
#include "standin/server/topics/Topics.h"
#include <algorithm>

namespace vq::standin {
namespace {

enum FilterType { EVERYTHING = 0, ONE_WORLD = 1, ONE_CATEGORY = 2 };
enum TradeUpdate { BOUGHT_UP = 1, BOUGHT_DOWN = 2, SOLD_AT_A_GAIN = 3, SOLD_AT_A_LOSS = 4 };
enum Metric { MOST_ACTIVE = 1, MOST_INVESTED = 2, MOST_PROFITABLE = 3, MOST_LOSING = 4 };

constexpr int64_t TIME_BETWEEN_TRADES = 20 * SECOND;
constexpr int FEED_LENGTH = 6;
/// By "intervalType".
constexpr int64_t INTERVALS[] = {DAY, 10 * MINUTE, HOUR, 12 * HOUR};

/// The instruments that the filter lets through. A ticker item links to a trading board, so side games are left out.
std::vector<const Instrument*> filteredInstruments(const Call& call, const char* filterKey) {
    const int filter = call.arguments.integerOr(filterKey, EVERYTHING);
    // "criteria" is read only when a filter is set, so a request for everything may leave it out.
    // A filter code outside the enum matches no instrument.
    const int id = filter == EVERYTHING ? 0 : call.arguments.integer("criteria");
    std::vector<const Instrument*> found;
    for (const Instrument& instrument : instruments()) {
        const bool passes = filter == EVERYTHING || (filter == ONE_WORLD && instrument.worldId == id) ||
                            (filter == ONE_CATEGORY && instrument.categoryId == id);
        if (passes && instrument.categoryId != 0)
            found.push_back(&instrument);
    }
    return found;
}

// The slot numbers the 20-second periods since 1970 and is all that tells one row from the next.
// The order of the draws matters too: moving one changes the values drawn after it.
Json tradeRow(const Call& call, const std::vector<const Instrument*>& choice, int64_t slot) {
    Dice dice({call.game.options.seed, static_cast<uint64_t>(slot)});
    const Person* trader = &dice.pick(cast());
    // Ends only if somebody in the cast plays.
    while (!trader->plays())
        trader = &dice.pick(cast());
    const Instrument& instrument = *dice.pick(choice);
    const int64_t update = dice.between(BOUGHT_UP, SOLD_AT_A_LOSS);
    // Drawn in hundreds: with a maximum bid of 2500 the upper end is 25, which makes 2500 coins.
    // The maximum must be at least 100 for the range to hold anything.
    const int64_t bid = dice.between(1, levelNumber(trader->level).maxBid / 100) * 100;
    return {
        {"entityType", FEED_ENTITY},
        {"timestamp", slot * TIME_BETWEEN_TRADES / SECOND},
        {"intId", std::to_string(trader->accountId)},
        {"tradeUpdateType", update},
        {"toId", instrument.id},
        {"amount", update < SOLD_AT_A_GAIN ? bid : bid * dice.between(3, 40) / 100},
        {"worldId", instrument.worldId},
        {"categoryId", instrument.categoryId},
    };
}

Json gameFeed(Call& call) {
    const auto choice = filteredInstruments(call, "filter_type");
    Json rows = Json::array();
    // Newest first. When a new slot begins, the rows move down by one and the oldest drops out.
    for (int ago = 0; ago < FEED_LENGTH && !choice.empty(); ++ago)
        rows.push_back(tradeRow(call, choice, call.now / TIME_BETWEEN_TRADES - ago));
    return rows;
}

/// The best and the worst follow the prices; how busy an instrument was is made up.
Json aggregatedFeed(Call& call) {
    const auto choice = filteredInstruments(call, "filterType");
    // A negative number becomes a huge one here, so the single comparison below refuses it as
    // well.
    const auto intervalType = static_cast<size_t>(call.arguments.integerOr("intervalType", 0));
    if (intervalType >= std::size(INTERVALS))
        throw Refusal(PROCESSING_FAILED, "There is no such interval.");
    Json rows = Json::array();
    if (choice.empty())
        return rows;

    const int64_t interval = INTERVALS[intervalType];
    const auto change = [&](const Instrument* instrument) {
        const Prices& prices = call.game.prices;
        return percentChange(prices.at(*instrument, call.now - interval), prices.at(*instrument, call.now));
    };
    // The iterators are dereferenced further down, which is why an empty choice has to return
    // earlier. With one instrument, best and worst are the same.
    const auto [worst, best] = std::minmax_element(
        choice.begin(), choice.end(), [&](const Instrument* a, const Instrument* b) { return change(a) < change(b); });
    // The number of the current interval is part of the seed, so the invented figures hold until
    // the next interval begins.
    Dice dice({call.game.options.seed, intervalType, static_cast<uint64_t>(call.now / interval)});
    const auto add = [&](Metric metric, const Instrument* instrument, int64_t amountPerMinute) {
        // The rate is scaled to the interval: 3 a minute makes 30 in ten minutes and 180 in an
        // hour.
        rows.push_back({{"metric", metric}, {"toId", instrument->id}, {"amount", amountPerMinute * interval / MINUTE}});
    };
    add(MOST_ACTIVE, dice.pick(choice), 3);
    add(MOST_INVESTED, dice.pick(choice), 2400);
    add(MOST_PROFITABLE, *best, dice.between(100, 400));
    add(MOST_LOSING, *worst, dice.between(100, 400));
    return rows;
}

} // namespace

void addFeedTopic(Game& game) {
    game.handlers[GAME_FEED] = gameFeed;
    game.handlers[AGGREGATED_FEED] = aggregatedFeed;
}

} // namespace vq::standin
