/*
 * Starts and collects up/down games for the player and keeps each panel in step with the board
 * poll. A panel's index is also its game's place in the model's list, but that place can change
 * while a request is under way, so replies are matched by id and the index is looked up again.
 * When a request fails in a way that leaves its outcome open, the game's id is kept and its panel
 * goes on loading until a board update finds the doubt settled. Only then is the form shown afresh
 * and unlocked.
 */
#include "board/updown/UpDownGameMediator.h"

#include "board/SideGameTerms.h"
#include "board/panel/TradeObjectHeaderView.h"
#include "board/panel/TradeObjectView.h"
#include "core/protocol/SrvBaseActionError.h"
#include "core/stats/Report.h"
#include "data/actions/SideGameRequests.h"
#include "data/model/GameBoardModel.h"
#include "ui/popups/AlertManager.h"

namespace vq {

namespace {

constexpr int RUNNING = TradeObjectView::TRADE_STATE_SIDEGAME_UPDOWN_RUNNING;
constexpr Point COLLECT_POINT{86, 390};

/// 0 for a failure that is no answer of the server.
int serverCodeOf(const Error& error) {
    return SrvBaseActionError::from(error) ? error.errorID() : 0;
}

void showNotice(const std::string& title, const std::string& text) {
    AlertManager::shared().showAlert(title, text, Alert::CLOSE);
}

} // namespace

void UpDownGameMediator::addListeners() {
    BoardMediator::addListeners();
    for (const bool up : {true, false}) {
        // Both directions share one handler, and the direction is bound here because the event's
        // data carries only the bid.
        listenToPanels(
            up ? TradeObjectView::EVENT_SIDEGAME_UPDOWN_BUY_UP : TradeObjectView::EVENT_SIDEGAME_UPDOWN_BUY_DOWN,
            {this, [this, up](int index, const Value& order) { handleStart(index, up, order["bid"].toNumber()); }});
    }
    listenToPanels(TradeObjectView::EVENT_SIDEGAME_UPDOWN_SELL, {this, &UpDownGameMediator::handleCollect});
    listenToPanels(TradeObjectView::EVENT_SIDEGAME_CLOSE);
}

int UpDownGameMediator::numberOfEntries() const {
    return static_cast<int>(GameBoardModel::instance().activeSideGames().size());
}

// Needs an index below numberOfEntries(). Where that is not certain, ask tradeObjectAt() first,
// which checks the range.
const SideGameVO& UpDownGameMediator::gameAt(int index) {
    return *GameBoardModel::instance().activeSideGames().at(index);
}

// The first instrument stands for the whole game. Null means that the index is out of range or
// that the game has no instrument.
Ref<TradeObjectVO> UpDownGameMediator::tradeObjectAt(int index) const {
    if (index < 0 || index >= numberOfEntries() || gameAt(index).tradingObjects.empty())
        return nullptr;
    return gameAt(index).tradingObjects.front();
}

int UpDownGameMediator::indexOfGame(int gameId) const {
    // Walks the panels and not the games, so that a found index is valid for panelAt() too. The
    // check of the trade object guards gameAt() when there are fewer games than panels.
    for (int index = 0; index < std::ssize(panels()); ++index) {
        if (tradeObjectAt(index) && gameAt(index).id == gameId)
            return index;
    }
    return -1;
}

// The panel's states for these games follow the server's in the same order, counted from the
// pending one: server state 0 is pending itself, and 2 is two places further on.
int UpDownGameMediator::polledStateAt(int index) const {
    // Added as reals, since the server's number may be any integer.
    return toInt(static_cast<double>(gameAt(index).state()) + TradeObjectView::TRADE_STATE_SIDEGAME_UPDOWN_PENDING);
}

int UpDownGameMediator::timeLimitAt(int index) const {
    return gameAt(index).duration;
}

void UpDownGameMediator::initPanel(int index) {
    using Effects = TradeObjectView::Effects;
    GameBoardModel& model = GameBoardModel::instance();
    // Used without a check, so a panel may be set up only for an index at which tradeObjectAt() is
    // not null.
    const Ref<TradeObjectVO> tradeObject = tradeObjectAt(index);
    const bool isSpeedWorld = model.activeCategotyType() == GameBoardModel::CATEGORY_TYPE_SPEED_GAME;
    TradeObjectView& panel = panelAt(index);
    panel.init(tradeObject->imgPath, tradeObject->id, isSpeedWorld ? Effects::Yes : Effects::No,
               TradeObjectHeaderView::TAB_HOUR);
    panel.updateWinLostValues(wholePercent(gameAt(index).returnWin), wholePercent(gameAt(index).returnLose));
    model.activateGraphUpdate(tradeObject);
}

void UpDownGameMediator::updateVolytileData(int index) {
    TradeObjectView& panel = panelAt(index);
    // A game in doubt keeps its locked form until a read settles it: a poll sent before may be out of date.
    if (panel.tradeState() != polledStateAt(index) && !keepsErrorForm(index) &&
        !SrvActionSideGameTurn::awaitsRead(gameAt(index).id))
        showPolledState(index);
    // Runs on every update, even when the form keeps its state, so the bid range follows the poll.
    showBidData(index);

    const TradingObjectVolytileDataVO& figures = *tradeObjectAt(index)->volytileData();
    // A pending instrument shows its change over the day, any other its own change. The price
    // label takes the daily one in both cases.
    const double change =
        figures.state == TradingObjectVolytileDataVO::STATE_PENDING ? figures.dailyChange : figures.change;
    panel.updateTradeStatus({.value = figures.value,
                             .profit = figures.profit,
                             .change = change,
                             .categoryMaxValue = figures.categoryMaxValue,
                             .priceLabel = priceLabelOf(figures.price, figures.dailyChange),
                             .gainerStatus = gainerStatusOf(figures)});
    panel.updateSign();
}

void UpDownGameMediator::updatePanelTimer(int index) {
    // In other states the clock is not touched from here.
    if (panelAt(index).tradeState() == RUNNING)
        panelAt(index).updateTime(gameAt(index).timeLeft());
}

bool UpDownGameMediator::showsBuyMarker(const TradeObjectView& panel) const {
    return panel.tradeState() == RUNNING;
}

void UpDownGameMediator::reportGraphTab(int index, int tab) {
    const int id = gameAt(index).id;
    reportStep({"Navigation", "Change graph tab", "SIDE GAME ID " + std::to_string(id), static_cast<double>(tab)},
               Value::record({{"sg_ID", id}, {"value", tab}}));
}

void UpDownGameMediator::handleBoardUpdate() {
    BoardMediator::handleBoardUpdate();
    // Loops over a copy, since erasing an id from the set that is being walked would invalidate
    // the loop's position.
    for (const int gameId : std::set(m_gamesAwaitingRead)) {
        if (SrvActionSideGameTurn::awaitsRead(gameId))
            continue;
        // The id goes even when its game has left the board; otherwise it would be looked at again
        // on every update.
        m_gamesAwaitingRead.erase(gameId);
        if (const int index = indexOfGame(gameId); index >= 0 && panelAt(index).tradeState() != polledStateAt(index))
            showPolledState(index);
        // Comes after the settled state is shown, so the player gets back the buttons of the right
        // phase and not those of the old one.
        rearmGame(gameId);
    }
}

void UpDownGameMediator::awaitRead(int index, int gameId) {
    // The ids form a set, so a second click or a repeated failure for the same game adds nothing.
    m_gamesAwaitingRead.insert(gameId);
    panelAt(index).setDisplayLoading(true);
}

void UpDownGameMediator::handleStart(int index, bool up, double bid) {
    const int id = gameAt(index).id;
    // While an earlier request is in doubt no second one is sent, as the first may have reached
    // the server. The click only puts the panel back to loading.
    if (SrvActionSideGameTurn::awaitsRead(id))
        return awaitRead(index, id);
    // The callbacks hold ids and not the index, because the board may list its games differently
    // by the time the reply arrives.
    make<SrvActionSideGameBuyUpDown>(
        id, up, bid, GameBoardModel::GAME_TYPE_SIDE_GAME, id,
        Callback{this, [this, tradeObjectId = tradeObjectAt(index)->id] { rearmAfterRead(tradeObjectId); }},
        ErrorCallback{this, [this, id](const Error& error) { handleStartError(id, error); }});
    panelAt(index).setDisplayLoading(true);
}

void UpDownGameMediator::handleCollect(int index, const Value&) {
    const int id = gameAt(index).id;
    if (SrvActionSideGameTurn::awaitsRead(id))
        return awaitRead(index, id);
    // Coins fly at the click, before the server has answered. A lost game takes the same path to
    // be closed, but without coins.
    if (gameAt(index).state() == TradingObjectVolytileDataVO::STATE_SIDE_GAME_WIN)
        panelAt(index).showCoinsAnimation({.start = COLLECT_POINT});
    make<SrvActionSideGameSellUpDown>(
        id, GameBoardModel::GAME_TYPE_SIDE_GAME, id,
        Callback{this, [this, tradeObjectId = tradeObjectAt(index)->id] { rearmAfterRead(tradeObjectId); }},
        ErrorCallback{this, [this, id](const Error& error) { handleCollectError(id, error); }});
    panelAt(index).setDisplayLoading(true);
}

void UpDownGameMediator::handleStartError(int gameId, const Error& error) {
    // Settles the form before anything else, so that a request which was never sent or was ended
    // early also frees or holds its panel, although it shows no message.
    settleOrAwaitRead(gameId);
    if (SrvBaseAction::isUnsentOrEnded(error))
        return;
    switch (const int code = serverCodeOf(error)) {
    case RESPONSE_ERROR_NOT_ENOUGH_COINS:
        // This message belongs to a panel, so none appears if the game has left the board
        // meanwhile.
        if (const int index = indexOfGame(gameId); index >= 0)
            showCoinsError(index);
        break;
    case RESPONSE_ERROR_SIDE_GAME_STARTED:
        showNotice("Notice", "Game already started");
        break;
    default:
        // A failure that is no answer of the server arrives here with code 0 and its own message.
        showRefusal(code, error.message());
    }
}

void UpDownGameMediator::handleCollectError(int gameId, const Error& error) {
    // The same order as for a failed start: first the form, then the message, if there is to be
    // one.
    settleOrAwaitRead(gameId);
    if (SrvBaseAction::isUnsentOrEnded(error))
        return;
    if (const int code = serverCodeOf(error); code == RESPONSE_ERROR_SIDE_GAME_COLLECTED)
        showNotice("Hey there", "U already clicked it :)");
    else
        showRefusal(code, error.message());
}

/// A refusal re-arms the form at once; after a failure of the line the game is in doubt, and its form waits.
void UpDownGameMediator::settleOrAwaitRead(int gameId) {
    const int index = indexOfGame(gameId);
    // A game in doubt that is no longer on the board falls through both branches: it has no panel
    // to hold, so its id is not stored.
    if (!SrvActionSideGameTurn::awaitsRead(gameId))
        rearmGame(gameId);
    else if (index >= 0)
        awaitRead(index, gameId);
}

// A game in doubt waits on for the read that settles it.
void UpDownGameMediator::rearmAfterWork(int index) {
    // Successful requests also come back through here. Leaving this to the base class alone would
    // unlock a form whose game is still in doubt.
    if (const int gameId = gameAt(index).id; SrvActionSideGameTurn::awaitsRead(gameId))
        awaitRead(index, gameId);
    else
        BoardMediator::rearmAfterWork(index);
}

void UpDownGameMediator::rearmGame(int gameId) {
    // Looks the panel up at the moment of use; for a game that has left the board nothing happens.
    if (const int index = indexOfGame(gameId); index >= 0)
        panelAt(index).rearmForm();
}

} // namespace vq
