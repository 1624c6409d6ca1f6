#include "data/actions/GiftRequests.h"

#include "core/Logger.h"
#include "core/stats/Report.h"
#include "data/Analytics.h"
#include "data/actions/WorkLedger.h"
#include "data/model/GiftModel.h"
#include "data/model/Records.h"
#include "runtime/base/Globals.h"

#include <algorithm>
#include <utility>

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

using GiftActionKey = std::pair<int, int>;

/// The actions of this login on each received gift, keyed by gift and action.
struct GiftLedger : WorkLedger<GiftActionKey> {
    GiftLedger() : WorkLedger(SrvActionGiftAction::WORK, {.outlivesLogin = false, .mayArriveLate = true}) {}
};

WorkLedger<GiftActionKey>& giftLedger() {
    return global<GiftLedger>();
}

/// Once an action given up can no longer arrive, reads of the gifts tell of it, and one goes out at once while it is
/// still in doubt in a login that stands.
void awaitLateArrival(const GiftActionKey& key, int sentAs) {
    after(SrvActionGiftAction::LATE_ARRIVAL, detached([key, sentAs] {
              WorkLedger<GiftActionKey>& ledger = giftLedger();
              ledger.noteArrivalOver(key, sentAs);
              if (ledger.isInDoubt(key) && !ledger.awaitsArrival(key) && !SrvBaseAction::authToken().empty())
                  make<SrvActionGetReceivedGifts>();
          }));
}

/// What a gift's status says was done to it, whenever and in whichever login that was: a gift sent back in an earlier
/// login and collected in this one is gone. `sendNumber` is that of the read that told it.
void noteStatus(int giftId, int status, int sendNumber) {
    using Action = SrvActionGiftAction;
    const auto done = [&](int action) { giftLedger().noteDone({giftId, action}, sendNumber); };
    switch (status) {
    case GiftVO::STATUS_COLLECTED:
        done(Action::GIFT_ACTION_COLLECT);
        break;
    case GiftVO::STATUS_GIFTED_BACK:
        done(Action::GIFT_ACTION_BACK);
        break;
    case GiftVO::STATUS_COMPLETED:
        done(Action::GIFT_ACTION_COLLECT);
        done(Action::GIFT_ACTION_BACK);
        break;
    case GiftVO::STATUS_REMOVED:
    case GiftVO::STATUS_FINALIZED:
        done(Action::GIFT_ACTION_REMOVE);
        break;
    case GiftVO::STATUS_FROM_BOSK:
        // Nothing goes back to the mascot, so its gift is gone once collected.
        done(Action::GIFT_ACTION_BACK);
        break;
    default:
        break;
    }
}

/// What a read of the gifts sent as `sendNumber` tells of each action in doubt that it tells of (an action whose line
/// failed may have been done all the same): a listed gift's status says whether it was done, and one not shown done
/// may be asked for again; a gift that the read leaves out is gone, so that every action on it counts as done.
void noteGiftsRead(const std::vector<Ref<GiftVO>>& gifts, int sendNumber) {
    for (const Ref<GiftVO>& gift : gifts)
        noteStatus(gift->id, gift->status, sendNumber);
    WorkLedger<GiftActionKey>& ledger = giftLedger();
    for (const GiftActionKey& key : ledger.keys()) {
        if (!ledger.isInDoubt(key) || !ledger.isToldBy(sendNumber, key))
            continue;
        const bool isListed =
            std::ranges::any_of(gifts, [&](const Ref<GiftVO>& gift) { return gift->id == key.first; });
        if (isListed) {
            ledger.takeBack(key);
            continue;
        }
        using Action = SrvActionGiftAction;
        for (int action : {Action::GIFT_ACTION_COLLECT, Action::GIFT_ACTION_BACK, Action::GIFT_ACTION_REMOVE})
            ledger.noteDone({key.first, action}, sendNumber);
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
    noteGiftsRead(gifts, sendNumber());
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
                    Value::record({{"giftId", gift->id}, {"action", action}}), success, error, TIMEOUT_SECONDS, lazy),
      m_gift(gift),
      m_action(action) {}

bool SrvActionGiftAction::isUnderWayOrDone(int giftId, int action) {
    const auto asked = [giftId](int done) { return giftLedger().holds({giftId, done}); };
    const bool isGone = asked(GIFT_ACTION_REMOVE) || (asked(GIFT_ACTION_COLLECT) && asked(GIFT_ACTION_BACK));
    // A removal would make the server refuse another action on the gift that is still on its way to it.
    const auto mayArrive = [giftId](int other) {
        return giftLedger().isUnderWay({giftId, other}) || giftLedger().isInDoubt({giftId, other});
    };
    const bool isAwaited =
        action == GIFT_ACTION_REMOVE && (mayArrive(GIFT_ACTION_COLLECT) || mayArrive(GIFT_ACTION_BACK));
    return isGone || isAwaited || asked(action);
}

void SrvActionGiftAction::start() {
    noteStatus(m_gift->id, m_gift->status, sendCount());
    if (isUnderWayOrDone(m_gift->id, m_action)) {
        refuseUnsent(fmt::format("gift {} has had action {} already", m_gift->id, m_action));
        return;
    }
    // Made while nobody is logged in, it never goes out, and the next login may ask for it.
    giftLedger().send({m_gift->id, m_action}, *this, [this] { SrvBaseAction::start(); });
}

void SrvActionGiftAction::processErrorOrNull(const Error& error) {
    if (SrvBaseActionError::from(error)) {
        giftLedger().takeBack({m_gift->id, m_action});
        return;
    }
    // The action may have been done, or may yet be: only a read sent once it can no longer arrive tells.
    giftLedger().noteLineFault({m_gift->id, m_action});
    awaitLateArrival({m_gift->id, m_action}, sendNumber());
}

Value SrvActionGiftAction::processDataOrNull(const Value& data) {
    // A reply that names another gift tells nothing of this one: the action stays in doubt, as after a garbled reply,
    // until a read of the gifts shows what became of it.
    if (const Value named = data["giftId"]; readsAsNumber(named) && !named.looselyEquals(m_gift->id)) {
        Logger::warn(fmt::format("The reply to action {} on gift {} names gift {}: it is ignored", m_action, m_gift->id,
                                 named.toText()));
        return {};
    }
    giftLedger().markDone({m_gift->id, m_action});
    if (data.isRecord() && data["status"].isNumber())
        noteStatus(m_gift->id, data["status"].toInt(), sendNumber());
    if (m_action == GIFT_ACTION_BACK)
        reportGiftSent(m_gift->packageId, Value::list({m_gift->senderId}));
    else if (m_action == GIFT_ACTION_COLLECT)
        reportGiftAccepted(*m_gift);
    return data;
}

} // namespace vq
