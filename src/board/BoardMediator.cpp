/*
 * Keeps one panel per entry of the open category in step with the game board model. A category
 * change rebuilds the panels. A board update refreshes at once the panels whose state has changed
 * and leaves the rest to a timer that takes one panel a tick, while a second timer drives the
 * clocks. A panel's place in m_tradeObjectViews is its entry's index in the model, and panel
 * events are handled by that index. Work that the server has answered is tracked by trade object
 * id instead, since the board may have changed meanwhile.
 */
#include "board/BoardMediator.h"

#include "board/GameBoardView.h"
#include "board/panel/TradeObjectHeaderView.h"
#include "board/panel/TradeObjectView.h"
#include "core/ActivityManager.h"
#include "core/ViewStackManager.h"
#include "core/events/EventWithData.h"
#include "core/protocol/Protocol.h"
#include "core/stats/Report.h"
#include "core/text/FigureForms.h"
#include "core/text/StringUtils.h"
#include "data/actions/TradingRequests.h"
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/TutorialModel.h"
#include "store/StoreCommands.h"
#include "ui/popups/AlertManager.h"
#include "ui/widgets/OpenCloseCountDown.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

// One panel is refreshed per step, so a board of five needs five steps, or 3.5 seconds, to go
// round.
constexpr Milliseconds REFRESH_STEP = 700ms;
constexpr Milliseconds CLOCK_STEP = 500ms;
// The counter runs 60, 59 and so on down to 0 and then starts over, so badges are worked out in
// one board update out of 61.
constexpr int POLLS_BETWEEN_BADGES = 60;
constexpr int CLOSING_SOON_SECONDS = 600;
constexpr int LAST_GROUP_WITH_FIXED_BIDS = 2;
constexpr int TUTORIAL_LEVEL_ID = 1;
constexpr int PERCENT = 100;
constexpr int PRICE_DECIMALS = 3;
constexpr double MILLISECONDS_PER_MINUTE = 60000;

/// The series holds one value a minute.
size_t pointsOfTab(int tab) {
    switch (tab) {
    case TradeObjectHeaderView::TAB_TEN_MINUTES:
        return 10;
    case TradeObjectHeaderView::TAB_HOUR:
        return 60;
    default:
        // 720 minutes are twelve hours; a tab without a case of its own gets this span.
        return 720;
    }
}

// From the third level group on, the player's coins cap the bid, but only while they lie strictly
// between the level's limits. With limits of 50 and 500, 200 coins give 200, while 30 coins give
// 500: a cap below the minimum would turn the range upside down. Zero or negative coins never cap,
// even when the minimum is zero.
double highestBidAt(const EvolutionVO& level) {
    const double coins = Model::shared().data()["coins"].toNumber();
    const bool coinsLimit = level.lgId > LAST_GROUP_WITH_FIXED_BIDS && coins > std::max(level.minInvestment, 0.0) &&
                            coins < level.maxInvestment;
    return coinsLimit ? coins : level.maxInvestment;
}

// Leverages are kept in percent and shown as factors, so 300 becomes 3. Both selections start at
// the top of their range.
BuyRanges rangesAt(const EvolutionVO& level) {
    const double highestBid = highestBidAt(level);
    return {.minBid = level.minInvestment,
            .maxBid = highestBid,
            .selectedBid = highestBid,
            .minLeverage = level.minLeverage / PERCENT,
            .maxLeverage = level.maxLeverage / PERCENT,
            .selectedLeverage = level.maxLeverage / PERCENT};
}

LevelSwitches switchesAt(const EvolutionVO& level, int timeLimit) {
    return {.showGraph = level.lgShowGraphs,
            .showPrice = level.lgShowPrices,
            .form = {.isBuyUp = level.isBuyUp,
                     .isBuyDown = level.isBuyDown,
                     .showBidSelector = level.lgShowBidSelector,
                     .showLeverageSelector = level.lgShowLeverageSelector,
                     .time = timeLimit}};
}

// The countdown to closing shows in the last ten minutes: at 599 seconds the state is MARKET_OPEN,
// at 600 it is HIDDEN. A closed exchange is reported as such however near its opening is.
int countdownStateOf(const ExchangeVO& exchange) {
    if (exchange.status == 0)
        return OpenCloseCountDown::MARKET_CLOSED;
    return exchange.nextStatusReal() < CLOSING_SOON_SECONDS ? OpenCloseCountDown::MARKET_OPEN
                                                            : OpenCloseCountDown::HIDDEN;
}

} // namespace

void showRefusal(int code, const std::string& message) {
    const std::string reason =
        code == RESPONSE_ERROR_MARKET_CLOSED
            ? "This exchange market is currently closed. Please try again when it will be opened."
            : message;
    AlertManager::shared().showAlert("Error #" + std::to_string(code), reason, Alert::CLOSE);
}

std::vector<std::string> priceLabelOf(double price, double dailyChange) {
    // An empty list stands for a price that is infinite or not a number.
    if (!std::isfinite(price))
        return {};
    const auto formsOf = [](double figure) {
        return FigureForms::currency(figure, "", StringUtils::CURRENCY_SIGN_MINUS, PRICE_DECIMALS);
    };
    // Dividing by the day's growth gives back the price before the move. A price of 110 with a
    // change of 10 comes from 110 / 1.1 = 100, so the move is 10.
    const double difference = price - price / (1 + dailyChange / PERCENT);
    // A change of -100 percent divides by zero; the price is then shown without a move.
    if (!std::isfinite(difference))
        return formsOf(price);
    return FigureForms::pair(
        formsOf(price), formsOf(difference),
        [](const std::string& shown, const std::string& move) { return shown + "(" + move + ")"; });
}

BoardMediator::BoardMediator()
    : m_tradeObjectUpdateTimer(REFRESH_STEP, {this, &BoardMediator::refreshNextPanel}),
      m_tradeObjectTimeTimer(CLOCK_STEP, {this, &BoardMediator::tickClocks}),
      m_coinOffer(make<CoinPackOffer>()) {}

BoardMediator::~BoardMediator() = default;

void BoardMediator::setView(const Ref<GameBoardView>& view) {
    if (view.get() == m_gameBoardView.get())
        return;
    // Unbinding comes before the new view is stored, while m_gameBoardView still names the view
    // whose listeners are being removed.
    if (m_gameBoardView)
        unbind();
    m_gameBoardView = view;
    if (m_gameBoardView)
        bind();
}

// Listeners come first because a board may prepare its helpers in addListeners():
// GameBoardMediator gives its clues the view there, and handleBoardChange() ends in a level change
// that starts a clue. handleBoardChange() is called directly so that the panels exist without
// waiting for the model to change.
void BoardMediator::bind() {
    addListeners();
    ViewStackManager::instance().registerView(m_gameBoardView);
    handleBoardChange();
    ActivityManager::reset();
}

void BoardMediator::addListeners() {
    GameBoardModel& model = GameBoardModel::instance();
    listen(model, GameBoardEvent::GAMEBOARD_CHANGE, {this, &BoardMediator::handleBoardChange});
    listen(model, GameBoardEvent::GAMEBOARD_UPDATE, {this, &BoardMediator::handleBoardUpdate});
    listen(model, GameBoardEvent::TRADE_OBJECT_UPDATE_GRAPH, {this, &BoardMediator::handleGraphUpdate});
    listen(EvolutionModel::instance(), Event::CHANGE, {this, &BoardMediator::handleLevelChange});
    listen(Model::shared(), Event::CHANGE, {this, &BoardMediator::handleBalanceChange});
    listen(*m_gameBoardView, Event::REMOVED_FROM_STAGE, {this, [this] { setView(nullptr); }});
    listenToPanels(TradeObjectView::EVENT_GRAPH_TAB_CHANGE, {this, &BoardMediator::handleGraphTabChange});
    listenToPanels(TradeObjectView::EVENT_GET_MORE, {this, &BoardMediator::handleGetMore});
    listenToPanels(TradeObjectView::EVENT_CLOSE_ERROR, {this, &BoardMediator::handleCloseError});
    listenToPanels(TradeObjectView::EVENT_VIEW_PORTFOLIO, {this, [this] { handleViewPortfolio(); }});
}

void BoardMediator::unbind() {
    for (const auto& [source, type, listener] : std::exchange(m_subscriptions, {})) {
        // The source is held weakly and may be gone by now.
        if (source)
            source->removeEventListener(type, listener);
    }
    m_tradeObjectUpdateTimer.reset();
    m_tradeObjectTimeTimer.reset();
    // With no panels, filledIndexes() is empty and indexOfTradeObject() gives -1, so a reply that
    // arrives after unbinding finds no panel to touch.
    m_tradeObjectViews.clear();
    m_workAwaitingRead.clear();
}

void BoardMediator::listen(EventDispatcher& source, const char* type, const Listener& listener) {
    // An event that is under way still reaches the listeners that were removed meanwhile.
    const Listener whileBound{this, [this, listener](Event& event) {
                                  if (m_gameBoardView)
                                      listener(event);
                              }};
    source.addEventListener(type, whileBound);
    // The wrapper is what was registered, so the wrapper has to be kept for unbind() to remove.
    m_subscriptions.push_back({&source, type, whileBound});
}

void BoardMediator::listenToPanels(const char* type, const PanelHandler& handler) {
    const auto answer = [this, handler](EventWithData& event) {
        ActivityManager::reset();
        // Handlers run only for a filled index, which lets them use tradeObjectAt(index) without a
        // null check. GameBoardMediator passes no handler for bid and leverage changes, which then
        // serve only as signs of activity.
        if (const int index = event.data["tradeObjectIndex"].toInt(); isFilled(index))
            handler(index, event.data);
    };
    listen(*m_gameBoardView, type, {this, answer});
}

int BoardMediator::numberOfEntries() const {
    return static_cast<int>(GameBoardModel::instance().activeTradigObjects().size());
}

// An index outside the list gives null as well, so callers may ask about a panel whose entry the
// model no longer has.
Ref<TradeObjectVO> BoardMediator::tradeObjectAt(int index) const {
    const TradeObjectList& active = GameBoardModel::instance().activeTradigObjects();
    return index >= 0 && index < std::ssize(active) ? active[index] : nullptr;
}

// Needs a filled index, as it goes through the trade object unchecked.
int BoardMediator::polledStateAt(int index) const {
    return tradeObjectAt(index)->volytileData()->state;
}

TradeObjectView& BoardMediator::panelAt(int index) const {
    return *m_tradeObjectViews.at(index);
}

// Both sides are checked, because the model's list can change before the panels are rebuilt to
// match it.
bool BoardMediator::isFilled(int index) const {
    return index >= 0 && index < std::ssize(m_tradeObjectViews) && tradeObjectAt(index);
}

std::vector<int> BoardMediator::filledIndexes() const {
    std::vector<int> indexes;
    for (int index = 0; index < std::ssize(m_tradeObjectViews); ++index) {
        if (isFilled(index))
            indexes.push_back(index);
    }
    return indexes;
}

int BoardMediator::indexOfTradeObject(int tradeObjectId) const {
    for (const int index : filledIndexes()) {
        if (tradeObjectAt(index)->id == tradeObjectId)
            return index;
    }
    return -1;
}

void BoardMediator::handleBoardChange() {
    replacePanels();
    // The timer's count is an index into the panels just removed. The next board update starts it
    // again.
    m_tradeObjectUpdateTimer.reset();
    if (m_tradeObjectViews.empty())
        m_tradeObjectTimeTimer.reset();
    else
        m_tradeObjectTimeTimer.start();

    if (const int categoryId = GameBoardModel::instance().activeCategotyId(); categoryId > 0)
        reportSection(fmt::format("Gameboard/{}", categoryId));
    // At zero, gainerStatusOf() gives real badges, so panels that the next board update refreshes
    // at once for a changed state get theirs; that same update then sets the counter back to 60.
    m_gainerStatusUpdateCounter = 0;
    for (const int index : filledIndexes())
        initPanel(index);
    // New panels know no limits yet, and no level event need follow a change of category.
    handleLevelChange();
}

/// A panel shows one trade object for life, so none of them survives a change of category.
void BoardMediator::replacePanels() {
    // The member is emptied before the loop, so anything that runs during the removal already sees
    // a board without panels.
    for (const auto& panel : std::exchange(m_tradeObjectViews, {}))
        m_gameBoardView->removeTradeObject(panel)->retire();

    // An entry without a trade object gets a panel too, which keeps panel and entry indexes equal.
    for (int index = 0; index < numberOfEntries(); ++index) {
        const auto panel = make<TradeObjectView>();
        panel->mockedForTutorial = index == 0 && TutorialModel::instance().isMocking();
        m_gameBoardView->addTradeObject(panel);
        m_tradeObjectViews.push_back(panel);
    }
}

void BoardMediator::handleLevelChange() {
    const EvolutionModel& levels = EvolutionModel::instance();
    const Ref<EvolutionVO> level = levels.current();
    if (!level)
        return;
    // During the tutorial the ranges come from the tutorial's level, while the switches still come
    // from the player's own. If that level cannot be found, the switches are updated and the
    // ranges stay as they are.
    const auto rangeLevel =
        TutorialModel::instance().isMocking() ? levels.getEvolutionByLevelId(TUTORIAL_LEVEL_ID) : level;
    for (const int index : filledIndexes()) {
        panelAt(index).updateEvolution(switchesAt(*level, timeLimitAt(index)));
        if (rangeLevel)
            panelAt(index).updateBuyFormValues(rangesAt(*rangeLevel));
    }
}

void BoardMediator::handleBalanceChange() {
    const Ref<EvolutionVO> level = EvolutionModel::instance().current();
    // In the lower groups highestBidAt() ignores the coins, so a new balance changes nothing
    // there.
    if (!level || level->lgId <= LAST_GROUP_WITH_FIXED_BIDS)
        return;
    for (const auto& panel : m_tradeObjectViews)
        panel->updateMaxInvestment(highestBidAt(*level));
}

// A panel whose state differs from the poll is refreshed now, since its form may offer the wrong
// action; the others wait for their tick.
void BoardMediator::handleBoardUpdate() {
    for (const int index : filledIndexes()) {
        if (panelAt(index).tradeState() != polledStateAt(index))
            updateVolytileData(index);
    }
    const int readNumber = GameBoardModel::instance().lastReadNumber();
    // The loop walks a copy because it erases from the map itself.
    for (const auto& [tradeObjectId, answeredAt] : std::map(m_workAwaitingRead)) {
        // A read numbered no higher than the count at the answer was sent before it and may still
        // show the old position. With 12 stored, read 12 is passed over and read 13 frees the
        // form.
        if (readNumber <= answeredAt)
            continue;
        m_workAwaitingRead.erase(tradeObjectId);
        if (const int index = indexOfTradeObject(tradeObjectId); index >= 0)
            rearmAfterWork(index);
    }
    if (--m_gainerStatusUpdateCounter < 0)
        m_gainerStatusUpdateCounter = POLLS_BETWEEN_BADGES;
    // Restarting sets the count back, so the round begins again at the first panel.
    m_tradeObjectUpdateTimer.restart();
}

// The first tick has count 1 and refreshes panel 0. With four panels the fifth tick finds index 4
// and stops the timer. A panel without a trade object uses up its tick.
void BoardMediator::refreshNextPanel() {
    const int index = m_tradeObjectUpdateTimer.currentCount() - 1;
    if (index >= std::ssize(m_tradeObjectViews))
        m_tradeObjectUpdateTimer.reset();
    else if (isFilled(index))
        updateVolytileData(index);
}

bool BoardMediator::keepsErrorForm(int index) const {
    return m_freezeErrorState && panelAt(index).showsErrorForm();
}

void BoardMediator::showPolledState(int index) {
    TradeObjectView& panel = panelAt(index);
    // A profit of zero goes through the overload that passes no profit.
    if (const double profit = tradeObjectAt(index)->volytileData()->profit; profit != 0)
        panel.updateTradeState(polledStateAt(index), profit);
    else
        panel.updateTradeState(polledStateAt(index));
    // The graph and the timer follow the state change because both read the panel's new state:
    // showsBuyMarker() decides on it, and so does GameBoardMediator's updatePanelTimer().
    updateGraphData(index);
    updatePanelTimer(index);
}

void BoardMediator::showBidData(int index) {
    const auto& figures = *tradeObjectAt(index)->volytileData();
    // A buy type other than up, including none yet, is shown as down.
    panelAt(index).updateBidData({.bid = figures.investment,
                                  .leverage = figures.leverage / PERCENT,
                                  .buyUp = figures.buyTypeId == SrvActionBuy::BUY_DIRECTOPN_UP});
}

int BoardMediator::gainerStatusOf(const TradingObjectVolytileDataVO& figures) const {
    if (m_gainerStatusUpdateCounter != 0)
        return TradeStatus::KEEP_BADGE;
    // The order is the priority: an object that is both best and popular gets the gaining badge.
    if (figures.isBest)
        return TradeObjectHeaderView::BADGE_BIGGEST_GAINING;
    if (figures.isWorst)
        return TradeObjectHeaderView::BADGE_BIGGEST_LOSING;
    return figures.isPopular ? TradeObjectHeaderView::BADGE_POPULAR : TradeObjectHeaderView::BADGE_NONE;
}

void BoardMediator::tickClocks() {
    for (const int index : filledIndexes()) {
        const ExchangeVO& exchange = *tradeObjectAt(index)->exchangeData;
        panelAt(index).updateMarketTime(countdownStateOf(exchange), exchange.nextStatusReal());
        updatePanelTimer(index);
    }
}

void BoardMediator::handleGraphUpdate(GameBoardEvent& event) {
    for (const auto& tradeObject : event.tradingObjects) {
        if (const int index = indexOfTradeObject(tradeObject->id); index >= 0)
            updateGraphData(index);
    }
}

void BoardMediator::handleGraphTabChange(int index, const Value& choice) {
    const int tab = choice["value"].toInt();
    // The model gathers graph data only while a tab other than TAB_NOW is chosen.
    if (tab == TradeObjectHeaderView::TAB_NOW)
        GameBoardModel::instance().deactivateGraphUpdate(tradeObjectAt(index));
    else
        GameBoardModel::instance().activateGraphUpdate(tradeObjectAt(index));
    reportGraphTab(index, tab);
}

void BoardMediator::updateGraphData(int index) {
    TradeObjectView& panel = panelAt(index);
    const Ref<TradeObjectVO> tradeObject = tradeObjectAt(index);
    const std::vector<double>& day = tradeObject->graphData;
    // Takes the newest points of the day, or the whole day when it holds fewer than the tab wants.
    const std::vector<double> series(day.end() - std::min(day.size(), pointsOfTab(panel.graphTabIndex())), day.end());

    const double sinceBuy = Model::shared().currentServerTime() - tradeObject->volytileData()->buyDateTime;
    const double minutes = roundHalfUp(sinceBuy / MILLISECONDS_PER_MINUTE);
    // A buy stamped more than half a minute ahead of the server time rounds below zero and gets no
    // marker.
    const bool hasMarker = showsBuyMarker(panel) && minutes >= 0 && !series.empty();
    // The marker is the buy's age as a share of the series: 15 minutes on 60 points give 0.25. A
    // buy older than the series gives more than 1.
    panel.updateGraphData(series, hasMarker ? minutes / series.size() : NOT_A_NUMBER);
}

void BoardMediator::pollNow() {
    GameBoardModel::instance().forceUpdateVolyntileData();
}

void BoardMediator::rearmAfterRead(int tradeObjectId) {
    // The count is taken before the poll goes out, so the read sent by that poll is numbered above
    // it and can free the form. A second call for the same object replaces the count with the
    // later one.
    m_workAwaitingRead[tradeObjectId] = SrvBaseAction::sendCount();
    pollNow();
}

void BoardMediator::rearmAfterWork(int index) {
    panelAt(index).rearmForm();
}

void BoardMediator::showCoinsError(int index) {
    // Without the freeze the next refresh would swap the error form for the polled state's form.
    m_freezeErrorState = true;
    // A player with more than one asset is told to sell something, and no pack is loaded.
    if (Model::shared().portfolioAssetsCounter() > 1) {
        panelAt(index).updateTradeState(TradeObjectView::TRADE_STATE_ERROR_COINS_SELL_TO);
        return;
    }
    m_coinOffer->loadCoinsPackages({this, &BoardMediator::showCoinsOffer});
    panelAt(index).updateTradeState(TradeObjectView::TRADE_STATE_ERROR_COINS);
}

void BoardMediator::showCoinsOffer(const Value& pack) {
    // The callback carries no index, so the pack goes to each panel, whether or not it shows the
    // coins form.
    for (const auto& panel : m_tradeObjectViews)
        panel->updateCoinsErrorData(pack["price"].toNumber(), pack["coins"].toNumber());
}

void BoardMediator::handleGetMore(int, const Value& request) {
    // Lifted before the request is examined, so a request for something other than coins also lets
    // the panel follow the polls again.
    m_freezeErrorState = false;
    if (!request["buyCoins"])
        return;
    if (request["buyPack"])
        m_coinOffer->buy();
    else
        make<LocalActionShowBuyCoinsPopup>();
}

void BoardMediator::handleCloseError(int, const Value&) {
    // The freeze has to end before the poll, or its answer would leave the closed error form in
    // place.
    m_freezeErrorState = false;
    pollNow();
}

void BoardMediator::handleViewPortfolio() {
    make<LocalActionShowPortfolio>();
    m_freezeErrorState = false;
}

} // namespace vq
