/*
 * Builds the data of the social queries, dialogs and payment, and reacts to their answers. The
 * constructors turn their arguments into a record, the base's start hands the command to the
 * runner, and the answer comes back through deliverResult or deliverError. Commands that open a
 * dialog or a store turn the music down before they start and up again on an answer, good or bad.
 * What the answer holds also decides what analytics is told.
 */
#include "data/commands/SocialCommands.h"

#include "core/Logger.h"
#include "core/config/Config.h"
#include "core/stats/Report.h"
#include "core/stats/URecorderWrapper.h"
#include "data/Analytics.h"
#include "data/actions/SocialRequests.h"
#include "data/model/Records.h"
#include "runtime/base/Json.h"
#include "sound/SoundtrackManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace vq {

namespace {

constexpr const char* STANDARD_INVITATION = "Come play on Velquist!";

Value queryData(const std::string& query) {
    return Value::record({{"method", "fql.query"}, {"query", query}});
}

Value userQueries(const std::vector<std::string>& userIds) {
    const Value queries = Value::list();
    for (const std::string& id : userIds) {
        // Ids that are not all digits are left out, so positions may shift: for "12", "x", "34"
        // the second query is for 34. Match answers by "uid", not by index.
        if (isSocialId(id))
            queries.push("SELECT first_name, pic_square,last_name, uid FROM user WHERE uid=" + id);
    }
    return Value::record({{"method", "fql.multiquery"}, {"queries", queries}});
}

std::string friendsQuery(const FriendsQuery& query) {
    std::string text = "SELECT  first_name, pic_square,last_name, uid FROM user WHERE uid IN (SELECT uid2 FROM friend "
                       "WHERE uid1 = me()) ";
    // The query language fixes the order of these clauses: condition, order, limit. Each brings
    // its own leading space. A limit of 5 adds " limit 5", while zero or less adds nothing and
    // asks for all rows.
    if (query.notAppUser)
        text += " AND is_app_user = \"0\" ";
    if (query.randomOrder)
        text += " ORDER BY rand()";
    if (query.limit > 0)
        text += " limit " + std::to_string(query.limit);
    return text;
}

Value shareData(const FeedPost& post) {
    return Value::record({{"method", "feed"},
                          {"link", post.link},
                          {"picture", post.picture},
                          {"name", post.name},
                          {"caption", post.caption},
                          {"description", post.description}});
}

// The standard text is filled in here, so the stored message is the one the dialog gets, and
// reportInvitation can read it back.
Value inviteData(const std::vector<std::string>& to, const std::string& message) {
    return Value::record({{"method", "apprequests"},
                          {"filter", "app_non_users"},
                          {"to", toList(to)},
                          {"message", message.empty() ? STANDARD_INVITATION : message}});
}

void reportInviteEvent(const std::string& label, int value = 0) {
    reportWebEvent({AnalyticsConstants::SOCIAL_ACTIONS, AnalyticsConstants::INVITE_FRIEND_ACTION, label, value});
}

// Cuts the asset address at "/images" and appends the pack's page: "base/images/" and pack 3 give
// "base/opengraph/buy_coins/buy_coins_3.html". An address without "/images" is kept whole, since
// the length is then npos.
std::string productAddress(int packId) {
    const std::string assets = Config::assetUrl("");
    return fmt::format("{}/opengraph/buy_coins/buy_coins_{}.html", assets.substr(0, assets.find("/images")), packId);
}

Value paymentData(int packId, const std::string& extProductId, const std::string& requestId) {
    const Value data =
        Value::record({{"method", "pay"}, {"action", "purchaseitem"}, {"product", productAddress(packId)}});
    // Optional keys are left out when empty, so their presence alone tells that a value was given.
    if (!requestId.empty())
        data.set("request_id", requestId);
    if (!extProductId.empty())
        data.set("appleProductId", extProductId); // Whichever store it is.
    return data;
}

} // namespace

// The empty string needs its own test: it holds no wrong character, so the search alone would
// accept it. "123" passes, "-1" and "12a" do not.
bool isSocialId(const std::string& id) {
    return !id.empty() && id.find_first_not_of("0123456789") == std::string::npos;
}

FBActionGetMyDetails::FBActionGetMyDetails(const Callback& success, const ErrorCallback& error)
    : JSbaseAction(COMMAND_API, queryData("SELECT sex, profile_url, locale from user WHERE uid=me()"), success, error) {
}

FBActionGetFBUserData::FBActionGetFBUserData(const std::vector<std::string>& userIds, const Callback& success,
                                             const ErrorCallback& error)
    : JSbaseAction(COMMAND_API, userQueries(userIds), success, error) {}

void FBActionGetFBUserData::start() {
    JSbaseAction::start();
    Logger::log("Sending FB");
}

// Reduces the differing answer shapes to one user row per entry. The rows are written back into
// the result itself, because the success callback gets that same result after this hook.
void FBActionGetFBUserData::processData(const Value& result) {
    const auto userRowOf = [](const Value& answer) {
        // A wrapped answer gives the first row of its "fql_result_set", a bare list of rows gives
        // its first row, and anything else stays as it is. An id without rows thus keeps its
        // wrapper, which has no "uid".
        if (const Value row = answer["fql_result_set"][0])
            return row;
        return answer.isList() && answer[0].has("first_name") ? answer[0] : answer;
    };
    for (const auto& [key, answer] : result.entries())
        result.set(key, userRowOf(answer));
    for (int index = 0; result.isList() && index < result.size(); ++index)
        result.set(index, userRowOf(result[index]));
}

FBActionGetMyFriends::FBActionGetMyFriends(const Callback& success, const ErrorCallback& error, FriendsQuery query)
    : JSbaseAction(COMMAND_API, queryData(friendsQuery(query)), success, error) {}

FBActionShare::FBActionShare(std::string codeName, const FeedPost& post, const Callback& success,
                             const ErrorCallback& error)
    : JSbaseAction(COMMAND_UI, shareData(post), success, error), m_codeName(std::move(codeName)) {}

void FBActionShare::start() {
    SoundtrackManager::instance().goToBackground();
    JSbaseAction::start();
}

void FBActionShare::processData(const Value& result) {
    SoundtrackManager::instance().goToForground();
    // Without "post_id" the share is not reported, though the music is already back and the
    // success callback still follows.
    if (!result.has("post_id"))
        return;
    Logger::log("reply for share " + toJson(result));
    gameAnalytics().wallPostSent(analyticsSession(), m_codeName);
    reportStep({AnalyticsConstants::SOCIAL_ACTIONS, AnalyticsConstants::SHARE_ACTION, m_codeName, 1},
               Value::record({{"type", m_codeName}}));
    URecorderWrapper::saveMeta(URecorderWrapper::ACTION, AnalyticsConstants::SHARE_ACTION);
}

void FBActionShare::processError(const Error&) {
    SoundtrackManager::instance().goToForground();
}

FBActionInviteFriends::FBActionInviteFriends(const Callback& success, const ErrorCallback& error,
                                             const std::vector<std::string>& to, const std::string& message)
    : JSbaseAction(COMMAND_UI, inviteData(to, message), success, error) {}

void FBActionInviteFriends::start() {
    // The music and the "request" report come before the base's start, so an answer given within
    // that call finds both done.
    SoundtrackManager::instance().goToBackground();
    reportInviteEvent("request");
    JSbaseAction::start();
}

// Replaces the whole delivery, not just the hook: an empty result must go to the error callback,
// while the base calls the success callback whatever the hook does.
void FBActionInviteFriends::deliverResult(const Value& result) {
    SoundtrackManager::instance().goToForground();
    if (!result) {
        errorCB()(Error("Facebook invite friend error"));
        reportInviteEvent("error");
        reportUsageEvent(AnalyticsConstants::INVITE_FRIEND_ACTION, Value::record({{"success", false}}));
        return;
    }
    Logger::log("handle invite " + toJson(result));
    setState(STATE_SUCCESS);
    // A result without recipients still reaches the success callback; only the reports are
    // skipped.
    if (result.has("to"))
        reportInvitation(result["to"]);
    JSbaseAction::deliverResult(result);
}

void FBActionInviteFriends::deliverError(const Error& error) {
    SoundtrackManager::instance().goToForground();
    setState(STATE_ERROR);
    JSbaseAction::deliverError(error);
    reportInviteEvent("error");
}

void FBActionInviteFriends::reportInvitation(const Value& recipients) const {
    using Report = SrvActionReportSocialActivity;
    const std::string message = data()["message"].toText();
    const std::vector<std::string> ids = textsOf(recipients);
    gameAnalytics().requestSent(analyticsSession(), message, recipients);
    make<Report>(Report::ACTIVITY_TYPE_INVITE, Report::CONTEXT_TYPE_LEVEL_UP, -1, message, ids);
    // The label carries the ids and the value their number: friends 12 and 34 give "12,34" and 2.
    reportInviteEvent(fmt::to_string(fmt::join(ids, ",")), recipients.size());
    reportUsageEvent(AnalyticsConstants::INVITE_FRIEND_ACTION,
                     Value::record({{"success", true}, {"friendsID", recipients}}));
}

FBActionBuyCredit::FBActionBuyCredit(int packId, const std::string& extProductId, double coins, double payment,
                                     const std::string& requestId, const Callback& success, const ErrorCallback& error)
    : JSbaseAction(COMMAND_UI, paymentData(packId, extProductId, requestId), success, error),
      m_coins(coins),
      m_payment(payment) {}

// The music goes down first, since a store that refuses at once brings it back before the call returns.
void FBActionBuyCredit::start() {
    SoundtrackManager::instance().goToBackground();
    JSbaseAction::start();
}

void FBActionBuyCredit::processData(const Value& result) {
    SoundtrackManager::instance().goToForground();
    // The device's store sends no status: that it answers with a purchase is the success.
    const bool isPaid = !result.has("status") || result["status"] == "settled";
    gameAnalytics().payment(analyticsSession(), {.paymentType = "Facebook Credits",
                                                 .success = isPaid,
                                                 .amount = m_payment,
                                                 .currency = "cash",
                                                 .amountInDollars = m_payment,
                                                 .itemType = "coins",
                                                 .itemCount = m_coins});
}

void FBActionBuyCredit::processError(const Error&) {
    SoundtrackManager::instance().goToForground();
}

} // namespace vq
