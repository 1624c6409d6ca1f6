/*
 * Joins the race panels to the game board model and to the server requests. `setView` wires the
 * listeners and `build` sets up the race at the front of the active list; from then on each board
 * update passes through `handleBoardUpdate`, which refreshes the figures and reacts once to a
 * change of state. The player's actions send requests and then ask for a fresh poll rather than
 * changing the state themselves. `m_polledState` and `m_awaitsRead` remember the last update, so
 * that the buttons come back on only when a race is at rest and not in doubt.
 */
#include "board/pairrace/PairRaceMediator.h"

#include "board/SideGameTerms.h"
#include "board/pairrace/PairRaceFinishView.h"
#include "board/pairrace/PairRacePreView.h"
#include "board/pairrace/PairRaceView.h"
#include "board/pairrace/RaceSeries.h"
#include "core/ActivityManager.h"
#include "core/ViewStackManager.h"
#include "data/actions/SideGameRequests.h"
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "ui/popups/AlertManager.h"

#include <algorithm>

namespace vq {

namespace {

// The time left is read anew twice a second, between the board updates.
constexpr auto CLOCK_TICK = 500ms;
constexpr std::size_t RIVALS = 2;
constexpr int MIDDLE_BID = 1;
constexpr int FIRST_GRAPH_RANGE = 1;
constexpr int EXCHANGE_OPEN = 1;

// The count is checked before the rivals are looked at: other code takes them by the indexes 0 and
// 1.
bool canBeRaced(const SideGameVO& game) {
    const auto isOpen = [](const Ref<TradeObjectVO>& rival) { return rival->exchangeData->status == EXCHANGE_OPEN; };
    return game.type == SideGameVO::TYPE_PAIR_RACE && game.isActive && game.tradingObjects.size() == RIVALS &&
           std::ranges::all_of(game.tradingObjects, isOpen);
}

/// The nearest playable race from the given one, round the list by this step; the race itself comes last.
Ref<SideGameVO> findRaceFrom(int raceId, int step) {
    const SideGameList& games = GameBoardModel::instance().sideGames();
    const auto count = std::ssize(games);
    // An id that is not in the list gives `count`, from which the loop below still visits every
    // race once.
    const auto start = std::ranges::find(games, raceId, [](const auto& game) { return game->id; }) - games.begin();
    for (int distance = 1; distance <= count; ++distance) {
        // Adding `count` keeps the index from going negative: in a list of 4, from index 1 with
        // step -1, distance 3 gives 1 - 3 + 4 = 2. With an empty list the loop does not run, so
        // there is no division by zero.
        const Ref<SideGameVO>& game = games[(start + step * distance + count) % count];
        if (canBeRaced(*game))
            return game;
    }
    return nullptr;
}

// Needs a race with two rivals, as `openRace` returns it.
RaceCard cardOf(const SideGameVO& race) {
    return {race.id, race.name, {race.tradingObjects[0]->imgPath, race.tradingObjects[1]->imgPath}, race.duration};
}

const TradingObjectVolytileDataVO& figuresOf(const SideGameVO& race, int index) {
    return *race.tradingObjects[index]->volytileData();
}

} // namespace

PairRaceMediator::PairRaceMediator()
    : m_clock(CLOCK_TICK, {this, &PairRaceMediator::showTimeLeft}), m_polledState(PairRaceView::STATE_NONE) {}

PairRaceMediator::~PairRaceMediator() = default;

// Null is allowed and leaves the mediator without a view. Setting the same view again changes
// nothing, so the player's selections survive.
void PairRaceMediator::setView(const Ref<PairRaceView>& view) {
    if (view == m_view)
        return;
    // `wire` works on `m_view`, so the old view must be unwired before the member changes. The
    // model's listeners must go as well: `readLevel` and others use the view without a check.
    if (m_view)
        wire(&EventDispatcher::removeEventListener);
    m_clock.reset();
    m_view = view;
    if (!view)
        return;

    wire(&EventDispatcher::addEventListener);
    view->setNavigationVisible(true);
    // The selections go in before `build`, which reads the selected rival back from the view.
    view->setSelectedBid(0);
    view->setSelectedTradeObjectIndex(0);
    view->setSelectedGraph(FIRST_GRAPH_RANGE);
    ViewStackManager::instance().registerView(view);
    build();
    ActivityManager::reset();
}

// Adds or removes, depending on the method it is given. One list serves both ways, so a listener
// added here is also removed.
void PairRaceMediator::wire(Wiring wiring) {
    const auto link = [this, wiring](EventDispatcher& source, const char* type, void (PairRaceMediator::*handler)()) {
        (source.*wiring)(type, {this, handler});
    };
    link(*m_view, PairRaceView::EVENT_NAVIGATE_NEXT, &PairRaceMediator::showNextRace);
    link(*m_view, PairRaceView::EVENT_NAVIGATE_PREVIOUS, &PairRaceMediator::showPreviousRace);
    link(*m_view, PairRacePreView::EVENT_TRADE_OBJECT_SELECT, &PairRaceMediator::handleTradeObjectSelect);
    link(*m_view, PairRacePreView::EVENT_GRAPH_SELECT, &PairRaceMediator::handleGraphSelect);
    link(*m_view, PairRacePreView::EVENT_START, &PairRaceMediator::handleStart);
    link(*m_view, PairRaceFinishView::EVENT_FINISH, &PairRaceMediator::handleReplay);
    link(*m_view, PairRaceFinishView::EVENT_NEXT, &PairRaceMediator::handleNext);

    GameBoardModel& model = GameBoardModel::instance();
    link(model, GameBoardEvent::GAMEBOARD_CHANGE, &PairRaceMediator::build);
    link(model, GameBoardEvent::GAMEBOARD_UPDATE, &PairRaceMediator::handleBoardUpdate);
    link(model, GameBoardEvent::TRADE_OBJECT_UPDATE_GRAPH, &PairRaceMediator::showDaySeries);
    link(EvolutionModel::instance(), Event::CHANGE, &PairRaceMediator::readLevel);
}

// Null unless the first active game has two rivals. Callers rely on this when they index the
// rivals, and have to check for null.
Ref<SideGameVO> PairRaceMediator::openRace() {
    const SideGameList& games = GameBoardModel::instance().activeSideGames();
    return !games.empty() && games.front()->tradingObjects.size() == RIVALS ? games.front() : nullptr;
}

// Building

void PairRaceMediator::readLevel() {
    const Ref<EvolutionVO> level = EvolutionModel::instance().current();
    if (!level)
        return;
    // The order is that of the view's bid buttons: `handleStart` looks up the amount by the
    // selected index.
    m_bids = {level->minInvestment, middleBid(level->minInvestment, level->maxInvestment), level->maxInvestment};
    m_view->updateEvolution(m_bids);
}

void PairRaceMediator::build() {
    const Ref<SideGameVO> race = openRace();
    if (!race)
        return;
    // The bids must be known before `showBid`, which falls back on the middle one.
    readLevel();
    m_view->init(cardOf(*race), m_swapDirection);
    m_view->setWinValue(wholePercent(race->returnWin));
    // The view wants the part that is lost, the model has the part that is returned: a
    // `returnLose` of 0.2 makes a loss of 0.8.
    m_view->setLostValue(wholePercent(1 - race->returnLose));
    showBid(*race);
    // Before the start the pick is the player's selection in the view; afterwards it is the one
    // stored with the race.
    const bool isWaiting = race->state() == PairRaceView::STATE_PRE;
    m_view->setMasterTradeObjectIndex(isWaiting ? m_view->selectedTradeObjectIndex() : race->masterTradeObjectIndex());
    m_view->setState(race->state());
    // The next update then counts as a new state, even if the race stands as before, and so brings
    // the curve and the buttons.
    m_polledState = PairRaceView::STATE_NONE;
    // Nothing is offered before a read of this login has shown how the race stands: it may be running already.
    if (awaitsRead())
        m_view->setButtonsEnabled(false);
    adjustGraphPolling();
}

void PairRaceMediator::showBid(const SideGameVO& race) {
    // A race without an investment shows the middle bid.
    m_view->setBidValue(race.investment() > 0 ? race.investment() : m_bids[MIDDLE_BID]);
}

/// Once a race has started the server knows the pick, also of a race that an earlier session began.
void PairRaceMediator::followPick(const SideGameVO& race) {
    const bool isWaiting = race.state() == PairRaceView::STATE_PRE;
    const int pick = isWaiting ? m_view->selectedTradeObjectIndex() : race.masterTradeObjectIndex();
    // A negative index means that no pick is known; the one on show then stays.
    if (pick >= 0 && pick != m_view->masterTradeObjectIndex())
        m_view->setMasterTradeObjectIndex(pick);
}

void PairRaceMediator::adjustGraphPolling() {
    constexpr bool updateIfExist = false;
    const Ref<SideGameVO> race = openRace();
    if (!race)
        return;
    for (const Ref<TradeObjectVO>& rival : race->tradingObjects) {
        // Only a waiting race draws the graph data of its rivals. The later states have series of
        // their own, so the polling stops.
        if (race->state() == PairRaceView::STATE_PRE)
            GameBoardModel::instance().activateGraphUpdate(rival, updateIfExist);
        else
            GameBoardModel::instance().deactivateGraphUpdate(rival);
    }
}

// Following the server

void PairRaceMediator::handleBoardUpdate() {
    const Ref<SideGameVO> race = openRace();
    if (!race)
        return;
    const int state = race->state();
    showBid(*race);
    // The pick has to be right before the quotes are shown, because `showQuotes` decides who is
    // ahead from the view's master index.
    followPick(*race);
    showQuotes(*race);
    m_view->setState(state);
    adjustGraphPolling();

    // `exchange` hands back the state of the last update, so this is true only on the first update
    // with a new state.
    const bool isNewState = std::exchange(m_polledState, state) != state;
    // The exchange runs first, so the second operand already reads the new value. The result is
    // true only on the update in which the doubt ends, from true to false.
    const bool isSettled = std::exchange(m_awaitsRead, SrvActionSideGameTurn::awaitsRead(race->id)) && !m_awaitsRead;
    // A running race leaves here, before the code that turns the buttons on.
    if (state == PairRaceView::STATE_INGAME)
        return showRunningRace(*race);
    m_view->setVolantileData(0);
    // Entering a resting state turns the buttons on by itself. The other branch is for a race that
    // kept its state while a request was in doubt.
    if (isNewState)
        enterRestingState(state);
    else if (isSettled)
        enableButtons();
}

// A waiting race shows the changes of the day and no lead; a running one compares the changes
// since it began to count. With the second rival picked, changes of 0.4 and 0.7 put the player
// ahead.
void PairRaceMediator::showQuotes(const SideGameVO& race) {
    const TradingObjectVolytileDataVO& first = figuresOf(race, 0);
    const TradingObjectVolytileDataVO& second = figuresOf(race, 1);
    const int state = race.state();
    if (state == PairRaceView::STATE_PRE)
        return m_view->updateTradeObjectsData(false, first.price, first.dailyChange, second.price, second.dailyChange);
    // A finished race keeps showing the changes it was decided by: the day's changes could read as if the rival had
    // won.
    if (state == PairRaceView::STATE_FINISH_WIN || state == PairRaceView::STATE_FINISH_LOST) {
        const bool isWon = state == PairRaceView::STATE_FINISH_WIN;
        return m_view->updateTradeObjectsData(isWon, first.price, first.change, second.price, second.change);
    }

    // A tie wins.
    const bool isAhead =
        m_view->masterTradeObjectIndex() == 0 ? first.change >= second.change : second.change >= first.change;
    m_view->updateTradeObjectsData(isAhead, first.price, first.change, second.price, second.change);
}

void PairRaceMediator::showRunningRace(const SideGameVO& race) {
    m_clock.start();
    showTimeLeft();
    // The picked rival's series goes first. There are two rivals, so `1 - pick` is the other one;
    // without a pick the graph is left alone.
    const int pick = m_view->masterTradeObjectIndex();
    if (pick >= 0)
        m_view->updateGraph(figuresOf(race, pick).agregatedChange, figuresOf(race, 1 - pick).agregatedChange);
}

void PairRaceMediator::enterRestingState(int state) {
    // The winning curve goes in as the first series. The losing one goes in as the second, with
    // the first left empty.
    if (state == PairRaceView::STATE_FINISH_WIN)
        m_view->updateGraph(RaceSeries::winCurve());
    else if (state == PairRaceView::STATE_FINISH_LOST)
        m_view->updateGraph({}, RaceSeries::loseCurve());
    else if (state != PairRaceView::STATE_PRE)
        return;
    enableButtons();
}

void PairRaceMediator::showTimeLeft() {
    // The clock also calls this between updates, so the race is looked up again each time and may
    // be gone.
    if (const Ref<SideGameVO> race = openRace())
        m_view->setVolantileData(race->timeLeft());
}

void PairRaceMediator::showDaySeries() {
    const Ref<SideGameVO> race = openRace();
    // Without a race the graph is emptied.
    if (!race)
        return m_view->updateGraph();
    const auto seriesOf = [&](int index) {
        return RaceSeries::ofDay(race->tradingObjects[index]->graphData, m_view->selectedGraph());
    };
    // Uses the selection and not the master index: these series belong to the time before the
    // start, when the player can still change the pick.
    const int pick = m_view->selectedTradeObjectIndex();
    m_view->updateGraph(seriesOf(pick), seriesOf(1 - pick));
}

// The player's actions

void PairRaceMediator::handleTradeObjectSelect() {
    // The selection becomes the pick at once; the server hears of it only with the start.
    m_view->setMasterTradeObjectIndex(m_view->selectedTradeObjectIndex());
    showDaySeries();
}

void PairRaceMediator::handleGraphSelect() {
    adjustGraphPolling();
    showDaySeries();
}

void PairRaceMediator::handleStart() {
    const Ref<SideGameVO> race = GameBoardModel::instance().getSideGameById(m_view->id());
    if (!race)
        return;
    // Switched off before anything is sent, so that a second click cannot buy twice.
    m_view->setButtonsEnabled(false);
    // The buttons stay off on this path. The call has also noted the doubt, so the update that
    // ends it turns them on again.
    if (awaitsRead())
        return;
    const int pickId = race->tradingObjects[m_view->selectedTradeObjectIndex()]->id;
    make<SrvActionPairRaceBuyUpDown>(race->id, pickId, m_bids[m_view->selectedBid()],
                                     Callback{this, &PairRaceMediator::forcePoll},
                                     ErrorCallback{this, &PairRaceMediator::handleBuyError});
}

void PairRaceMediator::handleReplay() {
    m_view->setButtonsEnabled(false);
    if (awaitsRead())
        return;
    // The id is the one on show. Success only forces a poll, and the buttons wait for the state
    // that it brings.
    make<SrvActionPairRaceSell>(m_view->id(), Callback{this, &PairRaceMediator::forcePoll},
                                ErrorCallback{this, &PairRaceMediator::handleSellError});
}

void PairRaceMediator::handleNext() {
    m_view->setButtonsEnabled(false);
    // The request takes its id from the view, so it must be made before `showNextRace` moves on to
    // another race.
    make<SrvActionPairRaceSell>(m_view->id(), Callback{}, ErrorCallback{this, &PairRaceMediator::handleSellError});
    showNextRace();
}

void PairRaceMediator::handleBuyError(const Error& error) {
    // Called for its side effect: it notes whether the failed request left the race in doubt,
    // which `handleBoardUpdate` needs in order to see the doubt end.
    awaitsRead();
    // An error of this kind shows no alert.
    if (SrvBaseAction::isUnsentOrEnded(error))
        return enableButtons();
    AlertManager::shared().showAlert("Buy Error", error.message(), Alert::OK | Alert::CLOSE,
                                     {this, &PairRaceMediator::enableButtons});
    enableButtons();
}

void PairRaceMediator::handleSellError(const Error& error) {
    awaitsRead();
    if (SrvBaseAction::isUnsentOrEnded(error))
        return enableButtons();
    AlertManager::shared().showAlert("Sell Error", error.message(), Alert::OK | Alert::CLOSE,
                                     {this, &PairRaceMediator::enableButtons});
}

bool PairRaceMediator::awaitsRead() {
    // Without a view there is nothing to wait for. The answer is kept for comparison with the next
    // board update.
    m_awaitsRead = m_view && SrvActionSideGameTurn::awaitsRead(m_view->id());
    return m_awaitsRead;
}

/// A race in doubt keeps its buttons off until a read settles it.
void PairRaceMediator::enableButtons() {
    // Replies and alerts can come back after the view has gone, hence the check. The question is
    // put without storing the answer, because overwriting `m_awaitsRead` here could hide the end
    // of a doubt from `handleBoardUpdate`.
    if (m_view && !SrvActionSideGameTurn::awaitsRead(m_view->id()))
        m_view->setButtonsEnabled(true);
}

void PairRaceMediator::forcePoll() {
    // The success callback of a purchase and of a replay: the outcome is not taken from the reply
    // but polled.
    GameBoardModel::instance().forceUpdateVolyntileData();
}

void PairRaceMediator::switchRace(Direction direction) {
    const int step = static_cast<int>(direction);
    // Kept for `build`, which hands it to the view along with the new card; the sign is the
    // reverse of the step through the list.
    m_swapDirection = -step;
    // Null only when no race in the list can be played. If the current race is the only playable
    // one, it is found again.
    const Ref<SideGameVO> race = findRaceFrom(m_view->id(), step);
    if (!race)
        return;
    GameBoardModel::instance().setActiveCategotyId(race->categoryId);
    // The view has no state until a build or a board update gives it one. Clearing the remembered
    // state as well makes that update count as new, even when both races stand at the same point.
    m_view->setState(PairRaceView::STATE_NONE);
    m_polledState = PairRaceView::STATE_NONE;
}

} // namespace vq
