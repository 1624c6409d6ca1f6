#pragma once

#include "standin/server/Arguments.h"
#include "standin/server/Game.h"
#include "standin/server/RequestType.h"

#include <nlohmann/json.hpp>

namespace vq::standin {

/// One request as its handler sees it.
struct Call {
    Game& game;
    int64_t now;
    Arguments arguments;
    const std::string& token;
    /// The caller, saved when the handler returns. A login starts with none and puts its own here.
    Account account;

    /// Credits or charges the caller. Refuses with `NOT_ENOUGH_COINS` rather than go below 0.
    void changeCoins(int64_t amount, CoinReason reason);
    /// Adds experience, and gives the reward of every level that it reaches.
    void addXp(int64_t xp);

    /// The account that the argument "id" names, which may be one of the cast; without one, the caller's.
    Account namedAccount() const;
    std::vector<Position> positionsOf(const Account& owner) const;
    /// What the owner's positions are worth now, in coins.
    int64_t positionsValueOf(const Account& owner) const;
    /// Refuses an unknown id.
    const Instrument& instrument(int id) const;
    /// Refuses work that has been done already, and notes it for the tests.
    [[noreturn]] void refuseAsDone(int code, const std::string& message) const;
};

/// The reply of a request that has nothing to tell.
inline Json done() {
    return Json::object();
}

} // namespace vq::standin
