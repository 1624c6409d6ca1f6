/*
 * Builds the layers of the game screen and steers its stack of controllers. Navigation calls
 * change the stack, and the stack's change event closes the friends list, fits the stack beneath
 * the missions panel and tells the rest of the application. One flag switches the bottom strip,
 * the backgrounds and the ticker together between their lobby and board states. resume attaches
 * the listeners that resign takes off, and destroy resigns before it takes the parts down.
 */
#include "lobby/GameSection.h"

#include "core/TimeStepper.h"
#include "core/config/Config.h"
#include "core/events/AppEventBus.h"
#include "core/stats/URecorderWrapper.h"
#include "data/actions/StoreRequests.h"
#include "data/commands/PageCommands.h"
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/TutorialModel.h"
#include "data/model/Universe.h"
#include "data/model/UserModel.h"
#include "lobby/categories/CategorySection.h"
#include "lobby/categories/CategorySelector.h"
#include "lobby/game/AutoSale.h"
#include "lobby/game/BottomStrip.h"
#include "lobby/game/HostingPage.h"
#include "lobby/game/IdleAdvert.h"
#include "lobby/game/PromotionChain.h"
#include "lobby/game/Toolbar.h"
#include "lobby/map/WorldSection.h"
#include "lobby/options/OptionsBarSection.h"
#include "lobby/ticker/TickerMediator.h"
#include "lobby/ticker/TickerView.h"
#include "missions/MissionCommands.h"
#include "missions/MissionsSection.h"
#include "runtime/art/MovieClip.h"
#include "runtime/display/Props.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "social/LikePopup.h"
#include "social/leads/NewCollectLeadsPopup.h"
#include "sound/SoundAssets.h"
#include "store/StoreCommands.h"
#include "store/rewards/LevelUpPopupSection.h"
#include "ui/containers/ControllerContainerStack.h"
#include "ui/controls/Button.h"
#include "ui/controls/HBox.h"
#include "ui/popups/PopupManager.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"
#include "ui/views/DesignSize.h"

#include <algorithm>

namespace vq {

namespace {

constexpr double HEIGHT = 626;
constexpr uint32_t BACKGROUND_COLOR = 0xB8DBEA;
constexpr double DEVICE_STACK_HEIGHT = 550;
constexpr double WEB_STACK_HEIGHT = 452;
constexpr double TICKER_FIRST_Y = 463;
constexpr double TICKER_Y = 461;
constexpr double TICKER_PARKED_Y = 440;
constexpr Rect DEBUG_ROW{300, 120, 400, 30};

/// Up to this level a player meets neither level-up popups nor adverts.
constexpr int LAST_QUIET_LEVEL = 2;
/// This level's popup is followed by the form that asks for a phone number.
constexpr int LEAD_FORM_LEVEL = 3;
/// Up to this much experience a player meets no promotions.
constexpr int NEWCOMER_XP = 31;
constexpr auto PROMOTION_DELAY = 1500ms;

Animate animationOf(bool animate) {
    return animate ? Animate::Yes : Animate::No;
}

DisplayObject* mainView() {
    return dynamic_cast<DisplayObject*>(Shell::mainView());
}

/// The lower edge of the screen in design pixels. A main view that is centred leaves an equal band on either side.
double screenBottom() {
    const DisplayObject* view = mainView();
    if (!view || !view->stage())
        return DESIGN_HEIGHT;
    // A stage 900 high, with the view at y 50 and a scale of 1.25, gives (900 - 2 * 50) / 1.25 =
    // 640.
    return (view->stage()->stageHeight() - 2 * view->y()) / view->scaleY();
}

void handleLeadFormLevelClosed() {
    openPopup(make<NewCollectLeadsPopup>(), Capture::No, NewCollectLeadsPopup::PLACEMENT);
    LevelUpPopupSection::fadeMusicIn();
    // The music was faded out by showLevelUp. The popup is looked up by name because this free
    // function holds no reference to it.
    PopupManager::removePopup(PopupManager::findPopup("LevelUpPopupSection"));
}

// Makes the last step of a fade or a slide, so that a view which has become transparent or left
// the screen is no longer drawn.
Task hiding(const Ref<DisplayObject>& view) {
    return {view, [target = view.get()] { target->setVisible(false); }};
}

} // namespace

// The promotion timer is bound to m_promotionChain, so the header has to declare the chain before
// the timer: members are initialised in the order of their declaration.
GameSection::GameSection(const Value& worldData)
    : BaseController(DESIGN_WIDTH, HEIGHT),
      m_autoSale(make<AutoSale>()),
      m_promotionChain(make<PromotionChain>()),
      m_idleAdvert(make<IdleAdvert>()),
      m_hostingPage(make<HostingPage>()),
      m_promotionDelay(PROMOTION_DELAY, {m_promotionChain, &PromotionChain::initPromotionMessages}, Timer::ONCE) {
    setBackgroundColor(BACKGROUND_COLOR);
    // Installed before the parts are built, so that shared() can already find this screen while
    // they are being made.
    Shell::installGameScreen(this);

    buildBackgrounds();
    buildSectionStack();
    m_bottomStrip = addChild(make<BottomStrip>());
    // On a device m_ticker and m_tickerMediator stay null, so calls to showTicker and hideTicker
    // need this same check.
    if (!Config::isMobile())
        buildTicker();
    // The bars come before the missions, because buildMissions takes its panel holder from the
    // options bar and measures the toolbar's countdown.
    buildTopBars();
    buildMissions();

    m_worldSection = make<WorldSection>(worldData["worlds"]);
    // The stack's change handler uses the bottom strip and the missions, so the first controller
    // goes in only after both exist.
    m_sectionStack->addController(m_worldSection, Animate::No);

    if (Config::Instance().getValueFor("DEBUG") == Value("1"))
        buildDebugButtons();
    m_bottomStrip->startGiftsPoll();
    updateAutoSale();
}

GameSection* GameSection::shared() {
    return dynamic_cast<GameSection*>(Shell::gameScreen());
}

void GameSection::buildBackgrounds() {
    // Both backgrounds come from the same symbol. The board's lies in front, so changing its alpha
    // alone blends one into the other.
    m_lobbyBackground = addChild(makeSymbol(SkinAssets::GAME_BACKGROUND));
    m_boardBackground = addChild(makeSymbol(SkinAssets::GAME_BACKGROUND));
    m_boardBackground->setVisible(false);
}

void GameSection::buildSectionStack() {
    const bool mobile = Config::isMobile();
    m_sectionStack = make<ControllerContainerStack>(DESIGN_WIDTH, mobile ? DEVICE_STACK_HEIGHT : WEB_STACK_HEIGHT);
    // The starting place is read from m_stackPlace, the field that makeRoomForMissions compares
    // with, so the first comparison starts from what is really on screen.
    m_sectionStack->setScaleY(m_stackPlace.scaleY);
    m_sectionStack->setY(m_stackPlace.y);
    m_sectionStack->addEventListener(Event::CHANGE, {this, &GameSection::handleStackChange});
    addChild(m_sectionStack);
    m_sectionStack->setMaskToBounds(true);
}

void GameSection::buildTopBars() {
    m_toolbar = addChild(make<Toolbar>());
    m_optionsBar = addChild(make<OptionsBarSection>());
    // Adding the toolbar a second time brings it in front of the options bar. On a device it stays
    // behind, which is why buildMissions looks at the indices of both.
    if (!Config::isMobile())
        addChild(m_toolbar);
}

void GameSection::buildMissions() {
    // The panel hangs beneath both bars and beneath the power-play countdown that drops out of the toolbar: above it,
    // it would hide the countdown, and below the countdown's reach, the countdown would cover its tiles.
    const Ref<Sprite> holder = m_optionsBar->missionPanelHolder();
    // The holder still sits inside the options bar here, so its place has to be converted to this
    // screen's coordinates before it changes parents.
    const Point place = globalToLocal(holder->localToGlobal({0, 0}));
    const double countdownBottom = globalToLocal(m_toolbar->localToGlobal({0, m_toolbar->countdownBottom()})).y;
    // If the holder stood at y 60 and the countdown reached down to 95, the holder would go to 95;
    // with a countdown that ends at 50 it would stay at 60.
    holder->setPosition(place.x, std::max(place.y, countdownBottom));
    // Taking the lower index pushes both bars up by one: with the bars at 5 and 6 the holder gets
    // 5 and they move to 6 and 7.
    addChildAt(holder, std::min(getChildIndex(m_toolbar), getChildIndex(m_optionsBar)));

    m_missions = addChild(make<MissionsSection>(holder));
    m_missions->addEventListener(MissionsSection::PANEL_RESIZED, {this, &GameSection::makeRoomForMissions});
}

void GameSection::buildDebugButtons() {
    const auto row = addChild(make<HBox>(DEBUG_ROW.width, DEBUG_ROW.height));
    row->setPosition(DEBUG_ROW.topLeft());
    const auto addButton = [&](const char* label, const Listener& listener) {
        row->addChild(AssetFactory::NavigationBarButton(label))->addEventListener(PointerEvent::CLICK, listener);
    };
    addButton("activateADV", {this, [] { make<JSActionActivateAdv>(true); }});
    addButton("deactivateADV", {this, [] { make<JSActionActivateAdv>(false); }});
    addButton("show adv", {this, [] { make<JSActionShowAdv>(); }});
    addButton("like", {this, &GameSection::showLikePopup});
}

void GameSection::resume() {
    // A screen that is not the installed one, for example after destroy has withdrawn it, must not
    // attach listeners again.
    if (shared() != this)
        return;
    if (stage())
        stage()->addEventListener(Event::RESIZE, {this, &GameSection::handleResize});
    m_toolbar->resume();
    if (!Config::isMobile())
        m_hostingPage->listen();
    Universe::shared().addEventListener(Universe::EVENT_LEVEL_CHANGED, {this, &GameSection::handleLevelChange});

    SrvActionGetLeverageRechargeCountdown::sendSingletoneAction();
    // The event reports only later changes, so the present level is shown by a direct call.
    handleLevelChange();
    m_missions->activate();
    make<JSActionEnableTabs>(Universe::shared().currentLevelNumber() != 1);

    const Ref<UserModel> player = UserModel::current();
    // An experience of 31 still counts as a newcomer's and 32 starts the delay. Without a current
    // user no promotion is scheduled.
    if (player && player->xp > NEWCOMER_XP)
        m_promotionDelay.start();
}

void GameSection::resign() {
    // The current stage is asked for, not this screen's own, so the listener also comes off when
    // the screen has already left the stage.
    if (Stage* screen = Stage::current())
        screen->removeEventListener(Event::RESIZE, {this, &GameSection::handleResize});
    m_bottomStrip->stopWatchingStage();
    m_toolbar->resign();
    m_hostingPage->stopListening();
    Universe::shared().removeEventListener(Universe::EVENT_LEVEL_CHANGED, {this, &GameSection::handleLevelChange});
}

void GameSection::destroy() {
    // Listeners go first, so that no resize or level change reaches a screen whose parts are being
    // destroyed.
    resign();
    Shell::withdrawGameScreen(this);
    m_autoSale->destroy();
    // This request has to precede m_missions->destroy() below, while there is still a missions
    // section to hide.
    showHideMissions(false);
    m_promotionDelay.stop();
    m_promotionChain->destroy();
    m_bottomStrip->destroy();
    m_optionsBar->destroy();

    GameBoardModel::instance().destroy();
    m_missions->destroy();
    TimeStepper::cleanUpSteppers();
    destroyTicker();
    m_worldSection->destroy();
    TutorialModel::instance().destroy();
    m_idleAdvert->disarm();
}

bool GameSection::isNavigating() const {
    return m_sectionStack->isBusy();
}

void GameSection::finishNavigation() {
    m_sectionStack->finishRunningTransition();
}

void GameSection::reset(const Task& callback, bool animate) {
    showHideMissions(false);
    GameBoardModel::instance().setActiveCategotyId(GameBoardModel::NO_CATEGORY);
    showFriendsLeaderBoard();
    // The missions, the active category and the strip have been put back by now, so a call made on
    // the world map still restores the lobby's look.
    if (m_sectionStack->numOfControllers() <= 1)
        return;
    // Index 0 is the world map, which must stay, and index 1 is the controller right above it.
    m_sectionStack->removeController(m_sectionStack->controllersAll()[1], animationOf(animate), callback);
    Universe::shared().setCurrentWorldData({});
    Model::shared().setGameSectionState(Model::GAME_SECTION_STATE_WORLDS);
}

void GameSection::showPreviousController(bool animate, const Task& startAnimationCB) {
    showHideMissions(false);
    m_sectionStack->popToPreviousControllerOnStack(animationOf(animate), {this, &GameSection::handleSteppedBack},
                                                   startAnimationCB);
}

void GameSection::handleStackChange() {
    // Islands and tiles open on the press and are gone by the release, so no click closes the list.
    m_bottomStrip->closeFriendsList();
    makeRoomForMissions();
    AppEventBus::fire(AppEventBus::GAME_SECTION_CHANGED);
}

void GameSection::handleSteppedBack() {
    GameBoardModel::instance().setActiveCategotyId(GameBoardModel::NO_CATEGORY);
    // The state is the depth above the world map: one controller gives 0 and two give 1. The state
    // constants of Model have to keep that order.
    Model::shared().setGameSectionState(m_sectionStack->numOfControllers() - 1);
}

Ref<CategorySection> GameSection::showCategories(const Value& world, bool animate) {
    showHideMissions(false);
    return m_worldSection->showCategories(world, animationOf(animate));
}

void GameSection::showSelectorAndGameBoard(const Value& category) {
    // On any other screen the cast gives null and nothing opens.
    if (auto* categories = dynamic_cast<CategorySection*>(m_sectionStack->currentController()))
        categories->showLocation(category["geolocationId"].toInt())->showGameBoard(category, Animate::No);
}

void GameSection::openCategories(const Value& world, bool animate) {
    showCategories(world, animate);
}

void GameSection::openGameBoard(const Value& world, const Value& category) {
    // No animation is asked for here. The next call needs the categories to be the stack's current
    // controller already, or its cast fails and no board appears.
    showCategories(world);
    showSelectorAndGameBoard(category);
}

void GameSection::activateSectionStack(bool active) {
    m_sectionStack->activateStack(active);
}

void GameSection::showFriendsLeaderBoard() {
    // The flag starts as true, as the strip is built in its shown state, so a first call on a new
    // screen changes nothing.
    if (std::exchange(m_isStripShown, true))
        return;
    m_bottomStrip->setVisible(true);
    // A slide out that is still running would end by hiding the strip that has just been made
    // visible.
    removeTweens(*m_bottomStrip);
    tween(*m_bottomStrip).to(prop::y, screenBottom() - m_bottomStrip->height()).seconds(0.5).ease(Ease::Linear);
    if (!Config::isMobile())
        showTicker();

    // The lobby's background has to be back before the board's fades away in front of it, or the
    // fade would reveal the bare backdrop.
    m_lobbyBackground->setVisible(true);
    // Stops a fade in that may still be running, whose last step would hide the lobby's
    // background.
    removeTweens(*m_boardBackground);
    tween(*m_boardBackground).to(prop::alpha, 0).seconds(1).ease(Ease::Linear).then(hiding(m_boardBackground));
}

void GameSection::hideFriendsLeaderBoard() {
    if (!std::exchange(m_isStripShown, false))
        return;
    tween(*m_bottomStrip).to(prop::y, screenBottom()).seconds(0.3).ease(Ease::Linear).then(hiding(m_bottomStrip));
    if (!Config::isMobile())
        hideTicker();

    m_boardBackground->setAlpha(0);
    m_boardBackground->setVisible(true);
    removeTweens(*m_boardBackground);
    // The lobby's background is hidden only at the end, once the board's covers it completely.
    tween(*m_boardBackground).to(prop::alpha, 1).seconds(0.5).ease(Ease::Linear).then(hiding(m_lobbyBackground));
}

void GameSection::updateAutoSale() {
    m_autoSale->update();
}

int GameSection::getRunnedTimeForTo(int tradeObjectId) const {
    return m_autoSale->getRunnedTimeForTo(tradeObjectId);
}

void GameSection::handleLevelChange() {
    const int level = Universe::shared().currentLevelNumber();
    m_toolbar->showLevelNumber(level);
    if (level > LAST_QUIET_LEVEL) {
        m_idleAdvert->arm();
        // The first call only learns the level. A player who arrives at level 5 gets no popup, and
        // the change to 6 then shows one; a change from 1 to 2 stays quiet.
        if (m_knowsLevel)
            showLevelUp();
    }
    m_knowsLevel = true;
    m_toolbar->handleModelChange();
    URecorderWrapper::saveMeta(URecorderWrapper::LEVEL, level);
}

void GameSection::handleResize() {
    DisplayObject* view = mainView();
    if (!view || !stage())
        return;
    // In full screen the spare height is split evenly: a view 900 high after scaling, on a screen
    // of 1080, moves down by 90. screenBottom relies on this when it takes the view's y off twice.
    const double spareHeight = stage()->fullScreenHeight() - DESIGN_HEIGHT * view->scaleY();
    view->setY(stage()->displayState() == DisplayState::FullScreen ? spareHeight / 2 : 0);
}

void GameSection::showLevelUp() {
    const Ref<EvolutionVO> level = EvolutionModel::instance().current();
    // Without a current level there is nothing to announce, and the music is left alone.
    if (!level)
        return;
    // Level 3 passes a task that opens the form, brings the music back and removes the popup.
    // Other levels pass an empty task.
    const Task closed = level->number == LEAD_FORM_LEVEL ? Task{this, handleLeadFormLevelClosed} : Task{};
    openPopup(make<LevelUpPopupSection>(level, closed), Capture::Yes);
    LevelUpPopupSection::fadeMusicOut();
}

void GameSection::testAndShowPostSell(int tradeObjectId, bool firedFromGameboard) {
    make<LocalActionTestAndShowPostSell>(tradeObjectId, firedFromGameboard);
}

void GameSection::showLikePopup() {
    openPopup(make<LikePopup>());
}

void GameSection::makeRoomForMissions() {
    const StackPlace place = StackPlace::below(m_missions->panelBottom(), m_sectionStack->currentController());
    // The field holds the place the stack is heading for, not where it is at the moment. Equal
    // places return early, so stack changes that need no move do not start another tween.
    if (std::exchange(m_stackPlace, place) == place)
        return;
    tween(*m_sectionStack)
        .to(prop::x, place.x())
        .to(prop::y, place.y)
        .to(prop::scaleX, place.scaleX)
        .to(prop::scaleY, place.scaleY)
        .seconds(0.5)
        .ease(Ease::InOutCubic);
}

void GameSection::showHideMissions(bool shown) {
    make<LocalActionShowHideMissions>(shown);
}

void GameSection::buildTicker() {
    m_ticker = addChild(make<TickerView>());
    m_ticker->setY(TICKER_FIRST_Y);
    m_tickerMediator = make<TickerMediator>();
    m_tickerMediator->setView(m_ticker);
}

void GameSection::showTicker() {
    m_ticker->setVisible(true);
    // parkTicker took the view away from the mediator, so it is handed back on each showing.
    m_tickerMediator->setView(m_ticker);
    // Without this a fade out still under way would end in parkTicker and hide the ticker again.
    removeTweens(*m_ticker);
    const Task scroll{m_ticker, &TickerView::startAnimate};
    tween(*m_ticker).to(prop::y, TICKER_Y).to(prop::alpha, 1).seconds(0.5).ease(Ease::Linear).then(scroll);
}

void GameSection::hideTicker() {
    removeTweens(*m_ticker);
    tween(*m_ticker).to(prop::alpha, 0).seconds(0.1).ease(Ease::Linear).then({this, &GameSection::parkTicker});
}

void GameSection::parkTicker() {
    m_ticker->setVisible(false);
    m_tickerMediator->setView(nullptr);
    m_ticker->stopAnimate();
    // The next showing starts from here and slides the ticker down by 21 pixels, from 440 to 461.
    // The very first position, 463, is set by buildTicker.
    m_ticker->setY(TICKER_PARKED_Y);
}

void GameSection::destroyTicker() {
    // The mediator is null in the device layout, where no ticker was built.
    if (m_tickerMediator)
        m_tickerMediator->destroy();
}

} // namespace vq
