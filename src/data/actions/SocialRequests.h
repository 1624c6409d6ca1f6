#pragma once

#include "core/protocol/SrvBaseAction.h"

#include <string>
#include <vector>

namespace vq {

// The leaderboards and the report of what the player did on the social network.

/// A negative context type or id is sent as null, and so is an empty list of recipients.
class SrvActionReportSocialActivity : public SrvBaseAction {
public:
    static constexpr int ACTIVITY_TYPE_SHARE = 1;
    static constexpr int ACTIVITY_TYPE_INVITE = 2;
    static constexpr int ACTIVITY_TYPE_LIKE = 3;

    static constexpr int CONTEXT_TYPE_LEVEL_UP = 1;
    static constexpr int CONTEXT_TYPE_MISSION_COMPLETED = 2;
    static constexpr int CONTEXT_TYPE_PLAYER_PORTFOLIO = 3;
    static constexpr int CONTEXT_TYPE_FRIEND_PORTFOLIO = 4;
    static constexpr int CONTEXT_TYPE_UPDATES_SINCE_LAST_LOGIN = 5;

    explicit SrvActionReportSocialActivity(int activityType, int contextType = -1, int contextId = -1,
                                           const std::string& messageText = "",
                                           const std::vector<std::string>& recipients = {},
                                           const Callback& success = {}, const ErrorCallback& error = {},
                                           Lazy lazy = Lazy::No);
};

/// A leaderboard, by one of the four REQUEST_TYPE_GET_LEADERBOARD_POPUP types, without its anonymous players. Rows
/// hold "accountId", "extId", "level", "currentXp", "xpAccumulated", "totalAssets" and "place".
class SrvGetLeaderBoardPopupData : public SrvBaseAction {
public:
    explicit SrvGetLeaderBoardPopupData(int requestType, const Callback& success = {}, const ErrorCallback& error = {},
                                        Lazy lazy = Lazy::No);

protected:
    Value processDataOrNull(const Value& data) override;
};

/// The friends who play: rows of "accountId", "extId", "level", "currentXp" and "totalAssets".
class SrvGetLeaderBoardFrieds : public SrvBaseAction {
public:
    explicit SrvGetLeaderBoardFrieds(const Callback& success = {}, const ErrorCallback& error = {},
                                     Lazy lazy = Lazy::No);
};

} // namespace vq
