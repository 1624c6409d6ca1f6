#pragma once

#include "runtime/device/SocialExtension.h"

namespace vq::standin {

/// A social network of invented people. Its login lasts across restarts, and its dialogs are sheets above the stage.
class LocalSocial : public SocialExtension {
public:
    /// Stores a login, as confirming the sheet does, and tells nobody.
    static void storeLogin();

    bool isSupported() const override { return true; }
    bool supportsFacebook() const override { return true; }

    bool isAuthenticated() const override { return !accessToken().empty(); }
    std::string accessToken() const override;
    double accessExpiry() const override;
    void login(const std::string& permissions) override;
    void logout() override;

    void requestGraph(const std::string& path, const Value& parameters) override;
    void showFeedDialog(const FeedPost& feedPost) override;
    void showRequestDialog(const AppRequest& request) override;

private:
    void confirmLogin();
    /// A task that sends this notice.
    Task notice(const char* type, const SocialNotice::Details& details = {});
    Task dialogFinished(const char* dialogType, const Value& reply);
};

} // namespace vq::standin
