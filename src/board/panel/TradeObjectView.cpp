/*
 * Runs one panel of the board: it builds the form that fits the current trade state and keeps it
 * supplied with the figures it is told. updateTradeState is the centre: it makes the new form,
 * fills it from the kept members and swaps it in by a fade or a flip, while the old form stays in
 * the container until finishSwap. The update methods store their values and pass them to the
 * current form if it is of a fitting type, so data may come before or after the state that shows
 * it. A change of level, or of the profit's sign, goes through the same rebuild.
 */
#include "board/panel/TradeObjectView.h"

#include "board/forms/TradeObjectBombView.h"
#include "board/forms/TradeObjectBuyView.h"
#include "board/forms/TradeObjectErrorView.h"
#include "board/forms/TradeObjectOfferViews.h"
#include "board/forms/TradeObjectSellView.h"
#include "board/panel/CardTurns.h"
#include "board/panel/TradeObjectGraphView.h"
#include "board/panel/TradeObjectHeaderView.h"
#include "board/updown/TradeObjectSideGameView.h"
#include "core/config/Config.h"
#include "core/events/EventWithData.h"
#include "effects/coins/CoinsAnimation.h"
#include "effects/coins/SaleCelebration.h"
#include "runtime/art/Symbols.h"
#include "runtime/base/Error.h"
#include "sound/SoundAssets.h"
#include "ui/animation/FXOverlay.h"

namespace vq {

namespace {

constexpr double GRAPH_Y = 74;
constexpr double FORM_Y = 183;
constexpr Point FORM_PERSPECTIVE{87, 230};
// The loader's place when the form names no middle of its own, or when there is no form yet.
constexpr double LOADER_Y = 350;
constexpr DropShadowFilter SHADOW{.distance = 6, .angle = 90, .alpha = 0.55, .blurX = 25, .blurY = 25};
constexpr double FLIGHT_SECONDS = 1.4;
constexpr int COINS_ON_DEVICE = 10;
constexpr int COINS_ON_WEB = 20;

// Serves both as the form of states that have none, and as the old card from which a panel's first
// form fades in.
class EmptyCard : public TradeObjectForm {
public:
    EmptyCard() : TradeObjectForm("Asset_TradingObject_Empty") {}
};

// Zero counts as a profit, so a fresh position at 0 gets the winning skin.
bool isLoss(double profit) {
    return profit < 0;
}

} // namespace

TradeObjectView::TradeObjectView() : BaseView(WIDTH, HEIGHT) {
    buildBody();
    m_headerView = addChild(make<TradeObjectHeaderView>());
    m_headerView->addEventListener(EVENT_GRAPH_TAB_CHANGE, {this, &TradeObjectView::handleGraphTabChange});
    m_graphView = addChild(make<TradeObjectGraphView>());
    m_graphView->setY(GRAPH_Y);
    m_formViewContainer = addChild(make<Sprite>());
    m_formViewContainer->setY(FORM_Y);
    m_formViewContainer->setPerspectiveCenter(FORM_PERSPECTIVE);
}

TradeObjectView::~TradeObjectView() = default;

/// The still body casts the shadow, so that nothing that moves on the panel has it blurred again.
void TradeObjectView::buildBody() {
    const auto body = addChild(makeSymbol("Asset_TradingObject_Body"));
    if (!Config::isMobile())
        body->setFilters({SHADOW});
}

// The flag is set by the same step that tests it. The default tab goes to the header and to the
// graph separately, because a tab selected from code raises no event and handleGraphTabChange does
// not run.
void TradeObjectView::init(const std::string& logoURL, int tradeObjectID, Effects needFxAnimation, int defaulGraphTab) {
    if (std::exchange(m_inited, true))
        throw Error("TO was already inited");
    m_needFxAnimation = needFxAnimation == Effects::Yes;
    m_tradeObjectId = tradeObjectID;
    m_headerView->setColorFor(tradeObjectID);
    m_headerView->setSelectedGraphTab(defaulGraphTab);
    m_headerView->setLogoURL(logoURL);
    m_graphView->setSelectedGraph(defaulGraphTab, TradeObjectGraphView::Animate::No);
    if (!Config::isMobile())
        m_headerView->showInfoIcon(tradeObjectID);
}

// The order matters: makeForm, holdsPosition and fillForm all read m_tradeState, so it is set
// first, and the form is filled before swapForm starts to show it. oldForm keeps its own
// reference, since m_formView is overwritten while the old card is still needed for the animation.
void TradeObjectView::updateTradeState(int state) {
    m_tradeState = state;
    const Ref<TradeObjectForm> oldForm =
        m_formView ? m_formView : m_formViewContainer->addChild(make<EmptyCard>()).get();
    m_formView = m_formViewContainer->addChild(makeForm());
    // When one sell form replaces another, as on a change of skin, the new one takes over from the
    // old before it gets its own data.
    if (const auto before = oldForm.as<TradeObjectSellView>(), after = m_formView.as<TradeObjectSellView>();
        before && after)
        after->continueFrom(*before);
    fillForm();
    if (showsErrorForm())
        SoundAssets::play(SoundAssets::TRADE_OBJECT_ERROR);
    swapForm(oldForm);
    // A new form ends any wait: this takes the loader away and lets the panel take the pointer
    // again. A lock set by lockForm stays.
    setDisplayLoading(false);
}

// The profit has to be stored before the form is made, because makeForm picks the sell skin from
// it: state 1 with -5 builds the losing skin, with 0 or 5 the winning one.
void TradeObjectView::updateTradeState(int state, double profit) {
    m_profit = profit;
    updateTradeState(state);
}

// Reads the state, the profit and the level's switches, so these must be up to date before the
// call. The five side game states share one form, which showSideGamePhase then sets to the right
// phase.
Ref<TradeObjectForm> TradeObjectView::makeForm() const {
    switch (m_tradeState) {
    case TRADE_STATE_BUY:
        return make<TradeObjectBuyView>(m_switches.form);
    case TRADE_STATE_SELL:
        return make<TradeObjectSellView>(isLoss(m_profit) ? TradeObjectSellView::Skin::Losing
                                                          : TradeObjectSellView::Skin::Profit,
                                         m_switches.form.time);
    case TRADE_STATE_BOMB:
        return make<TradeObjectBombView>();
    case TRADE_STATE_ERROR_COINS:
        return make<TradeObjectErrorCoinsView>();
    case TRADE_STATE_ERROR_LEVERAGE:
        return make<TradeObjectErrorLeverageView>();
    case TRADE_STATE_ERROR_COINS_SELL_TO:
        return make<TradeObjectErrorView>();
    case TRADE_STATE_SIDEGAME_UPDOWN_PENDING:
    case TRADE_STATE_SIDEGAME_UPDOWN_RUNNING:
    case TRADE_STATE_SIDEGAME_UPDOWN_BOMBED:
    case TRADE_STATE_SIDEGAME_UPDOWN_WIN:
    case TRADE_STATE_SIDEGAME_UPDOWN_LOST:
        return make<TradeObjectSideGameView>();
    default:
        return make<EmptyCard>();
    }
}

// A pending, won or lost side game is left out. A true result also means that m_formView is set,
// since the state changes only in updateTradeState, which builds a form right after; updateBidData
// relies on this.
bool TradeObjectView::holdsPosition() const {
    return m_tradeState == TRADE_STATE_SELL || m_tradeState == TRADE_STATE_BOMB ||
           m_tradeState == TRADE_STATE_SIDEGAME_UPDOWN_RUNNING || m_tradeState == TRADE_STATE_SIDEGAME_UPDOWN_BOMBED;
}

/// A form that is built anew, for a new level say, shows the position at once rather than at the next refresh.
void TradeObjectView::fillForm() {
    giveRanges();
    giveOffer();
    if (holdsPosition())
        m_formView->setBid(m_position);
    // Only the sell form gets the kept time here. A side game takes its time from the level's
    // switches instead.
    if (m_tradeState == TRADE_STATE_SELL)
        m_formView->setTimerSeconds(m_currentTime);
    else if (const auto form = m_formView.as<TradeObjectSideGameView>())
        showSideGamePhase(*form);
}

// Running and bombed games both end in the last branch. It shows progress without figures; for a
// running game updateTradeStatus brings them with the next status.
void TradeObjectView::showSideGamePhase(TradeObjectSideGameView& form) {
    form.updateWinLostValues(m_winValue, m_lostValue);
    if (m_tradeState == TRADE_STATE_SIDEGAME_UPDOWN_PENDING)
        form.showGameProposal(m_switches.form.time);
    else if (m_tradeState == TRADE_STATE_SIDEGAME_UPDOWN_WIN)
        form.showWin(m_profit);
    else if (m_tradeState == TRADE_STATE_SIDEGAME_UPDOWN_LOST)
        form.showLose();
    else
        form.showGameProgress();
}

// A first form fades in over the empty card, and a sell form over another sell form; other
// changes, such as buy to sell, flip. Before a fade only the old form stays visible, and before a
// flip all forms are hidden, including those that an unfinished earlier swap left in the
// container. Children that are not forms are not touched.
void TradeObjectView::swapForm(const Ref<TradeObjectForm>& oldForm) {
    const bool fades =
        oldForm.as<EmptyCard>() || (oldForm.as<TradeObjectSellView>() && m_formView.as<TradeObjectSellView>());
    for (const auto& view : m_formViewContainer->children()) {
        if (view.as<TradeObjectForm>())
            view->setVisible(fades && view.get() == oldForm.get());
    }

    // Swaps can overlap, so this is a count and not a flag. refreshSellForm waits for it to be 0
    // before it changes the skin.
    ++m_runningSwaps;
    // The new form is captured now, because m_formView may already be a later form when the task
    // runs.
    const Task finish{this, [this, oldForm, newForm = m_formView] { finishSwap(*oldForm, *newForm); }};
    if (fades)
        fadeCardIn(m_formView, finish);
    else
        flipCards(oldForm, m_formView, finish);
}

/// A form that has been replaced meanwhile stays as the later swap left it, or its buttons would work again.
void TradeObjectView::finishSwap(TradeObjectForm& oldForm, TradeObjectForm& newForm) {
    // If A gives way to B, and B to C before the first swap ends, the first finish removes A and
    // leaves B alone, as B is no longer m_formView. The second finish shows C and removes B, so
    // each swap clears away just its own old form.
    --m_runningSwaps;
    if (&newForm == m_formView)
        newForm.setVisible(true);
    oldForm.removeFromParent();
}

// The lock sits on the container and not on the form, so it outlasts a swap. setDisplayLoading
// does not lift it, as that switches the panel's own pointer input.
void TradeObjectView::lockForm() {
    m_formViewContainer->setMouseChildren(false);
}

void TradeObjectView::rearmForm() {
    m_formViewContainer->setMouseChildren(true);
    setDisplayLoading(false);
    if (m_formView)
        m_formView->rearm();
}

// Repeated calls with the same value are harmless: a loader that is up is kept, and one that is
// gone is not removed twice.
void TradeObjectView::setDisplayLoading(bool loading) {
    setMouseEnabled(!loading);
    if (m_formView)
        m_formView->setWaiting(loading);
    if (loading && !m_loadingAnimation) {
        m_loadingAnimation = addChild(makeSymbol("asset_loader_world"));
        m_loadingAnimation->ignorePointer();
        const std::optional<double> middle = m_formView ? m_formView->loaderMiddle() : std::nullopt;
        // The form's middle is measured within the container, so FORM_Y is added to reach panel
        // coordinates. With a middle of 100 and a loader 40 high, y is 183 + 100 - 20 = 263.
        const double y = middle ? FORM_Y + *middle - m_loadingAnimation->height() / 2 : LOADER_Y;
        m_loadingAnimation->setPosition(toInt((WIDTH - m_loadingAnimation->width()) / 2), toInt(y));
    } else if (!loading && m_loadingAnimation) {
        std::exchange(m_loadingAnimation, nullptr)->removeFromParent();
    }
}

// The new switches are stored before the rebuild because makeForm and fillForm read them. The form
// is built anew only if its own part of the switches differs, so a change to the graph tabs alone
// does not disturb it. A change of showPrice shows with the next updateTradeStatus.
void TradeObjectView::updateEvolution(const LevelSwitches& switches) {
    const LevelSwitches before = std::exchange(m_switches, switches);
    if (switches.showGraph != before.showGraph)
        m_headerView->setTabsEnabled(switches.showGraph);
    if (switches.form != before.form)
        updateTradeState(m_tradeState);
}

void TradeObjectView::updateBuyFormValues(const BuyRanges& ranges) {
    m_ranges = ranges;
    giveRanges();
}

// Called both for new ranges and for a new form, so a buy form also gets the kept social figures
// here. A side game is not given selectedBid: it gets minBid twice, and then maxBid.
void TradeObjectView::giveRanges() {
    if (const auto form = m_formView.as<TradeObjectBuyView>()) {
        form->setBidValues(m_ranges.minBid, m_ranges.maxBid, m_ranges.selectedBid);
        form->setLeverageValues(m_ranges.minLeverage, m_ranges.maxLeverage, m_ranges.selectedLeverage);
        form->updateMarketSocial(m_socialCount, m_socialIcons);
    } else if (const auto game = m_formView.as<TradeObjectSideGameView>()) {
        game->setBidValues(m_ranges.minBid, m_ranges.minBid, m_ranges.maxBid, m_switches.form.showBidSelector);
    }
}

void TradeObjectView::updateMaxInvestment(double max) {
    if (m_formView)
        m_formView->updateMaxInvestment(max);
}

void TradeObjectView::updateMarketSocial(int count) {
    // The icons passed on are the member itself, so the other overload assigns the vector to
    // itself, which leaves it unchanged.
    updateMarketSocial(count, m_socialIcons);
}

void TradeObjectView::updateMarketSocial(int count, const std::vector<Ref<UserProfile>>& icons) {
    m_socialCount = count;
    m_socialIcons = icons;
    if (const auto form = m_formView.as<TradeObjectBuyView>())
        form->updateMarketSocial(m_socialCount, m_socialIcons);
}

void TradeObjectView::updateBidData(const BidData& position) {
    m_position = position;
    if (holdsPosition())
        m_formView->setBid(position);
}

void TradeObjectView::setProfit(double profit) {
    // The exchange stores the new profit and yields the old one for the comparison, so a rebuild
    // already sees the new value. From 12 to -3 the sign changes; from 5 to 0 it does not.
    const bool changesSign = isLoss(std::exchange(m_profit, profit)) != isLoss(profit);
    // A running side game that was built anew would chime like a winning one, just as it is lost.
    if (changesSign && !m_formView.as<TradeObjectSideGameView>())
        updateTradeState(m_tradeState);
}

// Unlike setProfit, this does not rebuild on a change of sign by itself; for a sell form
// refreshSellForm decides that.
void TradeObjectView::updateTradeStatus(const TradeStatus& figures) {
    const bool profitChanged = std::exchange(m_profit, figures.profit) != figures.profit;
    if (m_tradeState == TRADE_STATE_SELL)
        refreshSellForm(figures, profitChanged);
    else if (const auto bombForm = m_formView.as<TradeObjectBombView>())
        bombForm->setCurrentValue(figures.value);

    const bool isGameRunning = m_tradeState == TRADE_STATE_SIDEGAME_UPDOWN_RUNNING;
    if (isGameRunning)
        m_formView.as<TradeObjectSideGameView>()->showGameProgress(m_switches.form.time, figures.change);

    // A status of 0 or less leaves the badge as it was.
    if (figures.gainerStatus > 0)
        m_headerView->updateGainerIcon(figures.gainerStatus);
    // While a side game runs, its own change is passed as the maximum too, in place of the
    // category's.
    m_graphView->updateNowGraphData(figures.change, isGameRunning ? figures.change : figures.categoryMaxValue);
    m_graphView->updatePriceLabel(m_switches.showPrice ? figures.priceLabel : std::vector<std::string>{});
}

void TradeObjectView::refreshSellForm(const TradeStatus& figures, bool profitChanged) {
    // The skin is wrong when both sides agree: a winning form, whose profit() is true, with a
    // profit of -4, for which isLoss is true.
    const bool hasWrongSkin = m_formView.as<TradeObjectSellView>()->profit() == isLoss(m_profit);
    // During a swap the wrong skin stays for now. The test looks at the form and not at the change
    // of profit, so a later status tries again.
    if (hasWrongSkin && m_runningSwaps == 0)
        updateTradeState(TRADE_STATE_SELL);
    // Fetched again, because updateTradeState may just have replaced the form.
    const auto form = m_formView.as<TradeObjectSellView>();
    if (hasWrongSkin && profitChanged)
        form->setStatus(TradeObjectSellView::STATUS_0);
    form->setCurrentValue(figures.value);
    if (m_needFxAnimation)
        form->setStatus(figures.status);
}

void TradeObjectView::updateTime(int seconds) {
    m_currentTime = seconds;
    // Compared with the form's own timer, not with the kept time, so a new form that still shows
    // another value is corrected.
    if (m_formView && m_formView->timerSeconds() != seconds)
        m_formView->setTimerSeconds(seconds);
}

void TradeObjectView::updateWinLostValues(int win, int lost) {
    m_winValue = win;
    m_lostValue = lost;
    if (const auto form = m_formView.as<TradeObjectSideGameView>())
        form->updateWinLostValues(win, lost);
}

void TradeObjectView::updateSign() {
    if (const auto form = m_formView.as<TradeObjectSideGameView>(); form && !form->gameComplete())
        form->setDescriptionIsWin(!form->descriptionIsWin());
}

void TradeObjectView::updateCoinsErrorData(double price, double coins) {
    m_coinsOffer = {price, coins};
    giveOffer();
}

void TradeObjectView::updateLeverageErrorData(double leverage, double coins) {
    // An Offer holds the price first, so the arguments change places: a leverage of 5 for 200
    // coins is kept as price 200 and amount 5, and giveOffer hands it on as 5, 200.
    m_leverageOffer = {coins, leverage};
    giveOffer();
}

// An offer may arrive before or after its error form. Until one has arrived the optional is empty
// and the form is not updated.
void TradeObjectView::giveOffer() {
    if (const auto form = m_formView.as<TradeObjectErrorCoinsView>(); form && m_coinsOffer)
        form->updateData(m_coinsOffer->price, m_coinsOffer->amount);
    if (const auto form = m_formView.as<TradeObjectErrorLeverageView>(); form && m_leverageOffer)
        form->updateErrorData(m_leverageOffer->amount, m_leverageOffer->price);
}

void TradeObjectView::updateMarketTime(int state, int seconds) {
    m_headerView->setMarketTimeCount(state, seconds);
}

int TradeObjectView::graphTabIndex() const {
    return m_headerView->selectedGraphTab();
}

void TradeObjectView::updateGraphData(const std::vector<double>& points, double buyTimeRelative) {
    m_graphView->updateTimeframeGraphData(points, buyTimeRelative);
}

// The header's event does not bubble, so the panel sends its own, with its place added. All tabs
// but TAB_NOW share the timeframe graph, and the board supplies its points through
// updateGraphData.
void TradeObjectView::handleGraphTabChange(EventWithData& event) {
    const int tab = event.data.toInt();
    m_graphView->setSelectedGraph(tab == TradeObjectHeaderView::TAB_NOW ? TradeObjectGraphView::NOW_METER
                                                                        : TradeObjectGraphView::TIMEFRAME_GRAPH);
    // The place is the panel's child index, so it holds only as long as the parent has no other
    // children before the panels. Without a parent it is -1.
    const int index = parent() ? parent()->getChildIndex(this) : -1;
    dispatchEvent(EventWithData(EVENT_GRAPH_TAB_CHANGE, Value::record({{"value", tab}, {"tradeObjectIndex", index}}),
                                Bubbles::Yes));
}

void TradeObjectView::showCoinsAnimation(const FlyOut& flyOut) {
    if (!m_needFxAnimation || !(flyOut.showCoins || flyOut.showXP))
        return;
    // The flight takes place on the shared overlay, outside the panel, so the start is converted
    // from panel to global coordinates.
    const Point start = localToGlobal(flyOut.start);
    const int count = Config::isMobile() ? COINS_ON_DEVICE : COINS_ON_WEB;
    FXOverlay& layer = FXOverlay::shared();
    if (flyOut.showCoins)
        layer.addChild(make<CoinsAnimation>(start, CoinsAnimation::COINS_TARGET, FLIGHT_SECONDS, count));
    // Half as many stars as coins fly: 5 on a device, 10 on the web.
    if (flyOut.showXP)
        layer.addChild(make<XPStarsAnimation>(start, CoinsAnimation::XP_TARGET, FLIGHT_SECONDS, count / 2));
    // If both fly, the sale is celebrated with coins.
    celebrateSale(m_tradeObjectId, flyOut.showCoins ? SaleCelebration::Coins : SaleCelebration::Stars);
}

} // namespace vq
