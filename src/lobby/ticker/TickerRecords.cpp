/*
 * Turns server rows into feed records. Each constructor checks the row's entity type first and
 * leaves the fields at their defaults when it is another one.
 */
#include "lobby/ticker/TickerRecords.h"

#include "data/actions/LobbyRequests.h"

namespace vq {

GameFeedVO::GameFeedVO(const Value& record) {
    if (record["entityType"].toInt() != ENTITY_TYPE)
        return;
    // The id, trade object and user are not read from the row and keep their defaults here.
    timestamp = toInt64(record["timestamp"].toNumber());
    intId = record["intId"].toText();
    tradeUpdateType = record["tradeUpdateType"].toInt();
    toId = record["toId"].toInt();
    amount = toInt64(record["amount"].toNumber());
    worldId = record["worldId"].toInt();
    categoryId = record["categoryId"].toInt();
}

GameFeedAggregatedVO::GameFeedAggregatedVO(const Value& record) {
    if (record["entityType"].toInt() != SrvActionGetGameFeedAggregated::ROW_ENTITY_TYPE)
        return;
    toId = record["toId"].toInt();
    amount = toInt64(record["amount"].toNumber());
    metric = record["metric"].toInt();
    intervalType = record["intervalType"].toText();
}

} // namespace vq
