/*
 * Checks the bid and direction in a request, and moves coins and experience when a position is
 * bought or closed. The two readers only read and refuse, while chargeBid and payOut change the
 * caller's account. In payOut the value is worked out before the position is closed, and the gain
 * over the bid decides the experience.
 */
#include "standin/server/topics/Bids.h"

#include "standin/content/Levels.h"

#include <algorithm>
#include <cmath>

namespace vq::standin {
namespace {

constexpr int64_t XP_PER_BID = 3;
constexpr int64_t BID_COINS_PER_XP = 250;
constexpr int64_t XP_PER_SALE = 5;
constexpr int64_t XP_PER_GAIN = 8;
constexpr int64_t GAIN_COINS_PER_XP = 50;
constexpr int64_t MOST_XP_FOR_GAIN = 100;

int64_t xpForSale(int64_t profit) {
    // A profit of 1000 gives 8 + 20 = 28 on top of the 5 for the sale. A loss or an even sale
    // leaves just the 5, and the cap keeps a sale at 105 or less.
    const int64_t forGain = profit > 0 ? XP_PER_GAIN + profit / GAIN_COINS_PER_XP : 0;
    return XP_PER_SALE + std::min(forGain, MOST_XP_FOR_GAIN);
}

} // namespace

int64_t readBid(const Call& call) {
    const Level level = levelNumber(call.account.level);
    const double bid = std::trunc(call.arguments.number("investment"));
    // Compared while still a double, because converting a number too large for int64_t is
    // undefined.
    if (bid < static_cast<double>(level.minBid) || bid > static_cast<double>(level.maxBid))
        throw Refusal(PROCESSING_FAILED, "That bid is outside the limits of your level.");
    return static_cast<int64_t>(bid);
}

Direction readDirection(const Call& call) {
    const int code = call.arguments.integer("buyTypeCode");
    if (code != UP && code != DOWN)
        throw Refusal(MALFORMED_REQUEST, "The direction must be up or down.");
    return static_cast<Direction>(code);
}

void chargeBid(Call& call, int64_t bid) {
    call.changeCoins(-bid, CoinReason::Bid);
    call.addXp(XP_PER_BID + bid / BID_COINS_PER_XP);
}

int64_t payOut(Call& call, const Position& position) {
    const int64_t payout = position.valueAt(position.priceAt(call.game.prices, call.now));
    call.game.positions.close(position);
    call.changeCoins(payout, CoinReason::Payout);
    call.game.accounts.recordSale(call.account.id, position.bid, payout, call.now);
    call.addXp(xpForSale(payout - position.bid));
    return payout;
}

} // namespace vq::standin
