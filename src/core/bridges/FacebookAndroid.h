/*
 * Answers the game's Facebook calls by way of the device's extension, mostly later than the call
 * itself: callbacks wait in `m_responders` until a notice settles them. Until `m_inited` is true,
 * the calls that would reach the extension return early, and only `init` gets through to it. The
 * private handlers are the receiving side, which `subscribe` connects to the notices.
 */
#pragma once

#include "core/bridges/IFacebookBridge.h"
#include "core/bridges/RespondManager.h"

namespace vq {

/// The social network over the device's extension, whose notices it turns into callbacks.
class FacebookAndroid : public IFacebookBridge {
public:
    bool enabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool inited() const override { return m_inited; }
    // Changes the flag alone and neither starts nor stops the extension. While the flag is true,
    // `init` returns false at once.
    void setInited(bool inited) override { m_inited = inited; }
    bool init(const std::string& appId) override;

    std::string getFbAccessToken() const override;
    double getFbAccessExpiry() const override;
    void publishInstall() override;
    void requestMyFacebookProfile(const Callback& successCB = {}, const ErrorCallback& errorCB = {}) override;
    bool checkLoggedInFacebook() const override;
    void loginFacebook(const Callback& successCB = {}, const ErrorCallback& errorCB = {}) override;
    void logoutFacebook() override;
    void getFriends(const std::string& fields = "pic_square", const Callback& successCB = {},
                    const ErrorCallback& errorCB = {}) override;
    void postFeedFacebook(const FeedPost& post, const Callback& successCB = {},
                          const ErrorCallback& errorCB = {}) override;
    void graphRequest(const AppRequest& request, const Callback& successCB = {},
                      const ErrorCallback& errorCB = {}) override;

private:
    using Details = SocialNotice::Details;

    void subscribe();
    // Takes any handler by member pointer, so all handlers share one signature, even those that
    // ignore the details.
    void on(const char* type, void (FacebookAndroid::*handler)(const Details&));
    void handleDialogCanceled(const Details& notice);
    void handleDialogFailed(const Details& notice);
    void handleDialogFinished(const Details& notice);
    void handleLoggedIn(const Details& notice);
    void handleLoggedOut(const Details& notice);
    void handleLoginCanceled(const Details& notice);
    void handleLoginFailed(const Details& notice);
    void handleGraphFailed(const Details& notice);
    void handleGraphResponse(const Details& notice);
    void handleShareNotice(const Details& notice);
    void answerProfile(const Value& person);
    void answerFriends(const Value& people);

    // Kept for callers to read; no method of this class checks it before acting.
    bool m_enabled = true;
    bool m_inited = false;
    std::string m_appId;
    RespondManager m_responders;
};

} // namespace vq
