/*
 * Builds the main view, starts the game in it and takes it down again. Being added to the stage
 * starts the chain: the settings are gathered, the lexicon is fetched, and its arrival runs
 * init(), which creates the layers and puts IntroSection on the section stack. A lexicon that
 * cannot be fetched or parsed ends in a LOGOUT event instead. After that reLogin() renews the
 * session, and destroy() ends it and detaches the shared layers, which do not belong to this view.
 */
#include "app/Velquist.h"

#include "app/IntroSection.h"
#include "app/Session.h"
#include "core/Logger.h"
#include "core/bridges/IFlurry.h"
#include "core/bridges/Proxies.h"
#include "core/config/Config.h"
#include "core/protocol/SrvActionEngine.h"
#include "core/stats/Report.h"
#include "core/stats/Stats.h"
#include "core/text/Lexicon.h"
#include "data/model/TutorialModel.h"
#include "data/model/UserModel.h"
#include "lobby/options/SettingsSection.h"
#include "runtime/base/Xml.h"
#include "runtime/device/DeviceServices.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"
#include "runtime/net/Http.h"
#include "sound/SoundAssets.h"
#include "store/shop/PurchaseNotice.h"
#include "tutorial/layer/TutorialLayerView.h"
#include "ui/animation/FXManager.h"
#include "ui/animation/FXOverlay.h"
#include "ui/containers/ControllerContainerSingle.h"
#include "ui/containers/ControllerContainerStack.h"
#include "ui/containers/OverlayManager.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupManager.h"
#include "ui/tooltips/TooltipManager.h"
#include "ui/views/DesignSize.h"

namespace vq {

namespace {

constexpr double SECTIONS_HEIGHT = 710;
constexpr double TUTORIAL_CONTAINER_HEIGHT = 500;
constexpr int MAX_LOG_LINE_LENGTH = 200;
constexpr int RECORDER_PORT = 32466;
constexpr const char* DEFAULT_LOCALE = "en_US";

Value setting(std::string_view key, const Value& defaultValue = {}) {
    return Config::Instance().getValueFor(key, defaultValue);
}

/// For a set-up without a social application. Its credentials are not built in: the environment gives them, or nobody.
void addTestSettings() {
    // TEST_SERVER is preferred and SERVER is the fallback; the server, asset and client folder
    // addresses are all built on this one host.
    const std::string host = setting("TEST_SERVER", setting("SERVER")).toText();
    Config::Instance().addSource(Value::record({
        {Config::KEY_MOBILE, true},
        {Session::KEY_APPLICATION_ID, setting("TEST_APPLICATION_ID", "velquist-test")},
        {Config::KEY_MAIN_URL, host + "/frontend/backend"},
        {Config::KEY_ASSETS_URL, host + "/static/images/"},
        {Config::KEY_CLIENT_FOLDER_URL, host + setting("SERVER_CLIENTS_FOLDER").toText() + "/1_10_0_2/"},
        {"DEBUG", 0},
        {Config::KEY_ALLOW_BUY_COINS, 1},
        {Config::KEY_ALLOW_BUY_LEVERAGE, 1},
        {"LOG", 1},
        {Config::KEY_DISABLE_TUTORIAL, 0},
        {Config::KEY_DISABLE_PROMOTIONS, 1},
        {"ANALYTICS_DISABLE", 0},
        {"ANALYTICS_DEBUG", 0},
        {"CLARITICS_DISABLE", 0},
        {"USEITBETTER_DISABLE", 1},
        {Session::KEY_TOKEN_EXP_TIME, 100001},
        {Config::KEY_ALLOW_ACCESS_TO_LOCKED_ITEMS, 0},
        {"LOCALE", DEFAULT_LOCALE},
        {"PERFORMANCE_MONITOR", 1},
    }));
}

void setUpSessionRecorder() {
    // An absent setting counts as "0", so the recorder runs unless it is switched off. The test
    // settings above switch it off with 1.
    if (!setting("USEITBETTER_DISABLE", "0").looselyEquals("0"))
        return;
    deviceServices().sessionRecorder->setUp({.name = "Velquist",
                                             .password = setting(Config::KEY_RECORDER_PASSWORD).toText(),
                                             .port = RECORDER_PORT,
                                             .pageObjectId = "VelquistLoader"});
}

void setUpRequestLog() {
    const bool logsRequests = setting("LOG").isNumber();
    SrvBaseAction::setLogErrors(logsRequests);
    SrvBaseAction::setLogRequest(logsRequests);
    Logger::log(Config::Instance().dump());
}

void startAnalytics() {
    const LogFunction logDebug = detached([](const std::string& line) { Logger::debug(line); });
    // The modules are set up before the "Start" event, which is the first to be reported.
    Stats::init(Stats::ANALYTICS_MODULE, logDebug, setting(Config::KEY_ANALYTICS_PROPERTY_ID).toText());
    Stats::init(Stats::CLARITICS_MODULE, logDebug);
    reportWebEvent({"Navigation", "Start", "", 1});
    FlurryProxy::flurryBridge()->startSession();
}

} // namespace

// Just stores the settings; the work waits until the view is on a stage.
Velquist::Velquist(Value manualSettings) : m_manualSettings(std::move(manualSettings)) {
    addEventListener(Event::ADDED_TO_STAGE, {this, &Velquist::onAddedToStage});
}

// Null while no main view is installed or when it is of another type, so callers that may run
// outside the game's life have to check.
Ref<Velquist> Velquist::instance() {
    return dynamic_cast<Velquist*>(Shell::mainView());
}

void Velquist::onAddedToStage() {
    // Startup must happen once, so the listener removes itself and a later return to the stage
    // does not repeat it.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &Velquist::onAddedToStage});
    Config::Instance().addSource(Host::current().loaderParameters());
    Logger::setMaxLogLineLength(MAX_LOG_LINE_LENGTH);
    if (setting("LOG_TO_JS"))
        Logger::setLogToJS(true);
    // The manual settings have to be in place before the lexicon is requested, because both its
    // locale and its folder are read from the settings.
    Config::Instance().addSource(m_manualSettings);
    loadLexicon(setting("LOCALE", DEFAULT_LOCALE).toText());
}

// The web build reads it from beside its own file, which lies in the client folder too.
void Velquist::loadLexicon(const std::string& locale) {
    // For "en_US" this asks for locale/en_US.xml in the client folder. The request is kept so that
    // destroy() can cancel it.
    m_lexiconLoad =
        httpGet(setting(Config::KEY_CLIENT_FOLDER_URL).toText() + "locale/" + percentEncode(locale) + ".xml",
                {this, &Velquist::onLexiconLoaded}, {this, &Velquist::onLoadLexiconError});
}

void Velquist::onLexiconLoaded(const std::string& xml) {
    const auto lexicon = parseXml(xml);
    // A reply that is not valid XML is treated like a failed download.
    if (!lexicon)
        return onLoadLexiconError();
    Lexicon::parseXML(*lexicon);
    SrvActionEngine::resume();
    // No application id means a set-up without a social application. The test settings must be
    // added before init(), which reads the server's address from them.
    if (!setting(Session::KEY_APPLICATION_ID))
        addTestSettings();
    init();
}

void Velquist::onLoadLexiconError() {
    Logger::error("onLoadLexiconError > Couldn't load lexicon file!");
    dispatchEvent(Event(Shell::LOGOUT, Bubbles::Yes));
}

// The view is installed first because other classes reach it through instance(). The user model
// must exist and the protocol must know its server before IntroSection is added, since that
// section logs in and writes to the model. buildLayers() also has to come earlier, as it creates
// the section stack.
void Velquist::init() {
    Shell::installMainView(this);
    PopupBase::setEnableAnimations(!Config::isMobile());
    setUpSessionRecorder();
    UserModel::setCurrent(make<UserModel>());
    setUpRequestLog();
    Session::pointProtocolAtServer();

    buildLayers();
    SoundAssets::init();
    m_introSection = make<IntroSection>();
    m_sectionStack->addController(m_introSection, Animate::No);
    watchFullScreen();
    startAnalytics();
}

// The layers are added from back to front, so the order of these calls is the drawing order:
// sections lie at the bottom, popups above the tutorial, and tooltips over everything. A new layer
// has to be inserted at its proper depth.
void Velquist::buildLayers() {
    m_sectionStack = addChild(make<ControllerContainerStack>(DESIGN_WIDTH, SECTIONS_HEIGHT));
    addChild(&FXOverlay::shared());
    m_tutorialContainer = addChild(make<ControllerContainerSingle>(DESIGN_WIDTH, TUTORIAL_CONTAINER_HEIGHT,
                                                                   TransitionFactory::TRANSITION_TYPE_FADE_IN));
    addChild(&SettingsSection::shared())->setVisible(false);
    TutorialModel::instance().setViewLayer(addChild(make<TutorialLayerView>()));
    addChild(&OverlayManager::shared());
    addChild(PopupManager::setContainer(make<Sprite>(), DESIGN_WIDTH, DESIGN_HEIGHT));
    addChild(FXManager::setContainer(make<Sprite>(), DESIGN_WIDTH, DESIGN_HEIGHT));
    addChild(make<PurchaseNotice>());
    addChild(&TooltipManager::getInstance());
}

// These layers are shared objects that live on after this view, so they are emptied or hidden and
// detached, ready for the next main view to add them. The tutorial layer was made for this view,
// so the model must let go of it.
void Velquist::releaseSharedLayers() {
    for (const Ref<DisplayObject>& effect : FXOverlay::shared().children()) {
        effect->removeFromParent();
        effect->retire();
    }
    FXOverlay::shared().removeFromParent();
    SettingsSection::shared().removeFromParent();
    OverlayManager::shared().clear(Animate::No);
    OverlayManager::shared().removeFromParent();
    TooltipManager::getInstance().hide();
    TooltipManager::getInstance().removeFromParent();
    TutorialModel::instance().setViewLayer(nullptr);
    FXManager::clear();
}

// The mask is drawn once, with the stage's size at startup, and is not applied until the stage
// goes full screen.
void Velquist::watchFullScreen() {
    m_fullScreenMask = make<Shape>();
    m_fullScreenMask->graphics().beginFill(0xFF0000).drawRect(0, 0, stage()->stageWidth(), stage()->stageHeight());
    stage()->addEventListener(Stage::FULL_SCREEN, {this, &Velquist::onFullScreen});
}

void Velquist::onFullScreen() {
    // The mask is not a child of this view, so it is moved to the view's position at each switch.
    m_fullScreenMask->setPosition(position());
    setMask(stage()->displayState() == DisplayState::FullScreen ? m_fullScreenMask : nullptr);
}

void Velquist::needToConnect() {
    dispatchEvent(Event(Shell::NEED_TO_CONNECT, Bubbles::Yes));
}

void Velquist::reLogin() {
    // Before the game has opened there is nothing to preserve, and the intro runs its whole
    // startup again. Afterwards a bare login is enough: the world and the open screens stay,
    // hidden until the reply.
    if (!m_introSection->hasOpenedGame())
        return m_introSection->authenticate();
    m_reLoginRequest = Session::logIn({this, &Velquist::onReLoginSuccess}, {this, &Velquist::onReLoginError});
    setVisible(false);
}

// The engine may have been paused when the session was lost, and logout() removes the listeners of
// the inactivity watch, so both are started again here.
void Velquist::onReLoginSuccess() {
    setVisible(true);
    if (const auto store = MobileStoreProxy::store())
        store->processInventoryItems();
    SrvActionEngine::resume();
    m_introSection->initTimers();
    dispatchEvent(Event(Shell::CLOSE_PRELOADER, Bubbles::Yes));
}

// The view stays hidden, and the LOGOUT event leaves the next step to whoever listens above.
void Velquist::onReLoginError(const Error& error) {
    Logger::error("onReLoginError " + error.message());
    dispatchEvent(Event(Shell::LOGOUT, Bubbles::Yes));
}

void Velquist::destroy() {
    // Pending requests are stopped first, so that no reply reaches a view that is being taken
    // down.
    if (m_lexiconLoad)
        m_lexiconLoad->cancel();
    if (m_reLoginRequest)
        m_reLoginRequest->dispose();
    SoundAssets::stopAll();
    // There is no intro if the lexicon never arrived. logout() has to come before destroy(),
    // because it alone removes the keep-alive request and the stage listeners.
    if (const Ref<IntroSection> introSection = std::exchange(m_introSection, nullptr)) {
        introSection->logout();
        introSection->destroy();
    }
    releaseSharedLayers();
    // Withdrawn last, so that instance() still finds this view while the sections and layers are
    // closing.
    Shell::withdrawMainView(this);
}

} // namespace vq
