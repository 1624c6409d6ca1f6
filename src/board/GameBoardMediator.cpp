/*
 * Adds trading to the shared board: it sends the buys and sales that the panels ask for and fills
 * the panels from the polled figures or from a running side game. A successful reply does not set
 * the panel's state itself; it asks for a new poll, and the panel follows what that shows. A sale
 * locks its panel's form until a board update arrives after the sale has settled. Stars for a sale
 * without profit wait in a list of their own until new experience comes in.
 */
#include "board/GameBoardMediator.h"

#include "board/GameBoardView.h"
#include "board/forms/TradeObjectErrorView.h"
#include "board/panel/TradeObjectHeaderView.h"
#include "board/panel/TradeObjectView.h"
#include "board/trading/BoardClues.h"
#include "board/trading/BonusGames.h"
#include "board/trading/LeveragePackOffer.h"
#include "board/trading/TrendUsers.h"
#include "core/ActivityManager.h"
#include "core/Shell.h"
#include "core/ViewStackEvent.h"
#include "core/ViewStackManager.h"
#include "core/events/AppEventBus.h"
#include "core/events/AppEventDispatcher.h"
#include "core/events/EventWithData.h"
#include "core/protocol/SrvBaseActionError.h"
#include "core/stats/Report.h"
#include "core/stats/URecorderWrapper.h"
#include "data/actions/TradingRequests.h"
#include "data/model/ABRangeTest.h"
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/SideGamesModel.h"
#include "data/model/TutorialModel.h"
#include "effects/coins/SaleCelebration.h"
#include "store/StoreCommands.h"

#include <limits>

namespace vq {

namespace {

constexpr int UP = SrvActionBuy::BUY_DIRECTOPN_UP;
constexpr int DOWN = SrvActionBuy::BUY_DIRECTION_DOWN;
constexpr int PERCENT = 100;
// Stands for a position whose time has not begun. It is below any limit, so updatePanelTimer() has
// to test for it before subtracting, where it would overflow.
constexpr int NO_RUN_TIME = std::numeric_limits<int>::min();
constexpr int FIRST_LEVEL_GROUP = 1;
/// The panel that the mascot buys on when it is asked to choose.
constexpr int SUGGESTED_PANEL = 1;

std::string labelOf(int tradeObjectId) {
    return "TO ID " + std::to_string(tradeObjectId);
}

} // namespace

GameBoardMediator::GameBoardMediator()
    : m_clues(make<BoardClues>()), m_bonusGames(make<BonusGames>()), m_leverageOffer(make<LeveragePackOffer>()) {
    AppEventBus::fire(AppEventBus::GAMEBOARD_RESUMED);
}

GameBoardMediator::~GameBoardMediator() = default;

// Zero means no time limit: the panels' clocks are left alone and buys are reported without the "
// TLT" suffix. That holds outside speed games, during the tutorial and while no level is known.
int GameBoardMediator::tradeObjectRunningTime() const {
    const Ref<EvolutionVO> level = EvolutionModel::instance().current();
    const bool isSpeed = GameBoardModel::instance().activeCategotyType() == GameBoardModel::CATEGORY_TYPE_SPEED_GAME;
    return level && isSpeed && !TutorialModel::instance().isMocking() ? level->lgShowCustom4 : 0;
}

int GameBoardMediator::feedbackLevelOf(double profit, double investment) {
    // Written as a negation so that an investment that is not a number also gives 0, along with
    // zero and negative ones.
    if (!(investment > 0))
        return 0;
    // Each key is the upper end of a range, and the level grows with the size of the move in
    // either direction. A loss of 30 on 100 is -0.3, between -0.5 and -0.25, and gives 2; a gain
    // of 10 on 100 gives 1. The last key takes in all larger gains.
    const ABRangeTest<int>::Map levels{
        {-0.5, 3}, {-0.25, 2}, {-0.05, 1}, {0.05, 0}, {0.25, 1}, {0.5, 2}, {std::numeric_limits<int>::max(), 3}};
    return ABRangeTest<int>(levels, profit / investment).value().value_or(0);
}

void GameBoardMediator::addListeners() {
    BoardMediator::addListeners();
    listenToPanels(TradeObjectView::EVENT_BUY_UP,
                   {this, [this](int index, const Value& order) { handleBuy(index, order, UP); }});
    listenToPanels(TradeObjectView::EVENT_BUY_DOWN,
                   {this, [this](int index, const Value& order) { handleBuy(index, order, DOWN); }});
    listenToPanels(TradeObjectView::EVENT_SELL, {this, &GameBoardMediator::handleSell});
    listenToPanels(TradeObjectView::EVENT_RESTART, {this, &GameBoardMediator::handleRestart});
    listenToPanels(TradeObjectView::EVENT_BID_CHANGE);
    listenToPanels(TradeObjectView::EVENT_LEVERAGE_CHANGE);
    listen(*view(), GameBoardView::EVENT_CLUE_CLICK, {this, &GameBoardMediator::handleClueClick});
    listen(ViewStackManager::instance(), ViewStackEvent::TOP_CHANGE, {this, &GameBoardMediator::handleTopChange});
    // These two listeners bypass listen(), so they are not among the subscriptions that the base
    // class removes; unbind() must take them off with matching arguments.
    AppEventDispatcher::addEventListener(AppEventDispatcher::TRADE_OBJECT_AUTO_SALE,
                                         {this, &GameBoardMediator::handleAutoSale});
    AppEventDispatcher::addEventListener(AppEventDispatcher::WORK_SETTLED, {this, &GameBoardMediator::handleSettled});
    // The clues need their view before bind() goes on to the board change, which ends in
    // initClue().
    m_clues->setView(view());
    m_bonusGames->watch();
}

void GameBoardMediator::unbind() {
    BoardMediator::unbind();
    AppEventDispatcher::removeEventListener(AppEventDispatcher::TRADE_OBJECT_AUTO_SALE,
                                            {this, &GameBoardMediator::handleAutoSale});
    AppEventDispatcher::removeEventListener(AppEventDispatcher::WORK_SETTLED,
                                            {this, &GameBoardMediator::handleSettled});
    m_clues->setView(nullptr);
    m_bonusGames->stop();
}

void GameBoardMediator::initPanel(int index) {
    GameBoardModel& model = GameBoardModel::instance();
    const Ref<TradeObjectVO> tradeObject = tradeObjectAt(index);
    const bool isLongGame = model.activeCategotyType() == GameBoardModel::CATEGORY_TYPE_LONG_GAME;
    // A long game opens on the hour tab without a tab event, so the graph updates that
    // handleGraphTabChange() would start are started here.
    if (isLongGame)
        model.activateGraphUpdate(tradeObject);
    panelAt(index).init(tradeObject->imgPath, tradeObject->id, TradeObjectView::Effects::Yes,
                        isLongGame ? TradeObjectHeaderView::TAB_HOUR : TradeObjectHeaderView::TAB_NOW);

    auto& figures = *tradeObject->volytileData();
    // The friends are stored with the figures, so they stay the same for as long as those figures
    // are kept and no panel is set up anew for them.
    figures.trendUsers = getRandomFriends();
    panelAt(index).updateMarketSocial(figures.trendsCount, figures.trendUsers);
}

void GameBoardMediator::handleLevelChange() {
    BoardMediator::handleLevelChange();
    m_clues->initClue();
}

void GameBoardMediator::handleBalanceChange() {
    BoardMediator::handleBalanceChange();
    // The model's change event that reports a new balance also brings the experience that the
    // stars wait for.
    flyAwaitedStars();
}

void GameBoardMediator::handleBoardUpdate() {
    // The base goes first, so a panel whose state has changed already has its new form when
    // rearmAfterSales() unlocks it.
    BoardMediator::handleBoardUpdate();
    rearmAfterSales();
    m_bonusGames->updateFireworks(*view());
}

void GameBoardMediator::updateVolytileData(int index) {
    const Ref<TradeObjectVO> tradeObject = tradeObjectAt(index);
    auto& figures = *tradeObject->volytileData();
    // Serves both a side game and the polled position: value, profit and investment come from the
    // one passed in, while price, daily change and badge come from the poll in either case.
    const auto statusOf = [&](const auto& position, double change) {
        return TradeStatus{.value = position.value,
                           .profit = position.profit,
                           .change = change,
                           .categoryMaxValue = figures.categoryMaxValue,
                           .priceLabel = priceLabelOf(figures.price, figures.dailyChange),
                           .gainerStatus = gainerStatusOf(figures),
                           .status = feedbackLevelOf(position.profit, position.investment)};
    };

    TradeObjectView& panel = panelAt(index);
    // While a side game runs, the panel shows the game's figures and does not follow the polled
    // state, and the game is given the latest price.
    if (const auto game = SideGamesModel::instance().getActiveGameDataForTO(tradeObject->id)) {
        game->price = figures.price;
        panel.updateTradeStatus(statusOf(*game, game->change));
    } else {
        followPolledState(index);
        // A held position shows its own change; an object that is not held shows the day's.
        const bool isHeld = figures.state != TradingObjectVolytileDataVO::STATE_PENDING;
        panel.updateTradeStatus(statusOf(figures, isHeld ? figures.change : figures.dailyChange));
    }

    // The new count is stored and compared with the old one in one step, so the panel is touched
    // only when the number differs.
    if (const int count = nextTrendsCount(figures.trendsCount); std::exchange(figures.trendsCount, count) != count)
        panel.updateMarketSocial(count);
}

// The lock comes last so that it also reaches a form that showPolledState() has just swapped in;
// it is applied again at each refresh while the sale is open.
void GameBoardMediator::followPolledState(int index) {
    if (panelAt(index).tradeState() != polledStateAt(index) && !keepsErrorForm(index))
        showPolledState(index);
    showBidData(index);
    // The panel re-arms at the board update after the sale has settled.
    if (holdsBuyBack(tradeObjectAt(index)->id))
        panelAt(index).lockForm();
}

// A sale in doubt counts as well: until a read of the positions settles it, nobody knows whether
// there is still a position to sell or room for a new buy.
bool GameBoardMediator::holdsBuyBack(int tradeObjectId) {
    return SrvActionSell::isUnderWay(tradeObjectId) || SrvActionSell::isInDoubt(tradeObjectId);
}

// A buy's read may arrive while a sale of the same object is still open. The form then stays
// locked, and rearmAfterSales() frees it later.
void GameBoardMediator::rearmAfterWork(int index) {
    if (!holdsBuyBack(tradeObjectAt(index)->id))
        BoardMediator::rearmAfterWork(index);
}

void GameBoardMediator::updatePanelTimer(int index) {
    const int limit = tradeObjectRunningTime();
    // Only a held position in a timed game has a running clock.
    if (limit <= 0 || panelAt(index).tradeState() != TradeObjectView::TRADE_STATE_SELL)
        return;
    const IGameScreen* screen = Shell::gameScreen();
    // With a limit of 60, an elapsed time of 45 shows 15. Past the limit the clock is not updated
    // any more. Without a game screen the full limit is shown.
    const int elapsed = screen ? screen->getRunnedTimeForTo(tradeObjectAt(index)->id) : NO_RUN_TIME;
    // Until the automatic sale has listed the position, its time has not begun to run: 00:00 would read as time up.
    if (elapsed <= limit)
        panelAt(index).updateTime(elapsed == NO_RUN_TIME ? limit : limit - elapsed);
}

bool GameBoardMediator::showsBuyMarker(const TradeObjectView& panel) const {
    return panel.tradeState() == TradeObjectView::TRADE_STATE_SELL ||
           panel.tradeState() == TradeObjectView::TRADE_STATE_BOMB;
}

void GameBoardMediator::reportGraphTab(int index, int tab) {
    const int id = tradeObjectAt(index)->id;
    reportStep({"Navigation", "Change graph tab", labelOf(id), static_cast<double>(tab)},
               Value::record({{"to_ID", id}, {"value", tab}}));
}

void GameBoardMediator::reportAction(int index, const std::string& action, double value, const std::string& section) {
    const int id = tradeObjectAt(index)->id;
    reportStep({"Game actions", action, labelOf(id), value}, Value::record({{"to_ID", id}, {"value", value}}), section);
}

void GameBoardMediator::handleBuy(int index, const Value& order, int direction) {
    const double bid = order["bid"].toNumber();
    // The form gives leverage as a factor and the server takes percent: 5 becomes 500.
    const int leveragePercent = order["leverage"].toInt() * PERCENT;
    AppEventBus::fire(AppEventBus::BUY_CLICK, bid);

    // A tutorial buy never reaches the server. It is written into the object's figures, and the
    // poll that follows brings it to the panel by the usual route. It is not reported either.
    if (panelAt(index).mockedForTutorial) {
        auto& figures = *tradeObjectAt(index)->volytileData();
        figures.investment = bid;
        figures.leverage = leveragePercent;
        figures.buyTypeId = direction;
        pollNow();
        return;
    }
    sendBuy(index, bid, direction, leveragePercent);
    const std::string action = direction == UP ? "Buy up" : "Buy down";
    reportAction(index, tradeObjectRunningTime() > 0 ? action + " TLT" : action, bid,
                 "Gameboard/TLT start/" + std::to_string(panelAt(index).sideGameId()));
}

void GameBoardMediator::sendBuy(int index, double bid, int direction, int leveragePercent) {
    const int id = tradeObjectAt(index)->id;
    // The callbacks keep the id and not the index: by the time the reply comes the category may
    // have changed, and the index could then name another object's panel.
    make<SrvActionBuy>(id, bid, direction, leveragePercent, Callback{this, [this, id] { rearmAfterRead(id); }},
                       ErrorCallback{this, [this, id](const Error& error) { handleBuyError(id, error); }});
}

void GameBoardMediator::handleBuyError(int tradeObjectId, const Error& error) {
    const bool isRefusal = SrvBaseActionError::from(error) != nullptr;
    // A buy whose reply was lost may have gone through, and then has to be counted and timed all the same.
    if (IGameScreen* screen = Shell::gameScreen(); screen && !isRefusal)
        screen->updateAutoSale();

    // Looked up only after the automatic sale has been updated, since that is needed even when the
    // panel has left the board.
    const int index = indexOfTradeObject(tradeObjectId);
    if (index < 0)
        return;
    // The error number is compared only for a server's refusal; a number from a failed connection
    // could otherwise be taken for one of the two codes.
    switch (isRefusal ? error.errorID() : 0) {
    case TradeObjectErrorView::ERROR_COINS:
        showCoinsError(index);
        URecorderWrapper::saveMeta(URecorderWrapper::ALERT, "Not Enough Coins");
        break;
    case TradeObjectErrorView::ERROR_LEVERAGE:
        showLeverageError(index);
        URecorderWrapper::saveMeta(URecorderWrapper::ALERT, "Not Enough Power Play");
        break;
    default:
        // The two cases above replace the form; here the buy form stays, so it must be made usable
        // again.
        panelAt(index).rearmForm();
        // A buy whose reply was lost says nothing: it may have gone through, and the next poll shows whether it did.
        if (isRefusal)
            showRefusal(error.errorID(), error.message());
    }
}

void GameBoardMediator::showLeverageError(int index) {
    // Frozen for the same reason as in showCoinsError(): the polled state differs from the error
    // state and would replace it.
    setFreezeErrorState(true);
    m_leverageOffer->loadLeveragePackages({this, &GameBoardMediator::showLeverageOffer});
    panelAt(index).updateTradeState(TradeObjectView::TRADE_STATE_ERROR_LEVERAGE);
    // The clue is shown after the error form has been swapped in, and only to players of the first
    // level group.
    if (const auto level = EvolutionModel::instance().current(); level && level->lgId == FIRST_LEVEL_GROUP)
        m_clues->showLeverageClue(index);
}

void GameBoardMediator::showLeverageOffer(double leverage, double coins) {
    for (const auto& panel : panels())
        panel->updateLeverageErrorData(leverage, coins);
}

void GameBoardMediator::handleGetMore(int index, const Value& request) {
    // The base lifts the freeze and answers requests for coins; what is left here concerns
    // leverage.
    BoardMediator::handleGetMore(index, request);
    if (!request["buyLeverage"])
        return;
    if (request["buyPack"])
        m_leverageOffer->buy();
    else
        make<LocalActionShowBuyLeveragePopup>();
    m_clues->hide();
}

void GameBoardMediator::handleCloseError(int index, const Value& request) {
    BoardMediator::handleCloseError(index, request);
    // The clue belongs to the leverage form, so closing the coins form leaves it alone.
    if (request["buyLeverage"])
        m_clues->hide();
}

void GameBoardMediator::handleSell(int index, const Value&) {
    const Ref<TradeObjectView> panel = panels()[index];
    const Ref<TradeObjectVO> tradeObject = tradeObjectAt(index);
    AppEventBus::fire(AppEventBus::SELL_CLICK);
    // A position that the tutorial mocks, or that is being sold or was sold elsewhere, shows its real state instead.
    if (panel->mockedForTutorial || SrvActionSell::isUnderWayOrDone(tradeObject->id)) {
        pollNow();
        return;
    }
    // Read before the sale goes out, so that the report and the choice of animation rest on the
    // profit at the tap.
    const double profit = tradeObject->volytileData()->profit;
    // The coins fly once the sale has gone out, before the server has agreed; a loss's stars wait for the experience
    // it brings. A sale that did not go out celebrates nothing.
    if (!sendSale(index, SellOptions{.firedFromGameboard = true, .showPostSell = false}))
        return;
    reportAction(index, "Sell", profit);
    if (profit > 0) {
        panel->showCoinsAnimation();
    } else {
        // A profit of exactly 0 celebrates no loss but still waits for stars.
        if (profit < 0)
            celebrateSale(tradeObject->id, SaleCelebration::Loss);
        awaitStars(panel);
    }
}

void GameBoardMediator::handleRestart(int index, const Value&) {
    const Ref<TradeObjectVO> tradeObject = tradeObjectAt(index);
    if (SrvActionSell::isUnderWayOrDone(tradeObject->id)) {
        pollNow();
        return;
    }
    const double profit = tradeObject->volytileData()->profit;
    // Sold with default options. Unlike handleSell(), a restart without profit shows neither a
    // loss nor stars.
    if (!sendSale(index, {}))
        return;
    reportAction(index, "Restart", 1);
    if (profit > 0)
        panelAt(index).showCoinsAnimation();
}

bool GameBoardMediator::sendSale(int index, SellOptions options) {
    const int id = tradeObjectAt(index)->id;
    // Locked before the action is made, so that no second tap can act on the position. Unlocking
    // is left to rearmAfterSales(); the callbacks here do not do it.
    panelAt(index).lockForm();
    make<SrvActionSell>(id, Callback{this, &GameBoardMediator::pollNow},
                        ErrorCallback{this, &GameBoardMediator::handleSaleError}, options);
    // Tells the caller whether the sale went out; if not, it is not under way and the caller stops
    // before reporting or animating.
    return SrvActionSell::isUnderWay(id);
}

void GameBoardMediator::handleSaleError(const Error& error) {
    // A sale whose reply was lost may have gone through: the positions are counted again.
    if (IGameScreen* screen = Shell::gameScreen();
        screen && !SrvBaseActionError::from(error) && error.errorID() != SrvBaseAction::ERROR_NOT_SENT)
        screen->updateAutoSale();
    pollNow();
}

void GameBoardMediator::handleSettled(EventWithData& event) {
    // Other work settles through the same event and is passed over. The ids are only gathered
    // here, and a set keeps one that comes twice from being handled twice.
    if (event.data["work"].toText() == SrvActionSell::WORK)
        m_settledSales.insert(event.data["id"].toInt());
}

// Only a board update that comes after a sale has settled shows whether its position is still open. A sale in doubt
// settles once a read of the positions has told whether it went through.
void GameBoardMediator::rearmAfterSales() {
    // The set is emptied as it is read. Ids whose panel has left the board are dropped with the
    // rest.
    for (const int tradeObjectId : std::exchange(m_settledSales, {})) {
        if (const int index = indexOfTradeObject(tradeObjectId); index >= 0)
            panelAt(index).rearmForm();
    }
}

void GameBoardMediator::handleAutoSale(EventWithData& event) {
    const int index = indexOfTradeObject(event.data["id"].toInt());
    if (index < 0)
        return;
    // A result of exactly zero flies coins here, whereas handleSell() wants a profit above zero.
    if (tradeObjectAt(index)->volytileData()->profit >= 0) {
        panelAt(index).showCoinsAnimation();
        return;
    }
    celebrateSale(tradeObjectAt(index)->id, SaleCelebration::Loss);
    awaitStars(panels()[index]);
}

void GameBoardMediator::awaitStars(const Ref<TradeObjectView>& panel) {
    // An earlier entry for the same panel is removed, so its stars fly once. The list holds panels
    // weakly and does not keep replaced ones alive.
    std::erase_if(m_awaitingStars,
                  [&](const Weak<TradeObjectView>& awaiting) { return awaiting.get() == panel.get(); });
    m_awaitingStars.push_back(panel);
}

void GameBoardMediator::flyAwaitedStars() {
    const Model& model = Model::shared();
    const bool hasNewXp = !model.data()["currentXp"].looselyEquals(model.previousData()["currentXp"]);
    // The stars of a tap's sale wait for its reply, since the experience that comes while it is on its way may be
    // another result's. Only a sale known to be done has stars: after one that was refused, or is in doubt, the
    // experience surely is another result's.
    std::vector<Ref<TradeObjectView>> flights;
    // A panel that is gone is dropped, and one whose sale is still under way is kept. Any other
    // leaves the list now, flying only if its sale is done and this change brought new experience;
    // a change of coins alone uses up the wait.
    std::erase_if(m_awaitingStars, [&](const Weak<TradeObjectView>& panel) {
        if (!panel)
            return true;
        const int id = panel->tradeObjectId();
        if (SrvActionSell::isUnderWay(id))
            return false;
        if (hasNewXp && SrvActionSell::isDone(id))
            flights.push_back(panel.lock());
        return true;
    });
    // The flights start once the list is settled, so nothing they set off can alter it while it is
    // being walked.
    for (const Ref<TradeObjectView>& panel : flights)
        panel->showCoinsAnimation({.showCoins = false});
}

void GameBoardMediator::handleClueClick(EventWithData& event) {
    const int type = event.data["type"].toInt();
    const bool isAction = event.data["action"].isTruthy();
    // A click that accepts the mascot's help buys up on the second panel with the level's highest
    // bid, provided that entry has a trade object.
    if (type == GameBoardView::CLUE_TYPE_HELP_CHOOSE && isAction && tradeObjectAt(SUGGESTED_PANEL)) {
        const Ref<EvolutionVO> level = EvolutionModel::instance().current();
        // The level's leverage is already in percent, so it is passed on unscaled, unlike the
        // factor in handleBuy().
        sendBuy(SUGGESTED_PANEL, level->maxInvestment, UP, level->maxLeverage);
    }
    m_clues->handleClick(type, isAction);
}

void GameBoardMediator::handleTopChange(ViewStackEvent& event) {
    // The view is active only while it is on top of the stack, and the clue is set up anew
    // whenever the top changes.
    view()->setIsActive(event.top == view().get());
    m_clues->initClue();
    ActivityManager::reset();
}

} // namespace vq
