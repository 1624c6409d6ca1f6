#pragma once

#include "runtime/base/Timer.h"
#include "runtime/base/Value.h"
#include "runtime/display/Sprite.h"

namespace vq {

class AccountMerge;
class IFacebookBridge;
class IMobileNotifications;
class IMobileStore;
class MobileNotificationVO;
class Velquist;
class VelquistBackground;

/// The root view, on the stage for the whole life of the process. It loads the environment, logs the player in, builds
/// the main view after each login, and takes it down at a logout and when the app goes to the background.
class VelquistMobileContextView : public Sprite {
public:
    VelquistMobileContextView(Value envParams, Ref<IFacebookBridge> facebookBridge, Ref<IMobileStore> appStore,
                              Ref<IMobileNotifications> notifications = nullptr);

protected:
    void start() override;

    // A platform's entry may override these.
    virtual void bootstrapFacebook();
    virtual void bootstrapStore();
    virtual void bootstrapNotifications();
    virtual void bootstrapRating() {}
    virtual void createDisplay();
    virtual void onAddedToStage();
    virtual void initEnv();
    virtual void getAdvs();
    virtual void loginFB();
    virtual void onShowAdv();
    virtual void onNotification(const MobileNotificationVO& note);

private:
    void onEnvLoaded();
    void onEnvError();
    bool initFacebook();

    void checkAuthStateAndProcess();
    void onConnect();
    void loginAnonymous();
    void tryToMergeAccounts();
    void onFBLoginSuccess();
    void onFBLoginError();
    void enterGame();

    /// The bubbling events of the main view that this view answers, with their handlers.
    static const std::vector<std::pair<const char*, void (VelquistMobileContextView::*)()>>& mainViewEvents();
    void createMainView();
    void killMainView();
    void openStartUpPopupLayer();
    void logout(int startScreenState);
    void logoutToConnectScreen();

    void onNeedToConnect();
    void onAuthComplete();
    void onCoinsData(const Value& packs);
    void onClosePreloader();
    void onRefreshPage();
    void onDeactivate();
    void onActivate();

    Value m_envParams;
    Ref<IFacebookBridge> m_facebookBridge;
    Ref<IMobileStore> m_appStore;
    Ref<IMobileNotifications> m_notifications;

    Ref<VelquistBackground> m_startScreen;
    Ref<Sprite> m_mainContainer;
    Ref<Sprite> m_startUpPopupLayer;
    Ref<Velquist> m_mainView;
    Ref<Sprite> m_performanceMonitor;
    Timer m_startScreenRemoval;
    Ref<AccountMerge> m_merge;
    /// Owns the callbacks of the social login that is under way, so that a logout can call it off.
    Ref<Object> m_loginAttempt;
};

} // namespace vq
