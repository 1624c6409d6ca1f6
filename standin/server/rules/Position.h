#pragma once

#include <cstdint>
#include <vector>

namespace vq::standin {

class Prices;
struct Instrument;

/// The numbers of these three are the protocol's.
enum Direction { UP = 1, DOWN = 2 };
enum GameType { ORDINARY_GAME = 1, BONUS_GAME = 2, SIDE_GAME = 3 };
enum PositionState { RUNNING = 1, BOMBED = 2, WON = 4, LOST = 5 };

/// A bid on one instrument. A pair race is two of them, of which only the master holds the bid.
struct Position {
    int id = 0;
    int accountId = 0;
    int instrumentId = 0;
    GameType gameType = ORDINARY_GAME;
    int sideGameId = 0;
    bool isMaster = true;
    Direction direction = UP;
    int64_t bid = 0;
    int powerPlay = 100;
    PositionState state = RUNNING;
    int64_t boughtAt = 0;
    double buyPrice = 0;
    int64_t checkedAt = 0; ///< Up to here the price is known not to have bombed it.
    double endPrice = 0;   ///< The price that bombed it or decided its side game.

    const Instrument& instrument() const;
    /// When its side game is decided.
    int64_t endsAt() const;
    /// The price that counts for it at a time: the market's while it runs, and its last one afterwards.
    double priceAt(const Prices& prices, int64_t time) const;
    /// In percent. For an ordinary position this is its own gain, and for a side game the move of the price.
    double changeAt(double price) const;
    /// What it pays, in coins.
    int64_t valueAt(double price) const;
    bool isBombedAt(double price) const;
};

int64_t totalValue(const std::vector<Position>& positions, const Prices& prices, int64_t time);

} // namespace vq::standin
