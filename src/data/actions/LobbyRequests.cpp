/*
 * Builds the lobby's requests and guards the hourly bonus against being collected twice. A
 * collection passes through a ledger shared by all the bonus requests: it is entered when sent,
 * then marked done, taken back or left in doubt as its answer, refusal or fault comes in. Status
 * reads skip the ledger on their way out, but their answers can free or settle the collection held
 * there. The feed and promotion requests keep no such state.
 */
#include "data/actions/LobbyRequests.h"

#include "core/Logger.h"
#include "data/actions/WorkLedger.h"
#include "data/model/Records.h"
#include "runtime/base/Globals.h"

namespace vq {

namespace {

constexpr int HOURLY_BONUS_COLLECT = 1;
constexpr int HOURLY_BONUS_STATUS = 2;

/// The bonus has one collection at a time, so the ledger has one key.
constexpr int THE_COLLECTION = 0;

struct BonusLedger : WorkLedger<int> {
    BonusLedger() : WorkLedger(SrvActionGetHourlyBonus::WORK, {.outlivesLogin = false}) {}
};

// Shared by all instances, because the status read that frees a collection is a different object
// from the request that made it.
WorkLedger<int>& collections() {
    return global<BonusLedger>();
}

} // namespace

SrvActionGetHourlyBonus::SrvActionGetHourlyBonus(const Callback& success, const ErrorCallback& error, bool checkStatus,
                                                 Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_HOURLY_BONUS, REQUEST_CONTENT_TYPE_SINGLE,
                    Value::record({{"type", checkStatus ? HOURLY_BONUS_STATUS : HOURLY_BONUS_COLLECT}}), success, error,
                    200, lazy),
      m_checkStatus(checkStatus) {}

// Text "1" gives 1 and true gives 0, which isCollectable turns down.
int SrvActionGetHourlyBonus::statusOf(const Value& reply) {
    const Value status = reply["status"];
    return readsAsNumber(status) ? status.toInt() : 0;
}

bool SrvActionGetHourlyBonus::isCollectionHeld() {
    return collections().holds(THE_COLLECTION);
}

bool SrvActionGetHourlyBonus::isCollectionInDoubt() {
    return collections().isInDoubt(THE_COLLECTION);
}

void SrvActionGetHourlyBonus::start() {
    if (m_checkStatus)
        return SrvBaseAction::start();
    if (isCollectionHeld()) {
        refuseUnsent("the hourly bonus is collected already, or may be");
        return;
    }
    // Made while nobody is logged in, it never goes out.
    collections().send(THE_COLLECTION, *this, [this] { SrvBaseAction::start(); });
}

void SrvActionGetHourlyBonus::cancel() {
    // The ledger's key doesn't tell which request holds it. Without the busy check, calling off a
    // request that was refused unsent would put another request's running collection in doubt. The
    // check comes first, while the base class has not yet called this one off.
    if (isBusy())
        settleCollection();
    SrvBaseAction::cancel();
}

void SrvActionGetHourlyBonus::dispose() {
    if (isBusy())
        settleCollection();
    SrvBaseAction::dispose();
}

void SrvActionGetHourlyBonus::settleCollection() {
    // A collection that is already done or taken back keeps that outcome.
    if (!m_checkStatus && collections().isUnderWay(THE_COLLECTION))
        collections().noteLineFault(THE_COLLECTION);
}

Value SrvActionGetHourlyBonus::processDataOrNull(const Value& data) {
    // A status read counts only if it was sent late enough to know of the collection. If a read
    // goes out, then a collection is sent and succeeds, and the read's answer "ready" comes last,
    // isToldBy rejects it; otherwise the bonus could be asked for again.
    if (!m_checkStatus) {
        if (collections().isUnderWay(THE_COLLECTION))
            collections().markDone(THE_COLLECTION);
    } else if (collections().holds(THE_COLLECTION) && collections().isToldBy(sendNumber(), THE_COLLECTION)) {
        // A bonus that can be collected again was collected, or never was; one that cannot, was.
        if (isCollectable(statusOf(data)))
            collections().takeBack(THE_COLLECTION);
        else
            collections().noteDone(THE_COLLECTION, sendNumber());
    }
    return data;
}

void SrvActionGetHourlyBonus::processErrorOrNull(const Error& error) {
    // A failed status read says nothing about the collection, so the ledger stays as it is.
    if (m_checkStatus || !collections().isUnderWay(THE_COLLECTION))
        return;
    // A server error means the collection was refused and may be asked for again at once. After
    // another fault it may have gone through, so it stays held, in doubt.
    if (SrvBaseActionError::from(error))
        collections().takeBack(THE_COLLECTION);
    else
        collections().noteLineFault(THE_COLLECTION);
}

SrvActionGetPromotions::SrvActionGetPromotions(const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_PROMOTIONS, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 20, lazy) {}

// The server spells the filter's key differently in the two feeds.
SrvActionGetGameFeed::SrvActionGetGameFeed(const std::string& filterType, const std::string& criteria,
                                           const Callback& success, const ErrorCallback& error, int timeoutSeconds,
                                           Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_GAME_FEED, REQUEST_CONTENT_TYPE_SINGLE,
                    Value::record({{"filter_type", filterType}, {"criteria", criteria}}), success, error,
                    timeoutSeconds, lazy) {}

// An empty interval type goes out in the request as it is, but the rows are then tagged "0".
SrvActionGetGameFeedAggregated::SrvActionGetGameFeedAggregated(const std::string& filterType,
                                                               const std::string& criteria,
                                                               const std::string& intervalType, const Callback& success,
                                                               const ErrorCallback& error, int timeoutSeconds,
                                                               Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_GAME_FEED_AGGREGATED, REQUEST_CONTENT_TYPE_SINGLE,
                    Value::record({{"filterType", filterType}, {"criteria", criteria}, {"intervalType", intervalType}}),
                    success, error, timeoutSeconds, lazy),
      m_intervalType(intervalType.empty() ? "0" : intervalType) {}

Value SrvActionGetGameFeedAggregated::processDataOrNull(const Value& data) {
    const std::vector<Value> rows = rowsOf(data);
    // The tags are written into the reply's own rows, and the result is a new list of them, empty
    // if there were none.
    for (const Value& row : rows) {
        row.set("entityType", ROW_ENTITY_TYPE);
        row.set("intervalType", m_intervalType);
    }
    return Value::listOf(rows);
}

SrvActionTutorialComplete::SrvActionTutorialComplete(const Callback& success, const ErrorCallback& error)
    : SrvBaseAction(REQUEST_TYPE_TUTORIAL_COMPLETE, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 100) {}

} // namespace vq
