/*
 * Runs the client around the game: settings, login, the main view and its teardown. start()
 * prepares the bridges and the display, and initEnv() then loads the settings; once they are
 * there, the stored login type decides between logging in at once and asking the player. Both
 * kinds of login put their token into Config and end in enterGame(), which builds a main view or
 * makes the present one log in again. A logout and a deactivation share logout(), which calls off
 * pending logins before it takes the main view down. One start screen object serves throughout,
 * removed and added again around the game.
 */
#include "app/VelquistMobileContextView.h"

#include "app/AccountMerge.h"
#include "app/AdvPopup.h"
#include "app/NeedToConnectPopup.h"
#include "app/Session.h"
#include "app/Velquist.h"
#include "app/VelquistBackground.h"
#include "core/Logger.h"
#include "core/bridges/IFacebookBridge.h"
#include "core/bridges/IFlurry.h"
#include "core/bridges/IMobileNotifications.h"
#include "core/bridges/IMobileStore.h"
#include "core/bridges/IRating.h"
#include "core/bridges/ISystemBridge.h"
#include "core/bridges/MobileNotificationVO.h"
#include "core/bridges/Proxies.h"
#include "core/config/AdvLoader.h"
#include "core/config/Config.h"
#include "core/config/EnvParamsLoader.h"
#include "core/protocol/SrvActionEngine.h"
#include "core/text/StringUtils.h"
#include "data/actions/StoreRequests.h"
#include "data/commands/PageCommands.h"
#include "runtime/device/DeviceServices.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"
#include "runtime/host/Options.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/text/PerformanceMonitor.h"
#include "ui/animation/FXOverlay.h"
#include "ui/popups/AlertManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/DesignSize.h"

namespace vq {

namespace {

using Root = VelquistMobileContextView;

constexpr const char* LOGIN_STORE = "lastConnectType";
constexpr const char* STORED_APP_TYPE = "appType";
constexpr int APP_TYPE_NONE = 0;
constexpr auto START_SCREEN_LINGER = 500ms;
/// Shows in the band that a narrow screen leaves below the game.
constexpr uint32_t STAGE_COLOR = 0x2B2350;

// Holds no data: it only gives the login callbacks an owner that can be retired apart from this
// view.
struct LoginAttempt : Object {};

std::string setting(std::string_view key) {
    return Config::Instance().getValueFor(key).toText();
}

// Reads before it writes, so logging in again the same way leaves the store untouched.
void storeAppType(int appType) {
    LocalStore store(LOGIN_STORE);
    if (store.get(STORED_APP_TYPE) != Value(appType))
        store.set(STORED_APP_TYPE, appType);
}

// With the folder "/clients" and version 1.2.3, an iOS device gets the server followed by
// "/clients/ios_1_2_3/". Each other device type gets "google_" in place of "ios_".
std::string clientFolderUrl() {
    const char* platform = Session::deviceType() == Session::DEVICE_TYPE_IOS ? "/ios_" : "/google_";
    return setting("SERVER") + setting("SERVER_CLIENTS_FOLDER") + platform +
           StringUtils::replaceAll(setting("CLIENT_VER"), ".", "_") + "/";
}

// A view always fills the screen's width. On a screen wider than its design it is stretched unevenly, on purpose.
void adjustAppScale(DisplayObject& view, Size design) {
    const Stage& stage = Host::current().stage();
    // The longer side counts as the width, so the result is the same if the screen still reports
    // portrait.
    const double width = std::max(stage.fullScreenWidth(), stage.fullScreenHeight());
    const double height = std::min(stage.fullScreenWidth(), stage.fullScreenHeight());
    view.setScaleX(width / design.width);
    // For a 1024x768 design, a 1280x720 screen gives 1.25 across and 0.9375 down, the uneven
    // stretch. A 2048x1600 screen gives 2 both ways, since the height may not be scaled more than
    // the width, and 64 pixels stay free below.
    view.setScaleY(std::min(height / design.height, width / design.width));
}

// The callback keeps the pointer and not a copy, so the text must outlive the request, as a string
// literal does.
ErrorCallback logsError(const char* text) {
    return detached([text] { Logger::error(text); });
}

} // namespace

Root::VelquistMobileContextView(Value envParams, Ref<IFacebookBridge> facebookBridge, Ref<IMobileStore> appStore,
                                Ref<IMobileNotifications> notifications)
    : m_envParams(std::move(envParams)),
      m_facebookBridge(std::move(facebookBridge)),
      m_appStore(std::move(appStore)),
      m_notifications(std::move(notifications)) {}

void Root::start() {
    Logger::cleanFile();
    Stage& stage = Host::current().stage();
    stage.setAlign(StageAlign::TopLeft);
    stage.setScaleMode(StageScaleMode::NoScale);
    stage.setOrientation(StageOrientation::Landscape);
    stage.setColor(STAGE_COLOR);

    // Has to come before initEnv(), which builds the client folder's address from these settings.
    Config::Instance().addSource(m_envParams);
    bootstrapFacebook();
    bootstrapStore();
    bootstrapNotifications();
    bootstrapRating();
    // Has to come before initEnv() too, which sets the state of the start screen made here.
    createDisplay();
    initEnv();
    addEventListener(Event::ADDED_TO_STAGE, {this, &Root::onAddedToStage});
}

void Root::bootstrapFacebook() {
    FacebookProxy::setBridge(m_facebookBridge);
}

void Root::bootstrapStore() {
    MobileStoreProxy::setStore(m_appStore);
    m_appStore->init();
}

// The service is optional. Without one, neither the proxy nor the listener is set.
void Root::bootstrapNotifications() {
    if (!m_notifications)
        return;
    NotificationsProxy::setNotifyService(m_notifications);
    m_notifications->init();
    m_notifications->addNotificationListener({this, &Root::onNotification});
}

void Root::createDisplay() {
    m_startScreen = addChild(make<VelquistBackground>());
    m_startScreen->setVersion(applicationVersion());
    m_startScreen->addEventListener(VelquistBackground::CONNECT_EVENT, {this, &Root::onConnect});
    m_startScreen->addEventListener(VelquistBackground::SKIP_EVENT, {this, &Root::loginAnonymous});
    m_startScreen->setState(VelquistBackground::LOADING_STATE);
    // Only prepared here. onClosePreloader() starts it, and logout() and onRefreshPage() reset it
    // when the start screen has to stay.
    m_startScreenRemoval = Timer(START_SCREEN_LINGER, {m_startScreen, &DisplayObject::removeFromParent}, Timer::ONCE);

    // Added after the start screen, so the game and the popups are drawn above it.
    m_mainContainer = addChild(make<Sprite>());
    openStartUpPopupLayer();
    adjustAppScale(*m_startScreen, VelquistBackground::DESIGN_SIZE);
}

// Makes the layer for popups shown while there is no main view. createMainView() takes it off, so
// killMainView() has to open a new one.
void Root::openStartUpPopupLayer() {
    const Stage& stage = Host::current().stage();
    m_startUpPopupLayer = m_mainContainer->addChild(
        PopupManager::setContainer(make<Sprite>(), stage.fullScreenWidth(), stage.fullScreenHeight()));
}

void Root::onAddedToStage() {
    Host::current().setKeepsAwake(true);
    Host::current().addEventListener(Host::DEACTIVATE, {this, &Root::onDeactivate});
}

// Also the answer to "Retry" in onEnvError(), so it sets the loading state itself and can run any
// number of times.
void Root::initEnv() {
    m_startScreen->setState(VelquistBackground::LOADING_STATE);
    Config::Instance().addValue(Config::KEY_CLIENT_FOLDER_URL, clientFolderUrl());
    make<EnvParamsLoader>(clientFolderUrl(), Task{this, &Root::onEnvLoaded}, Task{this, &Root::onEnvError});
}

void Root::onEnvError() {
    AlertManager::shared().showAlert("Connection Error", "Cannot load settings,\nplease retry.", Alert::YES,
                                     {this, &Root::initEnv}, {"Retry"});
}

void Root::onEnvLoaded() {
    Logger::log("env loaded!!!");
    initFacebook();
    m_facebookBridge->publishInstall();
    checkAuthStateAndProcess();
    if (Config::Instance().getValueFor("PERFORMANCE_MONITOR") && !m_performanceMonitor)
        m_performanceMonitor = addChild(make<PerformanceMonitor>());
    getAdvs();
}

void Root::getAdvs() {
    make<AdvLoader>(setting(Config::KEY_CLIENT_FOLDER_URL));
}

// Can be called before each login: it initialises the bridge only while that is still to be done,
// and returns whether the bridge is ready now.
bool Root::initFacebook() {
    if (!m_facebookBridge->inited())
        m_facebookBridge->init(setting(Session::KEY_APPLICATION_ID));
    return m_facebookBridge->inited();
}

// Runs after the settings have loaded and again when the app comes back. A social login is resumed
// only if the bridge still reports one, so no login dialog opens unasked; an anonymous one resumes
// without a check. Otherwise the player chooses.
void Root::checkAuthStateAndProcess() {
    const int appType = LocalStore(LOGIN_STORE).get(STORED_APP_TYPE).toInt();
    if (appType == Config::APP_TYPE_SOCIAL && m_facebookBridge->inited() && m_facebookBridge->checkLoggedInFacebook())
        loginFB();
    else if (appType == Config::APP_TYPE_ANONYMOUS)
        loginAnonymous();
    else
        m_startScreen->setState(VelquistBackground::CONNECT_STATE);
}

void Root::onConnect() {
    Config::Instance().addValue(Config::APP_TYPE, Config::APP_TYPE_SOCIAL);
    m_startScreen->setState(VelquistBackground::LOADING_STATE);
    loginFB();
}

void Root::loginAnonymous() {
    if (!SystemProxy::bridge()->isSupported())
        return m_startScreen->setState(VelquistBackground::CONNECT_STATE);
    // The device's id takes the place of the access token, under the same key that
    // onFBLoginSuccess() uses.
    Config::Instance().addValue(Config::KEY_FACEBOOK_TOKEN, SystemProxy::bridge()->getUDID());
    Config::Instance().addValue(Config::APP_TYPE, Config::APP_TYPE_ANONYMOUS);
    m_startScreen->setState(VelquistBackground::LOADING_STATE);
    storeAppType(Config::APP_TYPE_ANONYMOUS);
    enterGame();
}

// A missing application id or a bridge that cannot be initialised is handled like a failed login.
// A player who is already logged in skips the dialog and goes straight to the merge check.
void Root::loginFB() {
    if (setting(Session::KEY_APPLICATION_ID).empty() || !initFacebook())
        return onFBLoginError();
    if (m_facebookBridge->checkLoggedInFacebook())
        return tryToMergeAccounts();
    m_loginAttempt = make<LoginAttempt>();
    m_facebookBridge->loginFacebook({m_loginAttempt, [this] { tryToMergeAccounts(); }},
                                    {m_loginAttempt, [this] { onFBLoginError(); }});
}

void Root::onFBLoginError() {
    Logger::log("onFBLoginError");
    // With a main view, it was a repeated login that failed, and the game cannot go on without
    // one, so it is taken down. Without a main view only the start screen has to change.
    if (m_mainView)
        logoutToConnectScreen();
    else
        m_startScreen->setState(VelquistBackground::CONNECT_STATE);
}

// A merge that is due comes between the login and the game: its task continues to
// onFBLoginSuccess(). It is kept in m_merge so that logout() can retire it.
void Root::tryToMergeAccounts() {
    if (AccountMerge::isDue())
        m_merge = make<AccountMerge>(Task{this, &Root::onFBLoginSuccess});
    else
        onFBLoginSuccess();
}

void Root::onFBLoginSuccess() {
    const std::string accessToken = m_facebookBridge->getFbAccessToken();
    Config::Instance().addValue(Config::KEY_FACEBOOK_TOKEN, accessToken);
    Config::Instance().addValue(Session::KEY_TOKEN_EXP_TIME, m_facebookBridge->getFbAccessExpiry());
    // Stored only after a success, so a login that fails or is called off leaves the stored type
    // as it was.
    storeAppType(Config::APP_TYPE_SOCIAL);
    if (m_facebookBridge->inited())
        deviceServices().graph->init(setting(Session::KEY_APPLICATION_ID), accessToken);
    enterGame();
}

// A login that finds a main view was asked for by its "Retry", and keeps the screens.
void Root::enterGame() {
    if (m_mainView)
        return m_mainView->reLogin();
    // Reached only without a main view, so the rating bridge is launched for each new view but not
    // for a repeated login. That bridge may be null, as bootstrapRating() sets none by default.
    createMainView();
    if (const Ref<IRating> rating = RatingProxy::ratingBridge())
        rating->launch();
}

void Root::createMainView() {
    m_startUpPopupLayer->removeFromParent();
    m_mainView = m_mainContainer->addChild(make<Velquist>());
    // The scale must be set first, because the stage and the effects overlay below take their
    // values from it.
    adjustAppScale(*m_mainView, {DESIGN_WIDTH, DESIGN_HEIGHT});
    Host::current().stage().setContentScale(m_mainView->scaleX(), m_mainView->scaleY());
    Config::Instance().addValue(Config::KEY_MAIN_VIEW, m_mainView);
    // The overlay gets the inverse, so a main view scaled by 1.25 gives it 0.8 and the product is
    // 1.
    FXOverlay::shared().setScaleX(1 / m_mainView->scaleX());
    FXOverlay::shared().setScaleY(1 / m_mainView->scaleY());

    for (const auto& [type, handler] : mainViewEvents())
        m_mainView->addEventListener(type, {this, handler});
}

// Creating and killing the main view both walk this one table, so a handler added here is also
// removed again.
const std::vector<std::pair<const char*, void (Root::*)()>>& Root::mainViewEvents() {
    static const std::vector<std::pair<const char*, void (Root::*)()>> events{
        {Shell::REFRESH_PAGE, &Root::onRefreshPage},   {Shell::SHOW_ADV, &Root::onShowAdv},
        {Shell::LOGOUT, &Root::logoutToConnectScreen}, {Shell::NEED_TO_CONNECT, &Root::onNeedToConnect},
        {Shell::AUTH_COMPLETE, &Root::onAuthComplete}, {Shell::CLOSE_PRELOADER, &Root::onClosePreloader},
    };
    return events;
}

void Root::killMainView() {
    // The member is cleared first, so a handler that runs during the teardown finds no main view,
    // and a second call returns at once.
    const Ref<Velquist> mainView = std::exchange(m_mainView, nullptr);
    if (!mainView)
        return;
    // The handlers go before destroy(), so events sent while the view closes no longer reach this
    // one.
    for (const auto& [type, handler] : mainViewEvents())
        mainView->removeEventListener(type, {this, handler});
    Config::Instance().deleteValue(Config::KEY_MAIN_VIEW);
    mainView->removeFromParent();
    mainView->destroy();
    mainView->retire(); // From here on nothing of it acts.
    openStartUpPopupLayer();
}

void Root::logoutToConnectScreen() {
    // Forgets the login type, so the next launch or return to the app asks the player instead of
    // logging in.
    storeAppType(APP_TYPE_NONE);
    if (!Config::isAnonymous())
        m_facebookBridge->logoutFacebook();
    logout(VelquistBackground::CONNECT_STATE);
}

void Root::logout(int startScreenState) {
    // Retired before anything else, as a login or merge that finished later would enter the game
    // again after the logout. Either one is null if it was never needed.
    for (const Ref<Object>& pending : {m_loginAttempt, Ref<Object>(m_merge)}) {
        if (pending)
            pending->retire();
    }
    m_startScreen->setState(startScreenState);
    killMainView();
    // A removal still counting down from onClosePreloader() would take away the start screen that
    // is added next.
    m_startScreenRemoval.reset();
    addChild(m_startScreen);

    // Comes after killMainView(), whose destroy() sends the logout request.
    SrvBaseAction::setAuthToken("");
    SrvActionEngine::pause();
    SrvActionEngine::removeAllActions();
}

// Agreeing to connect does not log in from here: it ends the present session and leads to the
// start screen, where the player connects.
void Root::onNeedToConnect() {
    const auto popup = make<NeedToConnectPopup>();
    popup->addEventListener(NeedToConnectPopup::CONNECT_EVENT, {this, &Root::logoutToConnectScreen});
    openPopup(popup);
}

void Root::onAuthComplete() {
    m_appStore->processInventoryItems();
    make<SrvActionGetCoinsData>(Callback{this, &Root::onCoinsData}, logsError("onErrorGetCoinsData"));
}

void Root::onCoinsData(const Value& packs) {
    std::vector<std::string> productIds;
    for (const Value& pack : packs.items()) {
        // Packs without an "extId" are left out, so three packs of which one has none give two ids
        // to ask prices for.
        if (pack["extId"])
            productIds.push_back(pack["extId"].toText());
    }
    const Callback keepPrices = detached([](const Value& details) {
        Config::Instance().addValue("localCurrencyPrices", details["validProducts"]);
        Logger::log("products loaded");
    });
    m_appStore->loadProductsDetail(productIds, keepPrices, logsError("onErrorLoadCoinsData"));
}

void Root::onClosePreloader() {
    m_startScreenRemoval.start();
}

// The main view is kept, so a login that succeeds ends in its reLogin(), by way of enterGame().
void Root::onRefreshPage() {
    // The main view shows nothing while it logs in again, so the start screen stands behind it.
    m_startScreenRemoval.reset();
    addChildAt(m_startScreen, 0);
    if (Config::isAnonymous())
        loginAnonymous();
    else
        loginFB();
}

void Root::onShowAdv() {
    const Value adverts = Config::Instance().getValueFor(Config::KEY_ADVS);
    // Allows one advert popup at a time, and covers adverts that have not arrived or are an empty
    // list.
    if (PopupManager::lastIndexOf(PopupManager::ADVERT_POPUP_CLASS) != -1 || !adverts.isList() || adverts.size() == 0)
        return;
    // Scaling by the size less one keeps the index in the list: with 4 adverts, a fraction of 0.5
    // gives 1.5, rounded to 2, and the highest is 3.
    const Value advert = adverts[toInt(roundHalfUp(randomFraction() * (adverts.size() - 1)))];
    // Read before the popup is made, so an advert without a readable page opens nothing.
    std::shared_ptr<HtmlPage> page = AdvPopup::readPage(advert);
    if (!page)
        return;
    openPopup(make<AdvPopup>(advert, std::move(page)));
    make<JSActionActivateAdv>(false);
}

void Root::onNotification(const MobileNotificationVO& note) {
    const std::string title = note.title.empty() ? note.type : note.title;
    AlertManager::shared().showAlert(title.empty() ? "Push Notification received" : title, note.payloadStr());
}

void Root::onDeactivate() {
    // Without a running game, or when Shell does not ask for it, the app keeps its state. The
    // ACTIVATE listener is then not added either, so coming back logs nobody in again.
    if (m_startScreen->state() == VelquistBackground::CONNECT_STATE || !m_mainView || !Shell::needDeactivate())
        return;
    Logger::log("APP DEACTIVATED");
    Host::current().addEventListener(Host::ACTIVATE, {this, &Root::onActivate});
    // Unlike logoutToConnectScreen(), this keeps the stored login type and the social login, from
    // which onActivate() starts the game again.
    logout(VelquistBackground::LOADING_STATE);
    FlurryProxy::flurryBridge()->endSession();
}

void Root::onActivate() {
    Logger::log("APP ACTIVATED");
    // Each deactivation that ends a game adds this listener anew, so it serves one return only.
    Host::current().removeEventListener(Host::ACTIVATE, {this, &Root::onActivate});
    checkAuthStateAndProcess();
}

} // namespace vq
