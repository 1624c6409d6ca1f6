/*
 * Builds the commands for the hosting page; most only pass a name and data to the base. The like
 * button is worked directly from its constructor, and the lead command also reports its data to
 * analytics.
 */
#include "data/commands/PageCommands.h"

#include "core/Shell.h"
#include "core/config/Config.h"
#include "core/stats/Report.h"
#include "data/model/UserModel.h"
#include "runtime/base/Json.h"
#include "runtime/device/DeviceServices.h"

namespace vq {

namespace {

Value leadRecord(const std::string& phoneNumber, const std::string& countryId) {
    // With no current player an unfilled one stands in, so the record keeps all its keys and still
    // carries the phone number and country.
    const Ref<UserModel> player = UserModel::current() ? UserModel::current() : make<UserModel>();
    return Value::record({{"firstName", player->firstName},
                          {"lastName", player->lastName},
                          {"email", player->email},
                          {"phoneNumber", phoneNumber},
                          {"countryCode", countryId},
                          {"fbUserProfile", player->profileURL},
                          {"TLID", player->extId}});
}

} // namespace

JSRefreshPage::JSRefreshPage() : JSbaseAction(Shell::REFRESH_PAGE) {}

JSActionShowAdv::JSActionShowAdv(const Callback& success, const ErrorCallback& error)
    : JSbaseAction(Shell::SHOW_ADV, {}, success, error) {}

JSAppStart::JSAppStart() : JSbaseAction("APP_START") {}

JSActionActivateAdv::JSActionActivateAdv(bool on, const Callback& success, const ErrorCallback& error)
    : JSbaseAction("ACTIVATE_ADV", on, success, error) {}

JSActionEnableTabs::JSActionEnableTabs(bool enable) : JSbaseAction("ENABLED_TABS", enable ? 1 : 0) {}

JSActionChangeTab::JSActionChangeTab(const std::string& tabName) : JSbaseAction("CHANGE_TAB", tabName) {}

JSActionShowLikeIframe::JSActionShowLikeIframe(bool show, int x, int y)
    : JSbaseAction("SHOW_LIKE_IFRAME", show ? Value::record({{"x", x}, {"y", y}}) : Value()) {
    // The device leaves before the page service is touched; the command itself is still made and
    // started.
    if (Config::isMobile())
        return;
    WebPage& page = *deviceServices().page;
    // A click comes back as USER_LIKED through the same static entry that page events use, so it
    // does not depend on this short-lived command.
    if (show)
        page.showLikeButton(Point(x, y), detached([] { receivePageEvent(USER_LIKED); }));
    else
        page.hideLikeButton();
}

JSActionSendLead::JSActionSendLead(const std::string& phoneNumber, const std::string& countryId,
                                   const Callback& success, const ErrorCallback& error)
    : JSbaseAction("SEND_LEAD", leadRecord(phoneNumber, countryId), success, error) {}

void JSActionSendLead::start() {
    // The base's start must come first, as it launches the runner. The report then carries the
    // same record as the command, as JSON text.
    JSbaseAction::start();
    reportWebEvent({AnalyticsConstants::GAME_ACTIONS, AnalyticsConstants::COLLECT_LEADS, toJson(data()), 1});
}

} // namespace vq
