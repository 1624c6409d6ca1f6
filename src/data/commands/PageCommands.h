#pragma once

#include "data/commands/JSbaseAction.h"

namespace vq {

// Commands for the page that hosts the web build. The first two become bubbling events on the main view. On the device
// none of them is ever answered.

/// Asks the root view to log in again.
class JSRefreshPage : public JSbaseAction {
public:
    JSRefreshPage();
};

/// Asks the root view to show an advert.
class JSActionShowAdv : public JSbaseAction {
public:
    explicit JSActionShowAdv(const Callback& success = {}, const ErrorCallback& error = {});
};

class JSAppStart : public JSbaseAction {
public:
    JSAppStart();
};

class JSActionActivateAdv : public JSbaseAction {
public:
    explicit JSActionActivateAdv(bool on, const Callback& success = {}, const ErrorCallback& error = {});
};

class JSActionEnableTabs : public JSbaseAction {
public:
    explicit JSActionEnableTabs(bool enable);
};

class JSActionChangeTab : public JSbaseAction {
public:
    static constexpr const char* TAB_BUY_COINS = "BUY_COINS";
    static constexpr const char* TAB_INVITE_FRIENDS = "INVITE_FRIENDS";
    static constexpr const char* TAB_GAME = "GAME";
    static constexpr const char* TAB_FREE_GIFTS = "FREE_GIFTS";

    explicit JSActionChangeTab(const std::string& tabName);
};

/// Shows the page's like button at a point of the stage, or hides it.
class JSActionShowLikeIframe : public JSbaseAction {
public:
    explicit JSActionShowLikeIframe(bool show, int x = 0, int y = 0);
};

/// Hands the page the current player's contact details.
class JSActionSendLead : public JSbaseAction {
public:
    JSActionSendLead(const std::string& phoneNumber, const std::string& countryId, const Callback& success = {},
                     const ErrorCallback& error = {});

protected:
    void start() override;
};

} // namespace vq
