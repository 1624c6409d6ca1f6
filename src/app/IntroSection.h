#pragma once

#include "runtime/base/Timer.h"
#include "ui/views/BaseController.h"

namespace vq {

class GameSection;
class SrvBaseAction;

/// The first screen of the main view. It logs in, loads the world, starts the polling and opens the game section; then
/// it stays beneath as the session's watchdog, for a player who has left and for a server that does not answer.
class IntroSection : public BaseController {
public:
    IntroSection();

    void resume() override;
    void resign() override;
    void destroy() override;

    /// Starts the session from the login.
    void authenticate();
    void handleAuth();
    bool hasOpenedGame() const { return m_gameSection != nullptr; }

    /// Starts the inactivity watch.
    void initTimers();
    void resetLogoutTimer();
    /// Ends the session on the server. The polling goes on, and its next failure asks whether the player is there.
    void logout();
    /// Whether a session stands: not from its loss until the next login's first read of the player's figures. Meanwhile
    /// the game takes no taps but those of its alerts, so that nothing is sold, collected or celebrated, and nothing
    /// goes out under the token of the account merge that a new login may begin with.
    bool sessionStands() const { return !m_holdsInput; }

private:
    void handleMyDetails(const Value& rows);
    void handleMyDetailsError(const Error& error);
    void loadUniverse();
    void handleUniverse();
    void startPolling();
    void completeIfReady();
    void dropRequest();

    void handleFigures();
    void holdInput();
    void releaseInput();

    void globalSrvRepeaterErrorHandler(const Error& error);
    void handleError();
    void handleRetry();

    Ref<SrvBaseAction> m_request;
    Ref<SrvBaseAction> m_keepAliveRequest;
    Timer m_minimumDisplayTimer;
    Timer m_inactivityTimer;
    bool m_isDataReady = false;
    bool m_isLoggedOut = false;
    bool m_holdsInput = false;
    int m_errorCount = 0;
    Weak<Stage> m_keptStage;
    Weak<Stage> m_gatedStage;
    Ref<DisplayObject> m_alertBackdrop;
    Ref<GameSection> m_gameSection;
};

} // namespace vq
