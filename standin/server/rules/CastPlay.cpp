/*
 * Works out the accounts, positions and records of the cast from keyed throws of `Dice`, so equal
 * arguments give equal results. The third key separates the uses: 0 for the account, the day for
 * positions and the negated day for records. Within a function the throws form one sequence, so
 * adding, dropping or moving one changes the figures after it.
 */
#include "standin/server/rules/CastPlay.h"

#include "standin/content/Levels.h"
#include "standin/server/rules/Dice.h"
#include "standin/server/rules/Prices.h"
#include "standin/server/rules/Time.h"

#include <algorithm>

namespace vq::standin {
namespace {

constexpr int64_t FEWEST_POSITIONS = 3;
// There must be at least this many long-term instruments: each position takes one off the list,
// and `Dice::pick` divides by the number left.
constexpr int64_t MOST_POSITIONS = 9;

Dice diceOf(const Person& person, uint64_t seed, int64_t day) {
    return {seed, static_cast<uint64_t>(person.accountId), static_cast<uint64_t>(day)};
}

std::vector<int> longTermInstrumentIds() {
    std::vector<int> ids;
    for (const Instrument& instrument : instruments()) {
        if (instrument.worldId == LONG_WORLD)
            ids.push_back(instrument.id);
    }
    return ids;
}

} // namespace

Account castAccount(const Person& person, uint64_t seed) {
    Dice dice = diceOf(person, seed, 0);
    const Level level = levelNumber(person.level);
    return {
        .id = person.accountId,
        .kind = SOCIAL_ACCOUNT,
        .externalId = person.socialId,
        .coins = dice.between(600, 1100) * person.level + 90 * person.level * person.level,
        .xp = dice.between(startXpOf(level.number), level.endXp - 1),
        .level = level.number,
        .powerPlay = level.powerPlayCapacity,
    };
}

std::vector<Position> castPositions(const Person& person, const Prices& prices, uint64_t seed, int64_t now) {
    Dice dice = diceOf(person, seed, dayOf(now));
    const Level level = levelNumber(person.level);
    std::vector<int> unheld = longTermInstrumentIds();
    std::vector<Position> positions(dice.between(FEWEST_POSITIONS, MOST_POSITIONS));
    for (Position& position : positions) {
        position.accountId = person.accountId;
        position.instrumentId = dice.pick(unheld);
        std::erase(unheld, int{position.instrumentId});
        position.id = position.instrumentId;
        position.direction = dice.fraction() < 0.7 ? UP : DOWN;
        position.bid = dice.between(1, level.maxBid / 100) * 100;
        position.powerPlay = static_cast<int>(dice.between(1, 3)) * 100;
        // Counting back from midnight, not from `now`, keeps the purchase and its price the same
        // all day.
        position.boughtAt = startOfDay(now) - dice.between(MINUTE, DAY);
        position.buyPrice = prices.at(position.instrument(), position.boughtAt);
    }
    return positions;
}

Record castRecordBetween(const Person& person, uint64_t seed, int64_t from, int64_t until) {
    const int64_t maxBid = levelNumber(person.level).maxBid;
    Record record;
    for (int64_t start = startOfDay(from); start < until; start += DAY) {
        Dice dice = diceOf(person, seed, -dayOf(start));
        // The part of this day that lies within the range. From noon to the next noon, both days
        // count half: a day's throw of 100 experience adds 1 + 50. The throws themselves do not
        // depend on the range.
        const int64_t played = std::min(start + DAY, until) - std::max(start, from);
        const int64_t invested = dice.between(1, 6) * maxBid * played / DAY;
        record.xp += 1 + dice.between(20, 150 + 30 * person.level) * played / DAY;
        record.invested += invested;
        record.profit += invested * dice.between(-14, 20) / 100;
    }
    return record;
}

} // namespace vq::standin
