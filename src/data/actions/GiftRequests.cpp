#include "data/actions/GiftRequests.h"

#include "core/Logger.h"
#include "core/stats/Report.h"
#include "data/Analytics.h"
#include "data/model/GiftModel.h"
#include "data/model/Records.h"
#include "runtime/base/Globals.h"

#include <map>
#include <set>

namespace vq {

namespace {

void reportGiftStep(const char* action, int packageId) {
    reportStep({AnalyticsConstants::SOCIAL_ACTIONS, action, "gift_type", packageId},
               Value::record({{"gift_type", packageId}}));
}

void reportGiftSent(int packageId, const Value& recipients) {
    gameAnalytics().giftSent(analyticsSession(), std::to_string(packageId), recipients);
    reportGiftStep(AnalyticsConstants::SEND_GIFT, packageId);
}

void reportGiftAccepted(const GiftVO& gift) {
    gameAnalytics().giftAccepted(analyticsSession(), std::to_string(gift.packageId), gift.senderId, 0);
    reportGiftStep(AnalyticsConstants::ACCEPT_GIFT, gift.packageId);
}

/// The actions asked of each received gift, and the login they were asked in.
struct GiftActionsAsked {
    std::set<int> actions;
    int login = 0;
};

struct GiftLedger {
    std::map<int, GiftActionsAsked> byGift;
};

std::map<int, GiftActionsAsked>& giftLedger() {
    return global<GiftLedger>().byGift;
}

/// The entry of a gift in this login, begun anew in a new one.
GiftActionsAsked& entryOf(int giftId) {
    GiftActionsAsked& asked = giftLedger()[giftId];
    if (asked.login != SrvBaseAction::loginGeneration())
        asked = {.actions = {}, .login = SrvBaseAction::loginGeneration()};
    return asked;
}

/// What a gift's status says was done to it, whenever and in whichever login that was: a gift sent back in an earlier
/// login and collected in this one is gone.
void noteStatus(int giftId, int status) {
    using Action = SrvActionGiftAction;
    std::set<int>& actions = entryOf(giftId).actions;
    switch (status) {
    case GiftVO::STATUS_COLLECTED:
        actions.insert(Action::GIFT_ACTION_COLLECT);
        break;
    case GiftVO::STATUS_GIFTED_BACK:
        actions.insert(Action::GIFT_ACTION_BACK);
        break;
    case GiftVO::STATUS_COMPLETED:
        actions.insert({Action::GIFT_ACTION_COLLECT, Action::GIFT_ACTION_BACK});
        break;
    case GiftVO::STATUS_REMOVED:
    case GiftVO::STATUS_FINALIZED:
        actions.insert(Action::GIFT_ACTION_REMOVE);
        break;
    default:
        break;
    }
}

} // namespace

SrvActionGetGiftPackages::SrvActionGetGiftPackages(const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_GIFT_PACKAGES, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 100, lazy) {}

Value SrvActionGetGiftPackages::processDataOrNull(const Value& data) {
    std::vector<Ref<GiftPackageVO>> packages;
    for (const Value& row : rowsOf(data))
        packages.push_back(make<GiftPackageVO>(row));
    GiftModel::instance().setGiftPackages(packages);
    return data;
}

SrvActionGetReceivedGifts::SrvActionGetReceivedGifts(const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_RECEIVED_GIFTS, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 100, lazy) {}

Value SrvActionGetReceivedGifts::processDataOrNull(const Value& data) {
    std::vector<Ref<GiftVO>> gifts;
    for (const Value& row : rowsOf(data)) {
        const auto gift = make<GiftVO>(row);
        gifts.insert(gift->isFromMascot() ? gifts.begin() : gifts.end(), gift);
    }
    GiftModel::instance().setGifts(gifts);
    return data;
}

SrvActionSendGift::SrvActionSendGift(int packageId, std::vector<std::string> recipients, const Callback& success,
                                     const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_SEND_GIFT, REQUEST_CONTENT_TYPE_SINGLE,
                    Value::record({{"packageId", packageId}, {"recipients", toList(recipients)}}), success, error, 100,
                    lazy),
      m_packageId(packageId),
      m_recipients(std::move(recipients)) {}

Value SrvActionSendGift::processDataOrNull(const Value& data) {
    reportGiftSent(m_packageId, toList(m_recipients));
    return data;
}

SrvActionGiftAction::SrvActionGiftAction(const Ref<GiftVO>& gift, int action, const Callback& success,
                                         const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GIFT_ACTION, REQUEST_CONTENT_TYPE_SINGLE,
                    Value::record({{"giftId", gift->id}, {"action", action}}), success, error, 100, lazy),
      m_gift(gift),
      m_action(action) {}

bool SrvActionGiftAction::isUnderWayOrDone(int giftId, int action) {
    const auto asked = giftLedger().find(giftId);
    if (asked == giftLedger().end() || asked->second.login != loginGeneration())
        return false;
    const std::set<int>& actions = asked->second.actions;
    const bool isGone = actions.contains(GIFT_ACTION_REMOVE) ||
                        (actions.contains(GIFT_ACTION_COLLECT) && actions.contains(GIFT_ACTION_BACK));
    return isGone || actions.contains(action);
}

void SrvActionGiftAction::start() {
    noteStatus(m_gift->id, m_gift->status);
    if (isUnderWayOrDone(m_gift->id, m_action)) {
        Logger::debug(fmt::format("Gift {} has had action {} already", m_gift->id, m_action));
        dispose();
        return;
    }
    entryOf(m_gift->id).actions.insert(m_action);
    SrvBaseAction::start();
}

void SrvActionGiftAction::processErrorOrNull(const Error&) {
    if (const auto asked = giftLedger().find(m_gift->id);
        asked != giftLedger().end() && asked->second.login == loginGeneration())
        asked->second.actions.erase(m_action);
}

Value SrvActionGiftAction::processDataOrNull(const Value& data) {
    if (data.isRecord() && data["status"].isNumber())
        noteStatus(m_gift->id, data["status"].toInt());
    if (m_action == GIFT_ACTION_BACK)
        reportGiftSent(m_gift->packageId, Value::list({m_gift->senderId}));
    else if (m_action == GIFT_ACTION_COLLECT)
        reportGiftAccepted(*m_gift);
    return data;
}

} // namespace vq
