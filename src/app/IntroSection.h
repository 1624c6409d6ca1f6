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

private:
    void handleMyDetails(const Value& rows);
    void handleMyDetailsError(const Error& error);
    void loadUniverse();
    void handleUniverse();
    void startPolling();
    void completeIfReady();
    void dropRequest();

    void globalSrvRepeaterErrorHandler(const Error& error);
    void handleError();
    void handleRetry();

    Ref<SrvBaseAction> m_request;
    Ref<SrvBaseAction> m_keepAliveRequest;
    Timer m_minimumDisplayTimer;
    Timer m_inactivityTimer;
    bool m_isDataReady = false;
    bool m_isLoggedOut = false;
    int m_errorCount = 0;
    Weak<Stage> m_keptStage;
    Ref<DisplayObject> m_alertBackdrop;
    Ref<GameSection> m_gameSection;
};

} // namespace vq
