#pragma once

#include "runtime/base/Callback.h"

namespace vq {

/// Looks up the players of the weekly leaderboard. The first of them become the setting "randomUsers", the faces that
/// the trading boards show, and the best one of the social network is handed to the caller.
class LeaderboardPlayers : public Object {
public:
    /// The callback gets a user row: "first_name", "pic_square".
    explicit LeaderboardPlayers(const Callback& leaderFound) : m_leaderFound(leaderFound) {}

protected:
    void start() override;

private:
    void handleLeaderboard(const Value& rows);
    void lookUpLeader(const Value& rows);
    void handleAccount(const Value& account);
    void handleError(const Error& error);

    Callback m_leaderFound;
};

} // namespace vq
