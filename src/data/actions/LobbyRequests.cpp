#include "data/actions/LobbyRequests.h"

#include "core/Logger.h"
#include "data/model/Records.h"
#include "runtime/base/Globals.h"

#include <optional>

namespace vq {

namespace {

constexpr int HOURLY_BONUS_COLLECT = 1;
constexpr int HOURLY_BONUS_STATUS = 2;

/// The last collection of the hourly bonus, as long as it holds.
struct BonusCollection {
    int login = 0;
    /// Once the collection has had its answer or its fault: the first status read that may free it. None while it is
    /// under way, since a read sent meanwhile may have been served before it.
    std::optional<int> freeingRead;
};

struct BonusCollections {
    std::optional<BonusCollection> held;
};

BonusCollections& collections() {
    return global<BonusCollections>();
}

/// Null when no collection holds in this login.
BonusCollection* heldCollection() {
    std::optional<BonusCollection>& held = collections().held;
    return held && held->login == SrvBaseAction::loginGeneration() ? &*held : nullptr;
}

} // namespace

SrvActionGetHourlyBonus::SrvActionGetHourlyBonus(const Callback& success, const ErrorCallback& error, bool checkStatus,
                                                 Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_HOURLY_BONUS, REQUEST_CONTENT_TYPE_SINGLE,
                    Value::record({{"type", checkStatus ? HOURLY_BONUS_STATUS : HOURLY_BONUS_COLLECT}}), success, error,
                    200, lazy),
      m_checkStatus(checkStatus) {}

int SrvActionGetHourlyBonus::statusOf(const Value& reply) {
    const Value status = reply["status"];
    return readsAsNumber(status) ? status.toInt() : 0;
}

bool SrvActionGetHourlyBonus::isCollectionHeld() {
    return heldCollection() != nullptr;
}

void SrvActionGetHourlyBonus::start() {
    if (m_checkStatus)
        return SrvBaseAction::start();
    if (isCollectionHeld()) {
        Logger::debug("The hourly bonus is collected already");
        dispose();
        return;
    }
    collections().held = BonusCollection{.login = loginGeneration()};
    SrvBaseAction::start();
    // Made while nobody is logged in, it never went out.
    if (!isBusy())
        collections().held.reset();
}

void SrvActionGetHourlyBonus::cancel() {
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
    BonusCollection* held = heldCollection();
    if (!m_checkStatus && held && !held->freeingRead)
        held->freeingRead = sendCount() + 1;
}

Value SrvActionGetHourlyBonus::processDataOrNull(const Value& data) {
    settleCollection();
    const BonusCollection* held = heldCollection();
    if (m_checkStatus && held && held->freeingRead && sendNumber() >= *held->freeingRead &&
        isCollectable(statusOf(data)))
        collections().held.reset();
    return data;
}

void SrvActionGetHourlyBonus::processErrorOrNull(const Error& error) {
    const BonusCollection* held = heldCollection();
    if (!m_checkStatus && held && !held->freeingRead && SrvBaseActionError::from(error))
        collections().held.reset();
    settleCollection();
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
    for (const Value& row : rows) {
        row.set("entityType", ROW_ENTITY_TYPE);
        row.set("intervalType", m_intervalType);
    }
    return Value::listOf(rows);
}

SrvActionTutorialComplete::SrvActionTutorialComplete(const Callback& success, const ErrorCallback& error)
    : SrvBaseAction(REQUEST_TYPE_TUTORIAL_COMPLETE, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 100) {}

} // namespace vq
