/*
 * Builds the requests that report a social activity and that fetch the leaderboards, each
 * constructor handing its request type, payload and callbacks to `SrvBaseAction`. The report's
 * payload is assembled by the helpers at the top, while the leaderboards send none. Of the
 * replies, only that of the popup leaderboards is changed on its way to the caller.
 */
#include "data/actions/SocialRequests.h"

#include "core/config/Config.h"
#include "data/model/Records.h"

namespace vq {

namespace {

// Zero stays a number, so a context id of 0 is still sent as 0; -1, the default of both context
// arguments, becomes null.
Value nullIfNegative(int number) {
    return number < 0 ? Value() : Value(number);
}

Value activityData(int activityType, int contextType, int contextId, const std::string& messageText,
                   const std::vector<std::string>& recipients) {
    // The record holds all five keys whatever the arguments are: a value that does not apply is
    // null, not left out.
    return Value::record({{"activityType", activityType},
                          {"contextType", nullIfNegative(contextType)},
                          {"contextId", nullIfNegative(contextId)},
                          {"messageText", messageText},
                          {"recipients", recipients.empty() ? Value() : toList(recipients)}});
}

} // namespace

SrvActionReportSocialActivity::SrvActionReportSocialActivity(int activityType, int contextType, int contextId,
                                                             const std::string& messageText,
                                                             const std::vector<std::string>& recipients,
                                                             const Callback& success, const ErrorCallback& error,
                                                             Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_REPORT_SOCIAL_ACTIONS, REQUEST_CONTENT_TYPE_SINGLE,
                    activityData(activityType, contextType, contextId, messageText, recipients), success, error, 100,
                    lazy) {}

SrvGetLeaderBoardPopupData::SrvGetLeaderBoardPopupData(int requestType, const Callback& success,
                                                       const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(requestType, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 20, lazy) {}

// Rows are dropped by their "extAppId" alone, and "place" is not renumbered here, so the places
// that remain may have gaps.
Value SrvGetLeaderBoardPopupData::processDataOrNull(const Value& data) {
    return rowsWhere(data, [](const Value& row) { return row["extAppId"].looselyEquals(Config::APP_TYPE_SOCIAL); });
}

SrvGetLeaderBoardFrieds::SrvGetLeaderBoardFrieds(const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_LEADERBOARD_FRIENDS, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 20, lazy) {}

} // namespace vq
