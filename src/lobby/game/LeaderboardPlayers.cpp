/*
 * Asks for the weekly leaderboard and from its rows starts two lookups that run side by side: one
 * social user for the callback, and a game account for each of the first rows, collected in the
 * setting. An empty leaderboard ends the work with the setting left as it was.
 */
#include "lobby/game/LeaderboardPlayers.h"

#include "core/Logger.h"
#include "core/config/Config.h"
#include "core/protocol/Protocol.h"
#include "data/actions/SessionRequests.h"
#include "data/actions/SocialRequests.h"
#include "data/commands/SocialCommands.h"
#include "data/model/UserProfile.h"

namespace vq {

namespace {

constexpr const char* PLAYERS_SETTING = "randomUsers";
constexpr int MAX_PLAYERS = 15;

} // namespace

void LeaderboardPlayers::start() {
    make<SrvGetLeaderBoardPopupData>(REQUEST_TYPE_GET_LEADERBOARD_POPUP_WEEKLY_DATA,
                                     Callback{this, &LeaderboardPlayers::handleLeaderboard},
                                     ErrorCallback{this, &LeaderboardPlayers::handleError});
}

void LeaderboardPlayers::handleLeaderboard(const Value& rows) {
    if (rows.size() == 0)
        return;
    lookUpLeader(rows);
    // The list is emptied before the accounts are asked for, since handleAccount() only appends to
    // it.
    Config::Instance().addValue(PLAYERS_SETTING, Value::list());
    // Of 40 rows the first 15 are asked about; of 6, all 6.
    for (int index = 0; index < std::min(rows.size(), MAX_PLAYERS); ++index) {
        make<SrvActionGetUserAccount>(rows[index]["accountId"].toText(),
                                      Callback{this, &LeaderboardPlayers::handleAccount},
                                      ErrorCallback{this, &LeaderboardPlayers::handleError});
    }
}

void LeaderboardPlayers::lookUpLeader(const Value& rows) {
    const Callback found{this, [this](const Value& users) {
                             if (users.size() > 0)
                                 m_leaderFound(users.items().front());
                         }};
    // Stops at the first row with a social id; if no row has one, the callback is not called.
    for (const Value& row : rows.items()) {
        if (const std::string id = row["extId"].toText(); isSocialId(id)) {
            make<FBActionGetFBUserData>(std::vector{id}, found);
            return;
        }
    }
}

void LeaderboardPlayers::handleAccount(const Value& account) {
    const auto profile = make<UserProfile>();
    profile->intId = account["id"].toText();
    profile->extId = account["extId"].toText();
    profile->profileImg = account["avatar"].toText();
    profile->firstName = account["firstname"].toText();
    profile->lastName = account["lastname"].toText();
    // Profiles stand in the order in which the answers arrive, which need not be that of the
    // leaderboard.
    Config::Instance().getValueFor(PLAYERS_SETTING).push(profile);
}

void LeaderboardPlayers::handleError(const Error& error) {
    Logger::error(error.message());
}

} // namespace vq
