/*
 * Takes the player from the login into the game and then watches the session. authenticate() leads
 * through handleAuth(), outside mobile a read of the player's details, and loadUniverse() to
 * handleUniverse(), which starts the polling. The game section opens from completeIfReady() once
 * the data is there and the minimum display time is over. Later failures come from SrvActionEngine
 * to globalSrvRepeaterErrorHandler(), which clears the token, blocks input and raises the retry
 * alert. m_request holds the startup step in progress, and afterwards the polled figures request.
 */
#include "app/IntroSection.h"

#include "app/AdvPopup.h"
#include "app/Session.h"
#include "app/SessionReport.h"
#include "app/Velquist.h"
#include "core/Logger.h"
#include "core/config/Config.h"
#include "core/protocol/Protocol.h"
#include "core/protocol/SrvActionEngine.h"
#include "core/stats/Report.h"
#include "data/actions/SessionRequests.h"
#include "data/actions/SrvActionGetUniverse.h"
#include "data/commands/PageCommands.h"
#include "data/commands/SocialCommands.h"
#include "data/model/ABTestModel.h"
#include "data/model/Universe.h"
#include "data/model/UserModel.h"
#include "lobby/GameSection.h"
#include "lobby/options/SettingsSection.h"
#include "runtime/art/MovieClip.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Stage.h"
#include "ui/containers/ControllerContainerSingle.h"
#include "ui/containers/ControllerContainerStack.h"
#include "ui/popups/Alert.h"
#include "ui/popups/AlertManager.h"
#include "ui/popups/PopupBase.h"
#include "ui/skin/SkinAssets.h"
#include "ui/views/DesignSize.h"

#include <fmt/format.h>

namespace vq {

namespace {

constexpr double HEIGHT = 630;
constexpr auto MINIMUM_DISPLAY_TIME = 1s;
constexpr auto INACTIVITY_LIMIT = 600s;
constexpr int FIGURES_INTERVAL_TICKS = 1;
constexpr int KEEP_ALIVE_INTERVAL_TICKS = 60;
constexpr int FAILED_BATCHES_BEFORE_ALERT = 10;

void tellRootView(const char* type) {
    Velquist::instance()->dispatchEvent(Event(type, Bubbles::Yes));
}

// Only the low 32 bits of the user id form the mask: id 5 is binary 101 and sets bits 0 and 2, and
// 4294967301 (2^32 + 5) gives the same mask.
void initABTests() {
    const std::string intId = UserModel::current()->intId;
    const auto mask = static_cast<uint32_t>(toInt64(textToNumber(intId)));
    ABTestModel::instance().init(mask);
    Logger::log(fmt::format("ABTests: intId={}({:b}), {}", intId, mask, ABTestModel::instance().testsToString()));
}

} // namespace

IntroSection::IntroSection()
    : BaseController(DESIGN_WIDTH, HEIGHT),
      m_minimumDisplayTimer(MINIMUM_DISPLAY_TIME, {this, &IntroSection::completeIfReady}, Timer::ONCE),
      m_inactivityTimer(INACTIVITY_LIMIT, {this, &IntroSection::logout}, Timer::ONCE) {
    setBackgroundColor(0, 0);
    // The lobby that follows and the first board use much art: the intro's second or more is time to read it. Not all
    // of it, which would keep what no screen of the session may show.
    readSymbolsAhead({"assets/art/lobby/", "assets/art/board/"});
    SrvActionEngine::setGlobalErrorHandler({this, &IntroSection::globalSrvRepeaterErrorHandler});
    make<JSAppStart>();
}

// A token that is still set means there is a login already, so returning to this section starts a
// new one only after the token was cleared.
void IntroSection::resume() {
    if (SrvBaseAction::authToken().empty())
        authenticate();
    reportSection("Intro");
}

void IntroSection::resign() {
    if (m_request)
        m_request->cancel();
    SettingsSection::shared().resume();
}

// The input gate hangs on the stage, not on this section, so it has to be lifted here or it would
// go on refusing taps. The engine's error handler is taken back for the same reason.
void IntroSection::destroy() {
    m_minimumDisplayTimer.stop();
    m_inactivityTimer.stop();
    releaseInput();
    dropRequest();
    SrvActionEngine::setGlobalErrorHandler(nullptr);
    m_errorCount = 0;
    if (m_gameSection)
        m_gameSection->destroy();
}

// The member is emptied before dispose(), so nothing that runs during the disposal can find the
// old request in it.
void IntroSection::dropRequest() {
    if (const Ref<SrvBaseAction> request = std::exchange(m_request, nullptr))
        request->dispose();
}

// Can run again after a failure, so it first undoes what the last attempt left: the alert's
// backdrop, the ready flag and the pending request. With the flag down and the timer restarted,
// both conditions of completeIfReady() start over.
void IntroSection::authenticate() {
    if (const Ref<DisplayObject> backdrop = std::exchange(m_alertBackdrop, nullptr))
        backdrop->removeFromParent();
    m_isDataReady = false;
    dropRequest();
    m_minimumDisplayTimer.restart();
    m_request = Session::logIn({this, &IntroSection::handleAuth}, {this, &IntroSection::handleError});
}

void IntroSection::handleAuth() {
    dropRequest();
    if (Config::isMobile()) {
        loadUniverse();
        reportSection("Facebook Login");
    } else {
        make<FBActionGetMyDetails>(Callback{this, &IntroSection::handleMyDetails},
                                   ErrorCallback{this, &IntroSection::handleMyDetailsError});
    }
}

// A field that the reply lacks leaves the player's value as it was.
void IntroSection::handleMyDetails(const Value& rows) {
    const Value details = rows[0];
    UserModel& player = *UserModel::current();
    if (details["sex"])
        player.gender = details["sex"].toText() == "male" ? "M" : "F";
    if (details["locale"])
        player.locale = details["locale"].toText();
    if (details["profile_url"])
        player.profileURL = details["profile_url"].toText();
    loadUniverse();
}

// The details are optional, so a failure here is logged and the startup goes on without them.
void IntroSection::handleMyDetailsError(const Error& error) {
    Logger::warn("Facebook get my details error " + error.message());
    loadUniverse();
}

void IntroSection::loadUniverse() {
    m_request = make<SrvActionGetUniverse>(Callback{this, &IntroSection::handleUniverse},
                                           ErrorCallback{this, &IntroSection::handleError});
    // The engine may still be paused by globalSrvRepeaterErrorHandler() from the session before.
    SrvActionEngine::resume();
}

// The order matters. The A/B tests are set before the game section and the session report can read
// them, and the finished request is dropped before startPolling() puts the figures request into
// the same member; dropped afterwards, the new poll would be disposed of instead.
void IntroSection::handleUniverse() {
    m_isDataReady = true;
    initABTests();
    if (Config::isMobile())
        tellRootView(Shell::AUTH_COMPLETE);
    dropRequest();
    startPolling();
    completeIfReady();
    reportSessionStart();
}

// The figures are due at every tick and the keep-alive at every 60th. They are held in separate
// members because logout() removes the keep-alive alone.
void IntroSection::startPolling() {
    m_request = make<SrvActionGetVolitileUserDetails>(Callback{this, &IntroSection::handleFigures}, nullptr, Lazy::Yes);
    SrvActionEngine::addAction(m_request, FIGURES_INTERVAL_TICKS);
    m_keepAliveRequest = make<SrvActionKeepLoggedIn>();
    SrvActionEngine::addAction(m_keepAliveRequest, KEEP_ALIVE_INTERVAL_TICKS);
}

// Both the timer and handleUniverse() call this, and whichever comes last opens the game. Data
// after 0.4 s finds the timer running and returns, so the timer opens the game at 1 s; data after
// 3 s opens it at once. An existing game section is never replaced here.
void IntroSection::completeIfReady() {
    if (!m_isDataReady || m_minimumDisplayTimer.running() || m_gameSection)
        return;
    initTimers();
    m_gameSection = make<GameSection>(Universe::shared().data());
    rootContainer()->addController(m_gameSection, Animate::Yes);
    tellRootView(Shell::CLOSE_PRELOADER);
}

// Velquist calls this again after a re-login, when this section may be off the stage; the stage
// kept from an earlier call then serves instead.
void IntroSection::initTimers() {
    if (stage())
        m_keptStage = stage();
    if (!m_keptStage)
        return;
    m_keptStage->addEventListener(PointerEvent::CLICK, {this, &IntroSection::resetLogoutTimer});
    m_keptStage->addEventListener(PointerEvent::MOUSE_MOVE, {this, &IntroSection::resetLogoutTimer});
    resetLogoutTimer();
}

void IntroSection::resetLogoutTimer() {
    m_inactivityTimer.restart();
}

void IntroSection::logout() {
    m_inactivityTimer.stop();
    SrvActionEngine::removeAction(std::exchange(m_keepAliveRequest, nullptr));
    // Makes handleError() choose the words for an absent player instead of those for a lost
    // connection.
    m_isLoggedOut = true;
    make<SrvActionLogout>();
    if (m_keptStage) {
        m_keptStage->removeEventListener(PointerEvent::CLICK, {this, &IntroSection::resetLogoutTimer});
        m_keptStage->removeEventListener(PointerEvent::MOUSE_MOVE, {this, &IntroSection::resetLogoutTimer});
    }
}

// The figures' first read of a login shows that its session stands; a reply of an earlier login is dropped unheard.
void IntroSection::handleFigures() {
    releaseInput();
}

void IntroSection::holdInput() {
    const Ref<Velquist> mainView = Velquist::instance();
    Stage* stage = mainView ? mainView->stage() : nullptr;
    // Without a main view or a stage nothing is gated, and sessionStands() goes on returning true.
    if (m_holdsInput || !stage)
        return;
    m_holdsInput = true;
    m_gatedStage = stage;
    // The screens and the game's popups take no taps; alerts and adverts do, and so does whatever closes them.
    const Weak<Velquist> gated = mainView;
    // Walks from the tapped object up through its parents, and the first match decides. The test
    // for Alert and AdvPopup must come before the one for PopupBase, since an AdvPopup is a
    // PopupBase too and would be refused. A target with none of these above it keeps its taps.
    stage->setInputGate([gated](const InteractiveObject& target) {
        for (const DisplayObject* view = &target; view; view = view->parent()) {
            if (dynamic_cast<const Alert*>(view) || dynamic_cast<const AdvPopup*>(view))
                return true;
            const bool isGameLayer =
                gated && (view == gated->sectionStack().get() || view == gated->tutorialContainer().get());
            if (isGameLayer || dynamic_cast<const PopupBase*>(view))
                return false;
        }
        return true;
    });
}

// Runs at each figures reply, so it returns at once when nothing is held. The stage is held weakly
// and may be gone by now.
void IntroSection::releaseInput() {
    if (!std::exchange(m_holdsInput, false))
        return;
    if (const Weak<Stage> stage = std::exchange(m_gatedStage, nullptr))
        stage->setInputGate(nullptr);
}

void IntroSection::globalSrvRepeaterErrorHandler(const Error& error) {
    // A lost session is acted on at once and is not counted. Other errors are counted, and just
    // the tenth passes: the ninth returns, and so does the eleventh, so one outage does not stack
    // up alerts. handleRetry() starts the count again.
    if (error.errorID() != RESPONSE_ERROR_SESSION_LOST && ++m_errorCount != FAILED_BATCHES_BEFORE_ALERT)
        return;
    SrvBaseAction::setAuthToken("");
    // Only the alert's Retry is live until the next login has read the player's figures.
    if (m_gameSection)
        holdInput();
    handleError();
    SrvActionEngine::pause();
}

// Also the error callback of the login and of the world's loading, so it can run before there is a
// game. A backdrop then stands behind the alert, added once and removed by authenticate().
void IntroSection::handleError() {
    tellRootView(Shell::CLOSE_PRELOADER);
    if (!m_gameSection && !m_alertBackdrop)
        m_alertBackdrop = addChild(makeSymbol(SkinAssets::GAME_BACKGROUND));

    const char* title = m_isLoggedOut ? "Hey, still there?" : "Connection Error";
    const char* text =
        m_isLoggedOut ? "Come back and continue\nmaking money!..." : "Cannot connect to server,\nplease retry.";
    AlertManager::shared().showAlert(title, text, Alert::YES, {this, &IntroSection::handleRetry}, {"Retry"});
    reportSection(m_isLoggedOut ? "Connection Error" : "Connection Timeout");
}

// Does not log in by itself but asks for a page refresh; with the count at zero, ten more failures
// are needed for the next alert.
void IntroSection::handleRetry() {
    m_errorCount = 0;
    make<JSRefreshPage>();
}

} // namespace vq
