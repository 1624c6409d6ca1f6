#pragma once

#include "runtime/base/Error.h"
#include "runtime/device/SocialExtension.h"

namespace vq {

/// The social network as the game sees it. Queries do not pass through here: they go to `deviceServices().graph`.
class IFacebookBridge : public Object {
public:
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool inited() const = 0;
    virtual void setInited(bool inited) = 0;
    /// True when this call started the extension.
    virtual bool init(const std::string& appId) = 0;

    virtual std::string getFbAccessToken() const = 0;
    virtual double getFbAccessExpiry() const = 0;
    virtual void publishInstall() = 0;
    /// Succeeds with a record of "id", "name", "gender", "locationName" and "bio".
    virtual void requestMyFacebookProfile(const Callback& successCB = {}, const ErrorCallback& errorCB = {}) = 0;
    virtual bool checkLoggedInFacebook() const = 0;
    /// Succeeds before it returns when a login is held already.
    virtual void loginFacebook(const Callback& successCB = {}, const ErrorCallback& errorCB = {}) = 0;
    virtual void logoutFacebook() = 0;

    // Without a login these three do nothing, and call nobody back.

    /// Succeeds with a list of records of "id", "name" and "pic_square".
    virtual void getFriends(const std::string& fields = "pic_square", const Callback& successCB = {},
                            const ErrorCallback& errorCB = {}) = 0;
    /// Opens the feed dialog, which is never answered.
    virtual void postFeedFacebook(const FeedPost& post, const Callback& successCB = {},
                                  const ErrorCallback& errorCB = {}) = 0;
    /// Opens the app-request dialog, and succeeds with its reply as JSON text.
    virtual void graphRequest(const AppRequest& request, const Callback& successCB = {},
                              const ErrorCallback& errorCB = {}) = 0;
};

} // namespace vq
