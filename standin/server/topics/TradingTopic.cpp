/*
 * Buys and sells ordinary positions. A purchase is first read and checked against the player's
 * level by readOrder, then checked against holdings and market hours, and only then paid for and
 * opened. A sale pays out, marks the position as sold and tells the sale observers. The sold marks
 * let a repeated sale be told apart from one of a position that was never held.
 */
#include "standin/content/Levels.h"
#include "standin/server/topics/Bids.h"
#include "standin/server/topics/Rows.h"
#include "standin/server/topics/Topics.h"

namespace vq::standin {
namespace {

// Reads and checks the order without changing the account, so a refusal here leaves nothing to
// undo.
Position readOrder(const Call& call) {
    const Level level = levelNumber(call.account.level);
    Position position{.accountId = call.account.id, .instrumentId = call.instrument(call.arguments.integer("toId")).id};
    position.direction = readDirection(call);
    position.bid = readBid(call);
    position.powerPlay = call.arguments.integer("leverage");
    // Category 0 holds the instruments that exist for side games alone.
    if (position.instrument().categoryId == 0)
        throw Refusal(PROCESSING_FAILED, "This instrument is only for side games.");
    // Both limits are inclusive: with a range of 1 to 5, a power play of 5 passes and 6 is
    // refused.
    if (position.powerPlay < level.minPowerPlay || position.powerPlay > level.maxPowerPlay)
        throw Refusal(PROCESSING_FAILED, "That power play is outside the limits of your level.");
    if (position.direction == DOWN && !level.allowsDown)
        throw Refusal(PROCESSING_FAILED, "Your level cannot buy down yet.");
    return position;
}

// A category's lock is the lobby's business: links and settings may open a board above the player's level.
Json buy(Call& call) {
    Position position = readOrder(call);
    // The search ignores the game type, so a side game's position on this instrument blocks the
    // purchase too.
    if (call.game.positions.find(call.account.id, position.instrumentId, call.now))
        throw Refusal(PROCESSING_FAILED, "You already hold this position.");
    call.game.hours.requireOpen(position.instrument(), call.now);
    // Coins are asked for first, yet the power play must be used before a level-up can refill it.
    if (position.bid <= call.account.coins)
        call.account.usePowerPlay(position.powerPlay, call.now);
    chargeBid(call, position.bid);
    call.game.positions.open(position, call.now);
    // Buying again ends the earlier sale's mark, which would otherwise describe a position that is
    // held once more.
    call.game.soldPositions.erase({call.account.id, position.instrumentId});
    return positionRow(call, position);
}

Json sell(Call& call) {
    const int instrumentId = call.arguments.integer("toId");
    const auto position = call.game.positions.find(call.account.id, instrumentId, call.now);
    // This check must come before the general refusal below, which would give a repeated sale the
    // same answer as a position never held.
    if (!position && call.game.soldPositions.contains({call.account.id, instrumentId}))
        call.refuseAsDone(PROCESSING_FAILED, "This position has already been sold.");
    // Bonus and side game positions cannot be sold here; they are closed by collecting their game.
    if (!position || position->gameType != ORDINARY_GAME)
        throw Refusal(PROCESSING_FAILED, "You do not hold this position.");
    const int64_t payout = payOut(call, *position);
    call.game.soldPositions.insert({call.account.id, instrumentId});
    // Observers run after the payout and the sold mark, so they see a finished sale and receive
    // the amount that was paid.
    for (const SaleObserver& observer : call.game.saleObservers)
        observer(call, *position, payout);
    return positionRow(call, *position);
}

} // namespace

void addTradingTopic(Game& game) {
    game.handlers[BUY] = buy;
    game.handlers[SELL] = sell;
}

} // namespace vq::standin
