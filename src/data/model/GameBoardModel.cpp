/*
 * Holds the trade objects and side games, picks out those of the open category and keeps them
 * fresh by polling. Trade objects must be loaded before side games, because each game is linked to
 * them by id. Opening a category closes the old board, gathers the new lists, starts the board
 * poll and fires the change. Replies write into the shared trade objects and then fire an event
 * that carries them. Running requests are held in members so that endPoll can take them out of the
 * engine.
 */
#include "data/model/GameBoardModel.h"

#include "core/Logger.h"
#include "core/protocol/SrvActionEngine.h"
#include "data/actions/BoardRequests.h"
#include "data/model/Records.h"
#include "data/model/TradeObjectVOMocked.h"
#include "data/model/TutorialModel.h"
#include "data/model/Universe.h"
#include "runtime/base/Globals.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace vq {

namespace {

constexpr std::size_t BOARD_SIZE = 4;
constexpr std::size_t PAIR_RACE_SIZE = 2;

// In ticks of the polling engine.
constexpr int BOARD_POLL_INTERVAL = 2;
constexpr int PAIR_RACE_POLL_INTERVAL = 0;
constexpr int GRAPH_POLL_INTERVAL = 30;

/// The first and the last of the items are each half as likely as any other.
std::size_t randomIndex(std::size_t count) {
    // For 4 items the fraction is stretched over 0 to 3 and rounded: index 0 gets the values up to
    // 0.5, index 1 those from 0.5 to 1.5. The count must be at least 1, since 0 - 1 wraps around
    // in an unsigned type.
    return toInt(roundHalfUp(randomFraction() * static_cast<double>(count - 1)));
}

void moveOneAtRandom(SideGameList& from, SideGameList& to) {
    // The source list must not be empty. The game is copied across before the erase, which
    // invalidates the iterator.
    const auto picked = from.begin() + randomIndex(from.size());
    to.push_back(*picked);
    from.erase(picked);
}

bool isMarketOpen(const SideGameVO& game) {
    return !game.tradingObjects.empty() && game.tradingObjects.front()->exchangeData->status == 1;
}

// Looser than isMarketOpen: an exchange still at its default status of -1 passes here but not
// there. Both ask only the first trade object's exchange.
bool canBeRaced(const SideGameVO& game) {
    return game.tradingObjects.size() >= PAIR_RACE_SIZE && game.tradingObjects.front()->exchangeData->status != 0;
}

// Callers clear "isActive" through the returned values, so these have to refer to the records that
// Universe holds.
std::vector<Value> categoriesOfWorld(int worldId) {
    return Universe::shared().getElement(Universe::ITEM_TYPE_WORLD, worldId)["categories"].items();
}

template <class T>
std::vector<int> idsOf(const std::vector<Ref<T>>& objects) {
    std::vector<int> ids;
    for (const Ref<T>& object : objects)
        ids.push_back(object->id);
    return ids;
}

/// A reply that is already on its way is passed over too.
void endPoll(Ref<SrvBaseAction>& request) {
    if (!request)
        return;
    SrvActionEngine::removeAction(request);
    // The caller's reference is already null when dispose runs, while the temporary keeps the
    // request alive until the call ends.
    std::exchange(request, nullptr)->dispose();
}

} // namespace

GameBoardModel& GameBoardModel::instance() {
    return global<GameBoardModel>();
}

void GameBoardModel::fire(const char* type, const TradeObjectList& tradeObjects) {
    dispatchEvent(GameBoardEvent(type, tradeObjects));
}

int GameBoardModel::activeCategotyType() const {
    return m_activeTradigObjects.empty() ? 0 : m_activeTradigObjects.front()->worldId;
}

std::vector<int> GameBoardModel::getActiveTradingObjectIDs() const {
    return idsOf(m_activeTradigObjects);
}

Ref<TradeObjectVO> GameBoardModel::getTradeObjectById(int id) const {
    return findById(m_tradigObjects, id);
}

Ref<SideGameVO> GameBoardModel::getSideGameById(int id) const {
    return findById(m_sideGames, id);
}

void GameBoardModel::setPortfolioAssetsCounter(int count) {
    // Clamped before the comparison, so writing -3 over a count of 0 is no change and fires
    // nothing.
    count = std::max(count, 0);
    if (count == m_portfolioAssetsCounter)
        return;
    m_portfolioAssetsCounter = count;
    fire(GameBoardEvent::PORTFOLIO_ASSETS_COUNTER_CHANGE);
}

void GameBoardModel::destroy() {
    closeBoard();
    // closeBoard has ended the day-series polls of the board's own trade objects; this ends those
    // started for others.
    for (auto& [id, request] : m_apdateGraphDataActionsById)
        endPoll(request);
    m_apdateGraphDataActionsById.clear();
    endPoll(m_updateVolatileExchanges);
    m_tradigObjects.clear();
    m_sideGames.clear();
}

// Loading

const TradeObjectList& GameBoardModel::initTradeObjects(const Value& records) {
    destroy(); // A logout that came before the game section existed has not emptied the model.
    for (const Value& record : records.items())
        m_tradigObjects.push_back(make<TradeObjectVO>(record));
    // Trade objects with equal displayOrder keep the server's order. Boards inherit this order,
    // and it decides which instruments an overfull board leaves out.
    std::ranges::stable_sort(m_tradigObjects, {}, [](const auto& tradeObject) { return tradeObject->displayOrder; });
    fire(GameBoardEvent::GAMEBOARD_INIT, m_tradigObjects);
    fire(GameBoardEvent::GAMEBOARD_EXCHANGES_UPDATE, m_tradigObjects);
    initNextExchangesUpdate();
    return m_tradigObjects;
}

const SideGameList& GameBoardModel::initSideGames(const Value& records) {
    m_sideGames.clear();
    for (const Value& record : rowsOf(records)) {
        const auto game = make<SideGameVO>(record);
        // Ids without a loaded trade object are dropped, so a game can end up with fewer or none.
        // The market checks test for that before they touch the first one.
        for (const Value& id : record["tradingObjects"].items()) {
            if (const auto tradeObject = getTradeObjectById(id.toInt()))
                game->tradingObjects.push_back(tradeObject);
        }
        m_sideGames.push_back(game);
    }
    // Both steps need every game linked, as they judge games by their trade objects' exchanges.
    pruneUpDownCategories();
    markPairRaceCategories();
    return m_sideGames;
}

SideGameList GameBoardModel::activeSideGamesOf(int categoryId) const {
    SideGameList games = m_sideGames;
    std::erase_if(games, [&](const auto& game) { return !game->isActive || game->categoryId != categoryId; });
    return games;
}

/// Of the playable categories that share a name, only the first is offered.
void GameBoardModel::pruneUpDownCategories() {
    std::set<std::string> names;
    for (const Value& category : categoriesOfWorld(CATEGORY_TYPE_UP_DOWN_SIDE_GAME)) {
        // The trimming stands first in the condition so that it also runs for a category that is
        // already inactive.
        const bool isPlayable = removeExtraSideGames(category["id"].toInt()) && category["isActive"];
        // A name is recorded only for a playable category. If the first of two namesakes has no
        // open market, it does not use up the name and the second is offered.
        if (!isPlayable || !names.insert(category["name"].toText()).second)
            category.set("isActive", 0);
    }
}

/// Leaves the category one board's worth of games, open markets first. Answers whether any market is open.
bool GameBoardModel::removeExtraSideGames(int categoryId) {
    SideGameList kept;
    SideGameList spare;
    for (const Ref<SideGameVO>& game : activeSideGamesOf(categoryId)) {
        if (isMarketOpen(*game))
            kept.push_back(game);
        else
            spare.insert(spare.begin(), game);
    }
    // Taken before closed games fill up the list: with none open and five closed, four games stay
    // but the answer is still false.
    const bool anyOpen = !kept.empty();
    // Only one of the two loops can run. With 2 open and 5 closed games, two closed ones are drawn
    // to make 4 and the other three leave the model; with 6 open, two of them are drawn out and
    // leave with the closed ones.
    while (kept.size() < BOARD_SIZE && !spare.empty())
        moveOneAtRandom(spare, kept);
    while (kept.size() > BOARD_SIZE)
        moveOneAtRandom(kept, spare);
    for (const Ref<SideGameVO>& game : spare)
        std::erase(m_sideGames, game.get());
    return anyOpen;
}

void GameBoardModel::markPairRaceCategories() {
    for (const Value& category : categoriesOfWorld(CATEGORY_TYPE_PAIR_RACE)) {
        const SideGameList races = activeSideGamesOf(category["id"].toInt());
        // The first active race alone decides for the whole category.
        if (races.empty() || !canBeRaced(*races.front()))
            category.set("isActive", 0);
    }
}

// The open board

void GameBoardModel::setActiveCategotyId(int categoryId) {
    if (categoryId == m_activeCategotyId)
        return;
    // Must come before the new id is stored, because it resets the id to NO_CATEGORY, and before
    // the lists are refilled, because they name the polls to end.
    closeBoard();
    m_activeCategotyId = categoryId;
    // Skipped on closing, where an empty board is expected and must not be logged as a wrong
    // count.
    if (categoryId != NO_CATEGORY) {
        collectActiveLists();
        checkActiveCount();
    }
    if (!m_activeTradigObjects.empty()) {
        // Only the board's list gets the mocked object; the full list keeps the real one. The swap
        // precedes startBoardPoll, which takes its ids from the board's list.
        if (TutorialModel::instance().isMocking())
            m_activeTradigObjects.front() = make<TradeObjectVOMocked>();
        startBoardPoll();
    }
    // Each newly opened board picks its popular trade object again, at its first update.
    m_needInitPopular = true;
    fire(GameBoardEvent::GAMEBOARD_CHANGE, m_activeTradigObjects);
}

void GameBoardModel::closeBoard() {
    endPoll(m_updateVolyntileDataAction);
    // The list is cleared only after this loop, since it tells which day-series polls belong to
    // the board.
    for (const Ref<TradeObjectVO>& tradeObject : m_activeTradigObjects)
        deactivateGraphUpdate(tradeObject);
    m_activeTradigObjects.clear();
    m_activeSideGames.clear();
    m_activeCategotyId = NO_CATEGORY;
}

void GameBoardModel::collectActiveLists() {
    for (const Ref<TradeObjectVO>& tradeObject : m_tradigObjects) {
        if (tradeObject->categoryId == m_activeCategotyId)
            m_activeTradigObjects.push_back(tradeObject);
    }
    // Trade objects of the category itself take precedence. Side games are looked up only when
    // there are none, so a non-empty m_activeSideGames marks a side-game board for the methods
    // below.
    if (!m_activeTradigObjects.empty())
        return;
    m_activeSideGames = activeSideGamesOf(m_activeCategotyId);
    for (const Ref<SideGameVO>& game : m_activeSideGames)
        std::ranges::copy(game->tradingObjects, std::back_inserter(m_activeTradigObjects));
}

// The first game's type stands for the whole board.
int GameBoardModel::activeSideGameType() const {
    return m_activeSideGames.empty() ? SIDE_GAME_TYPE_ALL : m_activeSideGames.front()->type;
}

// A trading category that lists more instruments than a board holds shows the first of them, in their order: a panel,
// its graph and its poll for each of the others would cost in proportion to whatever the server sends.
void GameBoardModel::checkActiveCount() {
    const bool isFullBoard = m_activeSideGames.empty() || activeSideGameType() == SIDE_GAME_TYPE_UP_DOWN_GAME;
    const std::size_t expected = isFullBoard ? BOARD_SIZE : PAIR_RACE_SIZE;
    const std::size_t actual = m_activeTradigObjects.size();
    if (actual == expected)
        return;
    // Only trading boards are cut. With 6 instruments the first 4 stay; with 3 the mismatch is
    // just logged, as it is for a side-game board of any wrong size.
    const bool isCut = m_activeSideGames.empty() && actual > expected;
    Logger::error(fmt::format("ACTIVE TRADE OBJECTS LENGTH SHOULD BE {} INSTEAD OF {}{}", expected, actual,
                              isCut ? fmt::format("; the board leaves out the last {}", actual - expected) : ""));
    if (isCut)
        m_activeTradigObjects.resize(expected);
}

void GameBoardModel::startBoardPoll() {
    constexpr bool withState = true;
    const int gameType = m_activeSideGames.empty() ? GAME_TYPE_GENERIC : GAME_TYPE_SIDE_GAME;
    // The ids are gathered once, here, so the board's lists must be final before this call.
    m_updateVolyntileDataAction = make<SrvActionUpdateTradingObjects>(
        m_activeCategotyId, getActiveTradingObjectIDs(), gameType, activeSideGameType(), idsOf(m_activeSideGames),
        withState, Callback{this, &GameBoardModel::handleTradingObjectsVolyntileData},
        ErrorCallback{this, &GameBoardModel::handleUpdateError}, Lazy::Yes);
    const bool isPairRace = activeSideGameType() == SIDE_GAME_TYPE_PAIR_RACE;
    SrvActionEngine::addAction(m_updateVolyntileDataAction, isPairRace ? PAIR_RACE_POLL_INTERVAL : BOARD_POLL_INTERVAL,
                               SendAtOnce::Yes);
}

void GameBoardModel::forceUpdateVolyntileData() {
    // There is no request while the board is closed or empty, and the call then does nothing.
    if (m_updateVolyntileDataAction)
        m_updateVolyntileDataAction->send();
}

void GameBoardModel::handleTradingObjectsVolyntileData(const Value& rows) {
    Ref<TradingObjectVolytileDataVO> best;
    Ref<TradingObjectVolytileDataVO> worst;
    for (const Ref<TradeObjectVO>& tradeObject : m_activeTradigObjects) {
        const Value row = rows[tradeObject->id];
        // A mocked object keeps its own figures, and one without a row keeps its last ones;
        // neither competes for best or worst.
        if (tradeObject->isMocked() || !row)
            continue;
        tradeObject->populateVolyntileData(row);
        const auto& figures = tradeObject->volytileData();
        // The comparisons are strict, so the first of equals wins: for changes of 1.2, -0.5 and
        // 1.2 the first is best and the second worst. A single row is both.
        if (!best || figures->dailyChange > best->dailyChange)
            best = figures;
        if (!worst || figures->dailyChange < worst->dailyChange)
            worst = figures;
    }
    if (best) {
        best->isBest = true;
        worst->isWorst = true;
    }
    // Has to follow the best and worst marks, because the popular one is chosen from the rest.
    if (m_needInitPopular)
        initPopularTtradeObject();
    // Stored before the event, so that listeners can already ask for the number of the read they
    // are shown.
    m_lastReadNumber = m_updateVolyntileDataAction ? m_updateVolyntileDataAction->sendNumber() : 0;
    fire(GameBoardEvent::GAMEBOARD_UPDATE, m_activeTradigObjects);
}

void GameBoardModel::initPopularTtradeObject() {
    std::vector<Ref<TradingObjectVolytileDataVO>> candidates;
    for (const Ref<TradeObjectVO>& tradeObject : m_activeTradigObjects) {
        const auto& figures = tradeObject->volytileData();
        figures->isPopular = false;
        // With four trade objects, one best and one worst, two candidates remain and each is
        // equally likely.
        if (!figures->isBest && !figures->isWorst)
            candidates.push_back(figures);
    }
    // The request for a pick stays set here, so the next board update tries again.
    if (candidates.empty())
        return;
    candidates[randomIndex(candidates.size())]->isPopular = true;
    m_needInitPopular = false;
}

// Day series

void GameBoardModel::activateGraphUpdate(const Ref<TradeObjectVO>& tradeObject, bool updateIfExist) {
    if (!tradeObject)
        return;
    // This creates an empty entry for a new id, and the reference writes the request straight into
    // the map.
    Ref<SrvBaseAction>& request = m_apdateGraphDataActionsById[tradeObject->id];
    if (request && !updateIfExist)
        return;
    if (!request) {
        request = make<SrvActionGetDailyChange>(tradeObject->id, Callback{this, &GameBoardModel::handleGraphData},
                                                ErrorCallback{this, &GameBoardModel::handleUpdateError}, Lazy::Yes);
        SrvActionEngine::addAction(request, GRAPH_POLL_INTERVAL);
    }
    // A new poll is sent at once whatever updateIfExist says; that flag only spares one already
    // running.
    request->send();
}

void GameBoardModel::deactivateGraphUpdate(const Ref<TradeObjectVO>& tradeObject) {
    if (!tradeObject)
        return;
    // The entry leaves the map before its poll is ended; for an id without a poll the extracted
    // node is empty.
    if (auto entry = m_apdateGraphDataActionsById.extract(tradeObject->id))
        endPoll(entry.mapped());
}

void GameBoardModel::handleGraphData(const Value& reply) {
    if (reply["id"].isNull())
        return;
    // Searched among the board's trade objects only, so a series for one that is not on the board
    // is ignored.
    if (const auto tradeObject = findById(m_activeTradigObjects, reply["id"].toInt())) {
        tradeObject->populateGraphData(reply);
        fire(GameBoardEvent::TRADE_OBJECT_UPDATE_GRAPH, {tradeObject});
    }
}

// Exchanges

int GameBoardModel::secondsToNextExchangeChange() const {
    const auto nextStatusOf = [](const auto& tradeObject) { return tradeObject->exchangeData->nextStatus(); };
    const auto nearest = std::ranges::min_element(m_tradigObjects, {}, nextStatusOf);
    // For 300, 45 and 1200 the answer is 45. An empty list, or a nearest value below zero such as
    // the default -1, gives 0.
    return nearest == m_tradigObjects.end() ? 0 : std::max(0, nextStatusOf(*nearest));
}

void GameBoardModel::initNextExchangesUpdate() {
    // The interval is set when a request is added, so a new delay takes a new request in place of
    // the old one.
    endPoll(m_updateVolatileExchanges);
    m_updateVolatileExchanges =
        make<SrvActionGetVolatileExchanges>(Callback{this, &GameBoardModel::updateVolatileExchanges},
                                            ErrorCallback{this, &GameBoardModel::handleUpdateError}, Lazy::Yes);
    // Seconds become engine ticks, rounded down; less than one tick gives an interval of 0.
    SrvActionEngine::addAction(m_updateVolatileExchanges,
                               secondsToNextExchangeChange() / SrvActionEngine::INTERVAL_IN_SECONDS);
}

void GameBoardModel::updateVolatileExchanges(const Value& exchanges) {
    const Value exchangesById = mapById(exchanges);
    for (const Ref<TradeObjectVO>& tradeObject : m_tradigObjects)
        tradeObject->populateExchangeData(exchangesById[tradeObject->exchangeData->id]);
    // Runs after the new data is in, as the next delay is computed from it. It also ends the
    // request whose reply is being handled.
    initNextExchangesUpdate();
    fire(GameBoardEvent::GAMEBOARD_EXCHANGES_UPDATE, m_tradigObjects);
}

// A failed poll is only logged: the model keeps its last data and fires nothing.
void GameBoardModel::handleUpdateError(const Error& error) {
    Logger::log(error.toString());
}

} // namespace vq
