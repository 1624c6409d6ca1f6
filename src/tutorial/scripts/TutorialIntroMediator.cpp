/*
 * Leads a newcomer through a staged purchase and sale on a practice board, then to a level-up and
 * back to the map. displayCurrentState() runs the method of the current state, which sets up the
 * layer and arranges the next advance through a bubble, a click, a timer or an app event.
 * TutorialModel's state selects the mocked phase of the trade, and a forced update brings it onto
 * the card. m_hasBought and m_hasSold keep each deal to one run, since both a button and a bubble
 * can trigger it. At the end two follow-up scripts take over.
 */
#include "tutorial/scripts/TutorialIntroMediator.h"

#include "core/Shell.h"
#include "core/config/Config.h"
#include "core/events/AppEventBus.h"
#include "core/stats/AnalyticsConstants.h"
#include "core/stats/URecorderWrapper.h"
#include "core/text/StringUtils.h"
#include "data/actions/LobbyRequests.h"
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/TutorialModel.h"
#include "data/model/UserModel.h"
#include "effects/coins/CoinsAnimation.h"
#include "runtime/text/Html.h"
#include "sound/SoundAssets.h"
#include "store/rewards/LevelUpPopupSection.h"
#include "tutorial/layer/TutorialLayerView.h"
#include "tutorial/scripts/TutorialGameBoardMediator.h"
#include "tutorial/scripts/TutorialNavigationMediator.h"
#include "tutorial/widgets/TutorialSoundButton.h"
#include "tutorial/widgets/TutorialWelcomeScreen.h"
#include "ui/animation/FXOverlay.h"
#include "ui/navigation/NavigationCommands.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/TutorialRectangleMark.h"

namespace vq {

namespace {

using Steps = AnalyticsConstants;

constexpr int PRACTICE_CATEGORY = 2;
constexpr int BUY_TYPE_UP = 1;
constexpr int REWARD_LEVEL = 2;

constexpr Point SOUND_BUTTON_PLACE{721, 54};
constexpr Size WELCOME_SIZE{635, 535};
constexpr double WELCOME_X_OFFSET = 20;
constexpr int WELCOME_POSE = 6;
constexpr double WELCOME_MASCOT_SCALE = 0.8;
/// The card's button is the only way on, so it must show even when the lexicon has no label for it.
constexpr const char* SPARE_WELCOME_LABEL = "OK";

// Parts of the board's first panel.
constexpr Rect FIRST_PANEL{10, 105, 170, 460};
// Lies within FIRST_PANEL: x runs from 21 to 171 inside 10 to 180, and y from 407 to 557 inside
// 105 to 565. Clicks on the rest of the panel stay blocked while this is the safe zone.
constexpr Rect TRADE_BUTTONS{21, 407, 150, 150};
// The marks keep within the first panel, glow included, and clear of the labels above what they mark; the panel lies
// a little further left on the device.
constexpr Rect WEB_GRAPH{17, 182, 158, 96};
constexpr Rect DEVICE_GRAPH{10, 156, 158, 114};
constexpr Rect WEB_BUY_FORM{17, 400, 158, 116};
constexpr Rect DEVICE_BUY_FORM{10, 416, 158, 124};
constexpr Rect WEB_SELL_FORM{17, 420, 158, 139};
constexpr Rect DEVICE_SELL_FORM{10, 437, 158, 161};

constexpr Point WEB_FIRST_WORLD{170, 106};
constexpr Point DEVICE_FIRST_WORLD{150, 116};

constexpr double OFF_LEFT = -300;
constexpr double OFF_TOP = -200;
constexpr double OFF_BOTTOM = 900;

constexpr Point COINS_SOURCE{92, 496};
constexpr double COINS_SECONDS = 1.4;
constexpr int COIN_COUNT = 20;

constexpr Milliseconds WELCOME_EXIT = 1200ms;
constexpr Milliseconds BUBBLE_EXIT = 1s;
constexpr Milliseconds MOMENT = 50ms;
// The layer fades for 1 second and then opens the hole in 0.8, so the hole stands for 0.2 seconds
// before the next state.
constexpr Milliseconds HOLE_OPENING = 2s;
constexpr Milliseconds RECOVERY = 2s;
constexpr Milliseconds LONGEST_WINNING = 8s;
constexpr Milliseconds SELL_MARK_DELAY = 500ms;
constexpr Milliseconds SALE_CELEBRATION = 2500ms;
constexpr Milliseconds MAP_ARRIVAL = 1s;

/// Null when the board could not be opened.
Ref<TradingObjectVolytileDataVO> practicePosition() {
    const TradeObjectList& onBoard = GameBoardModel::instance().activeTradigObjects();
    return onBoard.empty() ? nullptr : onBoard.front()->volytileData();
}

/// The practice trade moves on to its next phase, and the card shows it at once rather than at the next poll, so that
/// it never contradicts what the mascot is about to say.
void enterTradePhase(int modelState) {
    // The state goes first, because the update that follows has to find the new phase.
    TutorialModel::instance().setState(modelState);
    GameBoardModel::instance().forceUpdateVolyntileData();
}

void startScript(const Ref<TutorialMediator>& script) {
    TutorialModel::instance().addTutorial(script);
    script->advance();
}

} // namespace

TutorialIntroMediator::TutorialIntroMediator() : TutorialScript(KEY), m_mobile(Config::isMobile()) {}

void TutorialIntroMediator::displayCurrentState() {
    switch (currentState()) {
    case WELCOME:
        return showWelcome();
    case WELCOME_LEAVES:
        return sendWidgetsAway(WELCOME_EXIT);
    case OPEN_BOARD:
        return openBoard();
    case TRADE_FLOOR:
        return showTradeFloor();
    case TRADE_FLOOR_LEAVES:
        return sendWidgetsAway(MOMENT);
    case FOCUS_PANEL:
        return focusPanel();
    case PRICE_GRAPH:
        return showPriceGraph();
    case SET_BID:
        return skipSettingBid();
    case BUY:
        return askToBuy();
    case CHECK_TRADE:
        return showOpenPosition();
    case LOSING:
        return showLosing();
    case RECOVERING:
        return startRecovering();
    case WINNING:
        return showWinning();
    case ASK_TO_SELL:
        return askToSell();
    case SELL:
        return markSellButton();
    case LEVEL_UP:
        return showLevelUp();
    case AFTER_LEVEL_UP:
        // Nothing to show here: closing the level-up popup runs through this state into the next
        // one within one call.
        return advance();
    case BACK_TO_MAP:
        return waitForMap();
    case WORLD_MAP:
        return showWorldMap();
    case HAND_OVER:
        return handOver();
    default:
        return destroy();
    }
}

void TutorialIntroMediator::destroy() {
    // The script can be destroyed while a click is still awaited; on the normal path
    // showOpenPosition() and showLevelUp() have dropped these already.
    AppEventBus::removeCall(AppEventBus::BUY_CLICK);
    AppEventBus::removeCall(AppEventBus::SELL_CLICK);
    TutorialScript::destroy();
}

void TutorialIntroMediator::say(std::string_view topic, Point place, Point from, Task closed,
                                SpeechBubbleOptions options) {
    // By default a closed bubble flies off and leads on to the next state. The buy and sell hints
    // pass their own task, since closing those has to carry out the deal.
    if (!closed)
        closed = {this, &TutorialIntroMediator::dismissBubble};
    options.buttonLabel = lexiconText(topic, "BUTTON");
    m_bubble = flyInBubble(topic, place, from, closed, options);
}

void TutorialIntroMediator::dismissBubble() {
    AnimationManager::flyViewTo(m_bubble.lock(), OFF_LEFT, m_bubble->y());
    advanceAfter(BUBBLE_EXIT);
}

void TutorialIntroMediator::showWelcome() {
    if (!m_mobile) {
        // Added straight to the layer and not as a widget, so the layer().clear() of the states
        // that follow leaves it in place until showLevelUp() removes it.
        m_soundButton = layer().addChild(make<TutorialSoundButton>());
        m_soundButton->setPosition(SOUND_BUTTON_PLACE);
    }
    layer().showBackground();
    // Stays in force until askToBuy() opens the trade buttons; until then clicks reach only the
    // widgets or, once it is set, the focus callback.
    layer().setMouseSafezone(TutorialLayerView::BLOCK_EVERYTHING);

    // Without a current user the greeting has an empty name. The name is escaped because the body
    // is markup, where an angle bracket in it would be read as part of a tag.
    const Ref<UserModel> player = UserModel::current();
    const std::string label = lexiconText("Welcome", "BUTTON");
    const WelcomeTexts texts{
        .title = lexiconText("Welcome", "TITLE"),
        .body = StringUtils::substitute(lexiconText("Welcome", "BODY"), escapeHtml(player ? player->firstName : "")),
        .priceText = Model::shared().data()["coins"].toText(),
        .enjoy = lexiconText("Welcome", "ENJOY"),
        .buttonLabel = label.empty() ? SPARE_WELCOME_LABEL : label,
    };
    const auto card = TutorialWidgetsFactory::getWelcomeScreen(texts, {this, &TutorialMediator::advance}, WELCOME_SIZE);
    card->setMascotId(WELCOME_POSE);
    card->setMascotScale(WELCOME_MASCOT_SCALE);
    card->centerToStage(WELCOME_X_OFFSET);
    layer().addWidget(card);
    AnimationManager::animateViewIn(card);

    reportMilestone(START);
    report(START, Steps::TUTORIAL_STEP_1, 1);
}

void TutorialIntroMediator::sendWidgetsAway(Milliseconds wait) {
    // The views only move out; they remain the layer's widgets until a later state calls clear().
    for (const Ref<TutorialWidget>& widget : layer().getWidgets())
        AnimationManager::animateViewOut(widget, {});
    advanceAfter(wait);
}

void TutorialIntroMediator::openBoard() {
    layer().clear();
    make<LocalActionNavigateToGameBoard>(PRACTICE_CATEGORY);
    advance();
}

void TutorialIntroMediator::showTradeFloor() {
    say("TradeFloor", {480, 380}, {OFF_RIGHT, 380});
    report(START, Steps::TUTORIAL_STEP_2);
}

void TutorialIntroMediator::focusPanel() {
    TutorialModel::instance().setState(TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_A);
    layer().clear();
    layer().showBackground(FIRST_PANEL);
    advanceAfter(HOLE_OPENING);
}

void TutorialIntroMediator::showPriceGraph() {
    layer().addWidget(make<TutorialRectangleMark>(m_mobile ? DEVICE_GRAPH : WEB_GRAPH));
    // The safe zone still blocks the panel, so a click on it is swallowed and comes back through
    // this callback as a second way on beside the bubble.
    layer().onFocusRectangleClickCallback = {this, &TutorialMediator::advance};
    say("PriceChangeGraph", {620, 280}, {OFF_RIGHT, 280});
    report(START, Steps::TUTORIAL_STEP_3);
}

// A newcomer's bid is fixed. The step is still counted, after the one that follows it.
void TutorialIntroMediator::skipSettingBid() {
    advance();
    report(START, Steps::TUTORIAL_STEP_4, 1);
}

void TutorialIntroMediator::askToBuy() {
    layer().clear();
    layer().addWidget(make<TutorialRectangleMark>(m_mobile ? DEVICE_BUY_FORM : WEB_BUY_FORM));
    layer().setMouseSafezone(TRADE_BUTTONS);
    // From here a click on the panel must not lead on by itself, or the player would reach the
    // open position without having bought.
    layer().onFocusRectangleClickCallback = nullptr;
    say("ClickBuy", {620, 480}, {OFF_RIGHT, 480}, {this, &TutorialIntroMediator::buyForPlayer});
    AppEventBus::addOnce(AppEventBus::BUY_CLICK, {this, &TutorialIntroMediator::handleBuy});
    report(START, Steps::TUTORIAL_STEP_5, 1);
}

void TutorialIntroMediator::buyForPlayer() {
    // After a purchase with the button, closing the bubble must not overwrite the position that
    // the player opened.
    if (m_hasBought)
        return;
    // The bid and the power play that the buy form offers, as a press of its button would buy.
    const Ref<EvolutionVO> level = EvolutionModel::instance().current();
    const double bid = level->maxInvestment;
    handleBuy(bid);
    // With no object on the board the purchase still counts and the script goes on; just the card
    // is left unfilled.
    if (const auto position = practicePosition()) {
        position->investment = bid;
        position->leverage = level->maxLeverage;
        position->buyTypeId = BUY_TYPE_UP;
        GameBoardModel::instance().forceUpdateVolyntileData();
    }
}

void TutorialIntroMediator::handleBuy(const Value& bid) {
    // The button and the bubble can both lead here. The second one stops at this line, so that the
    // bubble is not dismissed, and the advance not scheduled, twice.
    if (std::exchange(m_hasBought, true))
        return;
    layer().setMouseSafezone(TutorialLayerView::BLOCK_EVERYTHING);
    TutorialModel::instance().investment = bid.toNumber();
    TutorialModel::instance().setState(TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_B);
    dismissBubble();
}

void TutorialIntroMediator::showOpenPosition() {
    // A purchase through the bubble leaves the one-time subscription unused, and a later press
    // would then still reach handleBuy().
    AppEventBus::removeCall(AppEventBus::BUY_CLICK);
    layer().clear();
    layer().setMouseSafezone(TutorialLayerView::BLOCK_EVERYTHING);
    // Stays set through LOSING and RECOVERING until showWinning() drops it, so in each of these
    // states a click on the panel can move the script on before its bubble or timer does.
    layer().onFocusRectangleClickCallback = {this, &TutorialMediator::advance};
    say("WaitForSell1", {620, 290}, {620, OFF_BOTTOM});
    report(START, Steps::TUTORIAL_STEP_6);
}

void TutorialIntroMediator::showLosing() {
    enterTradePhase(TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_C);
    layer().clear<TutorialSB>();
    say("WaitForSell2", {620, 290}, {620, OFF_BOTTOM}, {},
        {.direction = TutorialSB::DIRECTION_RIGHT, .faceId = WORRIED});
    report(START, Steps::TUTORIAL_STEP_7);
}

void TutorialIntroMediator::startRecovering() {
    enterTradePhase(TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_D);
    layer().clear();
    advanceAfter(RECOVERY);
}

void TutorialIntroMediator::showWinning() {
    // The price has been climbing since the recovery began; the card has to show the gain that the mascot speaks of.
    GameBoardModel::instance().forceUpdateVolyntileData();
    layer().clear();
    layer().onFocusRectangleClickCallback = nullptr;
    say("WaitForSell3", {600, 280}, {OFF_RIGHT, 280});
    // If the player leaves the bubble alone, the script goes on by itself after 8 seconds; closing
    // it leads on after 1.
    advanceAfter(LONGEST_WINNING);
    report(START, Steps::TUTORIAL_STEP_8);
}

void TutorialIntroMediator::askToSell() {
    layer().clear();
    // This bubble stays up during the next state as well, so the player can sell through it before
    // or after the button is marked.
    say("ClickSell", {600, 500}, {OFF_RIGHT, 500}, {this, &TutorialIntroMediator::sellForPlayer});
    advanceAfter(SELL_MARK_DELAY);
}

void TutorialIntroMediator::markSellButton() {
    report(START, Steps::TUTORIAL_STEP_9, 1);
    if (m_hasSold) // A quick player has sold through the bubble already.
        return;
    layer().addWidget(make<TutorialRectangleMark>(m_mobile ? DEVICE_SELL_FORM : WEB_SELL_FORM));
    layer().setMouseSafezone(TRADE_BUTTONS);
    AppEventBus::addOnce(AppEventBus::SELL_CLICK, {this, &TutorialIntroMediator::handleSell});
}

void TutorialIntroMediator::sellForPlayer() {
    handleSell();
    GameBoardModel::instance().forceUpdateVolyntileData();
}

void TutorialIntroMediator::handleSell() {
    // A second sale, by the other of button and bubble, would repeat the coins and set the
    // level-up state again.
    if (std::exchange(m_hasSold, true))
        return;
    FXOverlay& effects = FXOverlay::shared();
    // The source is given in the layer's units, and the effects overlay may be scaled or placed
    // differently, so the point goes through global coordinates.
    const Point source = effects.globalToLocal(layer().localToGlobal(COINS_SOURCE));
    effects.addChild(make<CoinsAnimation>(source, CoinsAnimation::COINS_TARGET, COINS_SECONDS, COIN_COUNT));
    SoundAssets::play(SoundAssets::SELL_GAIN);

    layer().clear();
    // Waits 1 second and fades for 1, so the dimming is gone before the 2.5 seconds of celebration
    // are over.
    layer().hideBackground(Animate::Yes);
    layer().setMouseSafezone(TutorialLayerView::BLOCK_EVERYTHING);
    TutorialModel::instance().setState(TutorialModel::STATE_MOCKED_DATA_LEVEL_2);
    Model::shared().dispatchChange();
    // Not a delayed advance: the sale may come one state early, and its wait must outlast that state.
    after(SALE_CELEBRATION, {this, [this] { setCurrentState(LEVEL_UP); }});
}

void TutorialIntroMediator::showLevelUp() {
    AppEventBus::removeCall(AppEventBus::SELL_CLICK);
    if (const auto position = practicePosition()) {
        position->state = TradingObjectVolytileDataVO::STATE_PENDING;
        GameBoardModel::instance().forceUpdateVolyntileData();
    }
    if (m_soundButton) {
        m_soundButton->removeFromParent();
        m_soundButton->destroy();
    }
    layer().hideBackground();
    layer().setMouseSafezone(std::nullopt);

    const auto popup =
        make<LevelUpPopupSection>(EvolutionModel::instance().getEvolutionByLevelId(REWARD_LEVEL),
                                  Task{this, &TutorialIntroMediator::handleLevelUpClosed}, TutorialMode::Yes);
    m_levelUp = popup;
    openPopup(popup, Capture::Yes);
    LevelUpPopupSection::fadeMusicOut();

    reportMilestone(HALF_COMPLETE);
    report(START, Steps::TUTORIAL_STEP_10, 1);
}

void TutorialIntroMediator::handleLevelUpClosed() {
    // The callback captures nothing of this script, so it does not matter whether the script still
    // exists when it runs.
    make<SrvActionTutorialComplete>(
        Callback(detached([] { URecorderWrapper::saveMeta(URecorderWrapper::ACTION, "Tutorial Complete"); })));
    make<LocalActionNavigateToWorldsSection>();
    if (IGameScreen* screen = Shell::gameScreen())
        screen->showFriendsLeaderBoard();
    LevelUpPopupSection::fadeMusicIn();
    PopupManager::removePopup(m_levelUp.lock());
    advance();
}

void TutorialIntroMediator::waitForMap() {
    layer().clear();
    after(MAP_ARRIVAL, {this, &TutorialIntroMediator::advanceOnceAtRest});
    report(HALF_COMPLETE, Steps::TUTORIAL_STEP_11, 1);
}

// The zoom back to the map takes as long as the wait for it, and its end would count as the player moving on.
void TutorialIntroMediator::advanceOnceAtRest() {
    // After the first second this looks again every 50 milliseconds: a zoom that ends at 1.12
    // seconds is noticed at about 1.15. No game screen counts as being at rest.
    if (const IGameScreen* screen = Shell::gameScreen(); screen && screen->isNavigating())
        after(MOMENT, {this, &TutorialIntroMediator::advanceOnceAtRest});
    else
        advance();
}

void TutorialIntroMediator::showWorldMap() {
    layer().clear();
    say("WorldMap", {150, 480}, {150, OFF_TOP}, {}, {.direction = TutorialSB::DIRECTION_LEFT, .faceId = HAPPY});
    showPointer(POINTING_RIGHT, m_mobile ? DEVICE_FIRST_WORLD : WEB_FIRST_WORLD);
    AppEventBus::addOnce(AppEventBus::GAME_SECTION_CHANGED, {this, &TutorialMediator::advance});
    AppEventBus::addOnce(AppEventBus::POPUP_OPEN, {this, &TutorialMediator::advance});
    report(HALF_COMPLETE, Steps::TUTORIAL_STEP_12);

    // Input has been free for a second, so a quick player may have left the map that the hint speaks of.
    if (Model::shared().getGameSectionState() > Model::GAME_SECTION_STATE_WORLDS)
        advance();
}

void TutorialIntroMediator::handOver() {
    // Perhaps one of the two events has fired, perhaps neither, so both are dropped; one left over
    // would advance this script again, for instance when the next popup opens.
    AppEventBus::removeCall(AppEventBus::GAME_SECTION_CHANGED, {this, &TutorialMediator::advance});
    AppEventBus::removeCall(AppEventBus::POPUP_OPEN, {this, &TutorialMediator::advance});
    startScript(make<TutorialNavigationMediator>());
    // Both scripts are under way from here; this one begins by waiting for a board to open.
    startScript(make<TutorialGameBoardMediator>());
    advance();
}

} // namespace vq
