#include "data/actions/LobbyRequests.h"

#include "data/model/Records.h"

namespace vq {

namespace {

constexpr int HOURLY_BONUS_COLLECT = 1;
constexpr int HOURLY_BONUS_STATUS = 2;

} // namespace

SrvActionGetHourlyBonus::SrvActionGetHourlyBonus(const Callback& success, const ErrorCallback& error, bool checkStatus,
                                                 Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_HOURLY_BONUS, REQUEST_CONTENT_TYPE_SINGLE,
                    Value::record({{"type", checkStatus ? HOURLY_BONUS_STATUS : HOURLY_BONUS_COLLECT}}), success, error,
                    200, lazy) {}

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
