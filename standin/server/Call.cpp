/*
 * Gives request handlers their view of the game, passing the caller's account and the request's
 * time on to the game's stores. Players come from two sources, the cast and the saved accounts,
 * and lookups by id try the cast before the store.
 */
#include "standin/server/Call.h"

#include "standin/server/rules/CastPlay.h"

namespace vq::standin {

void Call::changeCoins(int64_t amount, CoinReason reason) {
    game.accounts.changeCoins(account, amount, reason, now);
}

void Call::addXp(int64_t xp) {
    game.accounts.addXp(account, xp, now);
}

Account Call::namedAccount() const {
    const int id = arguments.integerOr("id", account.id);
    // Answers with this call's own copy, which may hold changes that are not saved yet.
    if (id == account.id)
        return account;
    if (const Person* person = findCastPlayer(id))
        return castAccount(*person, game.options.seed);
    if (const auto other = game.accounts.find(id, now))
        return *other;
    throw Refusal(PROCESSING_FAILED, "There is no such player.");
}

std::vector<Position> Call::positionsOf(const Account& owner) const {
    if (const Person* person = findCastPlayer(owner.id))
        return castPositions(*person, game.prices, game.options.seed, now);
    return game.positions.of(owner.id, now);
}

int64_t Call::positionsValueOf(const Account& owner) const {
    return totalValue(positionsOf(owner), game.prices, now);
}

const Instrument& Call::instrument(int id) const {
    const Instrument* found = findInstrument(id);
    if (!found)
        throw Refusal(PROCESSING_FAILED, "There is no such instrument.");
    return *found;
}

void Call::refuseAsDone(int code, const std::string& message) const {
    // Noted before the throw, so that Controls::repeatedWork can still report it after the request
    // has failed.
    game.repeatedWork.push_back("account " + std::to_string(account.id) + ": " + message);
    throw Refusal(code, message);
}

} // namespace vq::standin
