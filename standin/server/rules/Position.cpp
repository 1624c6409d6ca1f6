/*
 * Turns a price into the worth of a position: `priceAt` chooses the price, `changeAt` makes it a
 * percentage and `valueAt` makes that coins.
 */
#include "standin/server/rules/Position.h"

#include "standin/server/rules/Prices.h"
#include "standin/server/rules/Time.h"

#include <algorithm>
#include <cmath>

namespace vq::standin {
namespace {

/// An ordinary position that has lost this many percent is bombed, and keeps the rest.
constexpr double BOMB_CHANGE = -75;

} // namespace

const Instrument& Position::instrument() const {
    return *findInstrument(instrumentId);
}

int64_t Position::endsAt() const {
    return boughtAt + findSideGame(sideGameId)->seconds * SECOND;
}

double Position::priceAt(const Prices& prices, int64_t time) const {
    return state == RUNNING ? prices.at(instrument(), time) : endPrice;
}

double Position::changeAt(double price) const {
    const double move = percentChange(buyPrice, price);
    if (gameType != ORDINARY_GAME)
        return move;
    // A 2 percent fall with a power play of 300 gives +6 to DOWN and -6 to UP. The floor caps the
    // loss, so a bombed bid of 1000 still pays 250.
    return std::max(BOMB_CHANGE, (direction == UP ? move : -move) * powerPlay / 100);
}

int64_t Position::valueAt(double price) const {
    // Stays 1 while a side game runs, which is then worth its bid. A win adds `returnWin` to the
    // bid, whereas after a loss `returnLose` is the whole share paid.
    double share = 1;
    if (gameType == ORDINARY_GAME)
        share = 1 + changeAt(price) / 100;
    else if (state == WON)
        share = 1 + findSideGame(sideGameId)->returnWin;
    else if (state == LOST)
        share = findSideGame(sideGameId)->returnLose;
    return std::llround(static_cast<double>(bid) * share);
}

bool Position::isBombedAt(double price) const {
    return changeAt(price) <= BOMB_CHANGE;
}

int64_t totalValue(const std::vector<Position>& positions, const Prices& prices, int64_t time) {
    int64_t total = 0;
    for (const Position& position : positions) {
        if (position.isMaster)
            total += position.valueAt(position.priceAt(prices, time));
    }
    return total;
}

} // namespace vq::standin
