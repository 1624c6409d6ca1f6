/*
 * Builds the requests that keep a board current and merges the replies of the combined update into
 * one record of rows keyed by trade-object id. The merge starts from the market rows, writes the
 * positions over them, works out the scales of the change bars and then adds the stored state.
 * This order matters, because a row's "state" decides which scale it gets. The finished rows also
 * tell SrvActionSideGameTurn whether each side game's round is open.
 */
#include "data/actions/BoardRequests.h"

#include "data/actions/MakeLazy.h"
#include "data/actions/PortfolioRequests.h"
#include "data/actions/SideGameRequests.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Records.h"
#include "data/model/TradingObjectVolytileDataVO.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

// Floor of both scales, so a board on which nothing has moved gets 0.1 and not 0.
constexpr double SMALLEST_SCALE = 0.1;

// The category id goes into the state request alone. processDataOrNull looks up each member's
// reply under the member's class name, so the two must change together.
ActionList boardMembers(int categoryId, const std::vector<int>& ids, int gameType, int sideGameType,
                        const std::vector<int>& sideGameIds, bool withState) {
    ActionList members{
        makeLazy<SrvActionGetVolitileList>(ids),
        makeLazy<SrvActionPortfolioList>(ids, gameType, sideGameType, sideGameIds),
    };
    if (withState)
        members.push_back(makeLazy<SrvActionGetPortfolioState>(categoryId, gameType, sideGameType));
    return members;
}

bool isUnbought(const Value& row) {
    return row["state"].looselyEquals(TradingObjectVolytileDataVO::STATE_PENDING);
}

/// Unbought trade objects share one scale for their change bars, and positions another.
void addScales(const std::vector<Value>& rows) {
    // The sign is dropped: unbought rows with daily changes of -3 and 2 share the scale 3, while a
    // lone position with a change of 0.05 gets the floor, 0.1.
    double marketScale = SMALLEST_SCALE;
    double positionScale = SMALLEST_SCALE;
    for (const Value& row : rows) {
        if (isUnbought(row))
            marketScale = std::max(marketScale, std::abs(row["dailyChange"].toNumber()));
        else
            positionScale = std::max(positionScale, std::abs(row["change"].toNumber()));
    }
    // This needs a second pass, since a scale is known only after the last row has been seen.
    for (const Value& row : rows)
        row.set("categoryMaxValue", isUnbought(row) ? marketScale : positionScale);
}

} // namespace

SrvActionGetVolitileList::SrvActionGetVolitileList(const std::vector<int>& ids, const Callback& success,
                                                   const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_VOLYTILE_LIST_BY_TRADING_OBJECTS, REQUEST_CONTENT_TYPE_SINGLE,
                    Value::record({{"ids", toList(ids)}}), success, error, 20, lazy) {}

SrvActionGetDailyChange::SrvActionGetDailyChange(int tradeObjectId, const Callback& success, const ErrorCallback& error,
                                                 Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_DAILY_CHANGE, REQUEST_CONTENT_TYPE_SINGLE, Value::record({{"id", tradeObjectId}}),
                    success, error, 20, lazy) {}

SrvActionGetVolatileExchanges::SrvActionGetVolatileExchanges(const Callback& success, const ErrorCallback& error,
                                                             Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_VOLATILE_EXCHANGES, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 20, lazy) {}

SrvActionUpdateTradingObjects::SrvActionUpdateTradingObjects(int categoryId, const std::vector<int>& ids, int gameType,
                                                             int sideGameType, const std::vector<int>& sideGameIds,
                                                             bool withState, const Callback& success,
                                                             const ErrorCallback& error, Lazy lazy)
    : SrvCompositeAction(boardMembers(categoryId, ids, gameType, sideGameType, sideGameIds, withState), success, error,
                         lazy),
      m_sideGameIds(sideGameIds) {}

Value SrvActionUpdateTradingObjects::processDataOrNull(const Value& data) {
    const Value parts = SrvCompositeAction::processDataOrNull(data);
    // Without the positions, every trade object would read as unbought.
    if (!parts || !parts["SrvActionPortfolioList"].isList())
        return {};
    const Value rows = mapById(parts["SrvActionGetVolitileList"]);
    // Each row starts as unbought, and a position copied over it below brings its own state. The
    // position's own id is left out of the copy.
    for (const Value& row : rows.items())
        row.set("state", TradingObjectVolytileDataVO::STATE_PENDING);
    for (const Value& position : rowsOf(parts["SrvActionPortfolioList"]))
        copyAllButId(position, rows[position["toId"].toText()]);
    // The scales come before the stored state is merged, so nothing in that state can alter a
    // scale or move a row from one to the other.
    addScales(rows.items());
    for (const Value& stored : rowsOf(parts["SrvActionGetPortfolioState"])) {
        stored.remove("price"); // That is the price of the buy; the board shows the market's.
        copyAllButId(stored, rows[stored["tradingObjectId"].toText()]);
    }
    reportRounds(rows);
    return rows;
}

/// A game's round is open while any of its trade objects holds a position. A game with a trade object that the reply
/// leaves out is not judged.
void SrvActionUpdateTradingObjects::reportRounds(const Value& rows) const {
    for (const int sideGameId : m_sideGameIds) {
        const Ref<SideGameVO> game = GameBoardModel::instance().getSideGameById(sideGameId);
        // With no trade objects, all_of below would be true and any_of false, and the game would
        // be reported as closed on no evidence.
        if (!game || game->tradingObjects.empty())
            continue;
        const auto rowOf = [&](const Ref<TradeObjectVO>& tradeObject) { return rows[tradeObject->id]; };
        const auto isHeld = [&](const Ref<TradeObjectVO>& tradeObject) { return !isUnbought(rowOf(tradeObject)); };
        // With trade objects 7 and 9, a position on 9 alone reports the round open, none on either
        // reports it closed, and a missing row for 7 reports nothing.
        if (std::ranges::all_of(game->tradingObjects,
                                [&](const auto& tradeObject) { return rowOf(tradeObject).isRecord(); }))
            SrvActionSideGameTurn::learnFromRead(sendNumber(), sideGameId,
                                                 std::ranges::any_of(game->tradingObjects, isHeld));
    }
}

} // namespace vq
