/*
 * Describes a device without social features: every query here answers false, "" or 0, and every
 * action does nothing. A device class overrides these, and takes the contents of a post or request
 * as one plain record. The actions return nothing, so a caller learns the outcome from the notices
 * it listens for.
 */
#pragma once

#include "runtime/base/EventDispatcher.h"
#include "runtime/device/SocialNotice.h"

namespace vq {

struct FeedPost {
    std::string name{};
    std::string caption{};
    std::string message{};
    std::string description{};
    std::string link{};
    std::string picture{};
};

struct AppRequest {
    std::string message{};
    std::string title = "Untitled";
    /// Social ids joined with ",".
    std::string to{};
    std::string excludeIds{};
    std::string filters = "app_non_users";
    std::string data{};
    bool frictionless = false;
};

/// The device's social login and sharing. It answers with `SocialNotice`s, on a later turn.
class SocialExtension : public EventDispatcher {
public:
    virtual bool isSupported() const { return false; }
    virtual bool supportsFacebook() const { return false; }
    virtual void init(const std::string& /*appId*/, const std::string& /*urlSuffix*/) {}
    virtual void publishInstall() {}

    virtual bool isAuthenticated() const { return false; }
    virtual std::string accessToken() const { return ""; }
    virtual double accessExpiry() const { return 0; }
    // This default dispatches no notice, so code that waits for an answer should ask isSupported()
    // first.
    virtual void login(const std::string& /*permissions*/) {}
    virtual void logout() {}

    virtual void requestGraph(const std::string& /*path*/, const Value& /*parameters*/) {}
    virtual void showFeedDialog(const FeedPost&) {}
    virtual void showRequestDialog(const AppRequest&) {}
};

} // namespace vq
