/*
 * Builds the mission requests, each handing its request type, payload and timeout to
 * SrvBaseAction. The read of trade object positions is the only one that works on its reply: it
 * checks the rows, reports them to the sales ledger and hands on a narrowed list. The report comes
 * before the narrowing, because the rows dropped here are open positions all the same.
 */
#include "data/actions/MissionRequests.h"

#include "data/actions/PortfolioRequests.h"
#include "data/actions/TradingRequests.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Records.h"

namespace vq {

SrvActionGetAllMissions::SrvActionGetAllMissions(const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_ALL_MISSIONS, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 20, lazy) {}

SrvActionGetUserActiveMissions::SrvActionGetUserActiveMissions(const Callback& success, const ErrorCallback& error,
                                                               Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_USER_ACTIVE_MISSIONS, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 20, lazy) {}

SrvActionMissionStartProgress::SrvActionMissionStartProgress(int missionId, const Callback& success,
                                                             const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_MISSION_START_PROGRESS, REQUEST_CONTENT_TYPE_SINGLE,
                    Value::record({{"id", missionId}}), success, error, 100, lazy) {}

// The ids are kept beside the payload because the reply cannot name an object on which the player
// has no position.
SrvActionGetMissionTradeObjectData::SrvActionGetMissionTradeObjectData(const std::vector<int>& tradeObjectIds,
                                                                       const Callback& success,
                                                                       const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST_BY_ID, REQUEST_CONTENT_TYPE_SINGLE,
                    Value::record({{"toIds", toList(tradeObjectIds)}}), success, error, 20, lazy),
      m_tradeObjectIds(tradeObjectIds) {}

Value SrvActionGetMissionTradeObjectData::processDataOrNull(const Value& data) {
    // An empty list passes and means that no position is open, while a malformed reply ends here
    // before the ledger hears of it.
    if (!isPositionList(data))
        return {};
    // The ids limit the report to the objects asked for; a listing of all positions passes nullopt
    // instead.
    SrvActionSell::notePositions(*this, data, m_tradeObjectIds);
    Value rows = rowsWhere(
        data, [](const Value& row) { return row["gameType"].looselyEquals(GameBoardModel::GAME_TYPE_GENERIC); });
    for (const Value& row : rows.items()) {
        if (row["entityType"].isNull())
            row.set("entityType", ROW_ENTITY_TYPE);
    }
    return rows;
}

} // namespace vq
