/*
 * Reads positions as a filtered list, as stored state per category, or as one portfolio merged
 * from two or three lazy member requests. A reply with live positions is checked by
 * isPositionList, reported to the sales ledger unfiltered where it covers the player's ordinary
 * positions, and only then narrowed for the caller. The type filters go to the server and are
 * applied again to its rows. The merge joins its members' rows by trade object id and hands the
 * bonus games to SideGamesModel before it returns the ordinary rows.
 */
#include "data/actions/PortfolioRequests.h"

#include "data/actions/TradingRequests.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/Records.h"
#include "data/model/SideGamesModel.h"
#include "data/model/UserModel.h"

#include <algorithm>

namespace vq {

namespace {

/// Filters travel as text. What stands for "any" differs from request to request.
Value filterText(int filter, const Value& any) {
    // A filter of 3 travels as "3", while 0 travels as the caller's own word for any: null in
    // listData, an empty text in stateData.
    return filter == 0 ? any : std::to_string(filter);
}

bool matches(const Value& value, int filter) {
    return filter == 0 || value.looselyEquals(filter);
}

// A row that names no side game type passes whatever the filter. With a filter of 2, rows with 2
// or null stay and a row with 3 goes.
bool matchesSideGameType(const Value& row, int filter) {
    return row["sideGameType"].isNull() || matches(row["sideGameType"], filter);
}

bool isOrdinary(const Value& row) {
    return row["gameType"].looselyEquals(GameBoardModel::GAME_TYPE_GENERIC);
}

bool isBonusGame(const Value& row) {
    return row["gameType"].looselyEquals(GameBoardModel::GAME_TYPE_BONUS_SIDE_GAME) &&
           row["sideGameType"].looselyEquals(GameBoardModel::SIDE_GAME_TYPE_UP_DOWN_GAME);
}

// Null covers both a missing player and one whose id is still empty, so that no empty text goes
// out as an id.
Value ownId() {
    const auto player = UserModel::current();
    return player && !player->intId.empty() ? player->intId : Value();
}

// The payload holds either the player's id or the object ids, not both. The constructor of
// SrvActionPortfolioList picks the request type by the same test on the ids, so the two have to
// change together.
Value listData(const std::vector<int>& ids, int gameType, int sideGameType) {
    const Value data = ids.empty() ? Value::record({{"id", ownId()}}) : Value::record({{"toIds", toList(ids)}});
    data.set("gameType", filterText(gameType, nullptr));
    data.set("sideGameType", filterText(sideGameType, nullptr));
    return data;
}

// A negative category goes out as an empty text. Category 0 is sent as it is, unlike a type
// filter, where 0 means any.
Value stateData(int categoryId, int gameType, int sideGameType) {
    return Value::record({{"id", categoryId < 0 ? Value("") : Value(categoryId)},
                          {"gameType", filterText(gameType, "")},
                          {"sideGameType", filterText(sideGameType, "")}});
}

// A negative id, such as OWN_ACCOUNT, gives no payload at all instead of a record with an empty
// id.
Value accountData(int accountId) {
    if (accountId < 0)
        return {};
    return Value::record(
        {{"id", accountId}, {"gameType", "1"}, {"sideGameTyep", ""}}); // The server spells it this way.
}

// The merge finds each reply again under the class name of its member, so a member renamed or
// added here needs the same change there.
ActionList portfolioMembers(int accountId, bool withStatic) {
    ActionList members{
        make<SrvActionVolitilePortfolioTradingObjects>(accountId),
        make<SrvActionVolitilePortfolioList>(accountId),
    };
    if (withStatic)
        members.push_back(make<SrvActionStaticPortfolioList>(accountId));
    return members;
}

} // namespace

bool isPositionList(const Value& reply) {
    const auto isPosition = [](const Value& row) { return row.isRecord() && readsAsNumber(row["toId"]); };
    // The test holds for a list without rows, so a player with no positions gives a valid reply
    // and not a failure.
    return reply.isList() && std::ranges::all_of(reply.items(), isPosition);
}

// The side game ids are not part of the payload. They narrow the reply alone, in passes().
SrvActionPortfolioList::SrvActionPortfolioList(const std::vector<int>& ids, int gameType, int sideGameType,
                                               std::vector<int> sideGameIds, const Callback& success,
                                               const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(ids.empty() ? REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST : REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST_BY_ID,
                    REQUEST_CONTENT_TYPE_SINGLE, listData(ids, gameType, sideGameType), success, error, 20, lazy),
      m_listsAll(ids.empty()),
      m_ids(ids),
      m_gameType(gameType),
      m_sideGameType(sideGameType),
      m_sideGameIds(std::move(sideGameIds)) {}

Value SrvActionPortfolioList::processDataOrNull(const Value& data) {
    if (!isPositionList(data))
        return {};
    // A read limited to another game type lacks the ordinary positions, and the ledger could take
    // their absence for a completed sale.
    if (m_gameType == 0 || m_gameType == GameBoardModel::GAME_TYPE_GENERIC)
        SrvActionSell::notePositions(*this, data, m_listsAll ? std::nullopt : std::optional(m_ids));
    if (m_listsAll) {
        // The count is taken from the whole reply, before passes() narrows it. Of five rows with
        // two bonus games and three ordinary ones, both counters get 3.
        const int openPositions = rowsWhere(data, isOrdinary).size();
        Model::shared().setPortfolioAssetsCounter(openPositions);
        GameBoardModel::instance().setPortfolioAssetsCounter(openPositions);
    }
    return rowsWhere(data, [this](const Value& row) { return passes(row); });
}

// A row must pass all three filters, but one without a side game id passes the last of them. With
// the ids 7 and 9 wanted, a row with 7 or null stays and a row with 8 goes.
bool SrvActionPortfolioList::passes(const Value& row) const {
    const Value sideGameId = row["sideGameId"];
    const bool isWantedSideGame =
        m_sideGameIds.empty() || sideGameId.isNull() || std::ranges::count(m_sideGameIds, sideGameId.toInt()) > 0;
    return matches(row["gameType"], m_gameType) && matchesSideGameType(row, m_sideGameType) && isWantedSideGame;
}

SrvActionGetPortfolioState::SrvActionGetPortfolioState(int categoryId, int gameType, int sideGameType,
                                                       const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(categoryId < 0 ? REQUEST_TYPE_STATIC_PORTFOLIO_LIST : REQUEST_TYPE_STATIC_PORTFOLIO_FILTERED_LIST,
                    REQUEST_CONTENT_TYPE_SINGLE, stateData(categoryId, gameType, sideGameType), success, error, 20,
                    lazy),
      m_gameType(gameType),
      m_sideGameType(sideGameType) {}

Value SrvActionGetPortfolioState::processDataOrNull(const Value& data) {
    return rowsWhere(data, [this](const Value& row) {
        const Value gameType = row["gameType"];
        // Here a row without a game type is dropped even when the filter is 0, whereas passes()
        // would let it through.
        return !gameType.isNull() && matches(gameType, m_gameType) && matchesSideGameType(row, m_sideGameType);
    });
}

SrvActionUpdatePortfolio::SrvActionUpdatePortfolio(int accountId, bool withStatic, const Callback& success,
                                                   const ErrorCallback& error, Lazy lazy)
    : SrvCompositeAction(portfolioMembers(accountId, withStatic), success, error, lazy), m_accountId(accountId) {}

Value SrvActionUpdatePortfolio::processDataOrNull(const Value& data) {
    const Value parts = SrvCompositeAction::processDataOrNull(data);
    // Without its positions, the portfolio would read as empty, and the running bonus games as ended.
    if (!parts || !parts["SrvActionVolitilePortfolioList"].isList())
        return {};
    // The trade objects are the base on which the other parts are laid. Object 12 with price 3 and
    // a position with "toId" 12 and value 40 become one row with id 12, price 3 and value 40. The
    // "id" is left out of the copying so that the row keeps that of its trade object.
    const Value rowsById = mapById(parts["SrvActionVolitilePortfolioTradingObjects"]);
    for (const Value& position : rowsOf(parts["SrvActionVolitilePortfolioList"]))
        copyAllButId(position, rowsById[position["toId"].toText()]);
    // Stored rows name their trade object in "tradingObjectId", not in "toId" as the positions do.
    for (const Value& stored : rowsOf(parts["SrvActionStaticPortfolioList"]))
        copyAllButId(stored, rowsById[stored["tradingObjectId"].toText()]);

    const Value merged = Value::listOf(rowsById.items());
    // Another account's bonus games must not replace the player's own running ones.
    if (isOwnPortfolio())
        SideGamesModel::instance().updateActiveGamesData(rowsWhere(merged, isBonusGame));
    return rowsWhere(merged, isOrdinary);
}

// The account counts as the player's own when it is negative and also when the player's id is
// given outright. SrvActionVolitilePortfolioList makes the same test before it reports to the
// ledger, so both have to agree.
bool SrvActionUpdatePortfolio::isOwnPortfolio() const {
    return m_accountId < 0 || ownId().looselyEquals(m_accountId);
}

SrvActionVolitilePortfolioTradingObjects::SrvActionVolitilePortfolioTradingObjects(int accountId)
    : SrvBaseAction(REQUEST_TYPE_GET_PORTFOLIO_VOLITILE_TRADING_OBJECTS, REQUEST_CONTENT_TYPE_SINGLE,
                    accountData(accountId), {}, {}, 20, Lazy::Yes) {}

SrvActionVolitilePortfolioList::SrvActionVolitilePortfolioList(int accountId)
    : SrvBaseAction(REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST, REQUEST_CONTENT_TYPE_SINGLE, accountData(accountId), {}, {},
                    20, Lazy::Yes),
      m_accountId(accountId) {}

Value SrvActionVolitilePortfolioList::processDataOrNull(const Value& data) {
    // The null keeps the merge from taking a malformed reply for an empty portfolio.
    if (!isPositionList(data))
        return {};
    // Positions of another account say nothing about the player's sales. The nullopt marks the
    // reply as a full listing.
    if (m_accountId < 0 || ownId().looselyEquals(m_accountId))
        SrvActionSell::notePositions(*this, data, std::nullopt);
    return data;
}

SrvActionStaticPortfolioList::SrvActionStaticPortfolioList(int accountId)
    : SrvBaseAction(REQUEST_TYPE_STATIC_PORTFOLIO_LIST, REQUEST_CONTENT_TYPE_SINGLE, accountData(accountId), {}, {}, 20,
                    Lazy::Yes) {}

} // namespace vq
