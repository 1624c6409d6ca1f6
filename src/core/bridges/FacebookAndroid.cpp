/*
 * Carries the game's Facebook calls to the social extension and turns the notices that come back
 * into answers. A request stores its callbacks in `m_responders` under a fixed name and then calls
 * the extension; later a notice reaches its handler through `on`, and the handler succeeds, fails
 * or removes the responder of that name. `init` has to succeed first, since it starts the
 * extension and subscribes the handlers. The friends, feed and app-request calls need a login as
 * well.
 */
#include "core/bridges/FacebookAndroid.h"

#include "core/Logger.h"
#include "core/Secrets.h"
#include "core/Shell.h"
#include "core/config/Config.h"
#include "runtime/device/DeviceServices.h"

#include <fmt/format.h>

namespace vq {

namespace {

// The names under which `m_responders` keeps the callbacks of each kind of request. A request and
// the handler that answers it must use the same name, or the caller is never answered.
constexpr const char* LOGIN = "loginFacebook";
constexpr const char* PROFILE = "requestProfile";
constexpr const char* FRIENDS = "getFriends";
constexpr const char* FEED = "postFeedFacebook";
constexpr const char* APP_REQUEST = "graphRequest";

SocialExtension& extension() {
    return *deviceServices().social;
}

/// A request dialog that is cancelled or fails answers nobody, so its caller cannot turn the background logout on
/// again.
void endUnansweredRequest(const RespondManager& responders) {
    // The cancel and failure handlers come here whatever dialog their notice names. The responder
    // shows whether an app request was made; without one the background logout setting is left
    // alone.
    if (responders.getResponder(APP_REQUEST))
        Shell::setNeedDeactivate(true);
}

} // namespace

// False means either that the bridge was started already or that support is missing, and
// `inited()` tells the two apart. After missing support `m_inited` stays false, so a later call
// tries again.
bool FacebookAndroid::init(const std::string& appId) {
    if (m_inited)
        return false;
    m_appId = appId;
    if (!extension().isSupported()) {
        Logger::error("The social extension works only on a device.");
        return false;
    }
    if (!extension().supportsFacebook()) {
        Logger::error("Facebook not supported on this device.");
        return false;
    }
    extension().init(m_appId, "");
    subscribe();
    m_inited = true;
    return true;
}

std::string FacebookAndroid::getFbAccessToken() const {
    const std::string token = m_inited ? extension().accessToken() : "";
    // The token is added to `Secrets` before the caller receives it.
    Secrets::add(token);
    return token;
}

double FacebookAndroid::getFbAccessExpiry() const {
    // Before a successful start this is 0, and the extension is not asked.
    return m_inited ? extension().accessExpiry() : 0;
}

void FacebookAndroid::publishInstall() {
    if (m_inited)
        extension().publishInstall();
}

// Before a successful `init` this returns silently and neither callback runs. Otherwise the answer
// takes the path `handleGraphResponse`, then `answerProfile`.
void FacebookAndroid::requestMyFacebookProfile(const Callback& successCB, const ErrorCallback& errorCB) {
    if (!m_inited)
        return;
    // Registered before the request goes out, so that even an immediate notice finds its
    // responder. The other requests keep the same order.
    m_responders.addResponder(PROFILE, successCB, errorCB);
    extension().requestGraph(SocialNotice::PROFILE_PATH, nullptr);
}

bool FacebookAndroid::checkLoggedInFacebook() const {
    return m_inited && extension().isAuthenticated();
}

void FacebookAndroid::loginFacebook(const Callback& successCB, const ErrorCallback& errorCB) {
    if (!m_inited)
        return;
    m_responders.addResponder(LOGIN, successCB, errorCB);
    // A login already held is answered through the responder just added, as `handleLoggedIn` would
    // do it, so the success callback gets null either way.
    if (extension().isAuthenticated())
        m_responders.succeed(LOGIN, nullptr);
    else
        extension().login("email");
}

void FacebookAndroid::logoutFacebook() {
    if (checkLoggedInFacebook())
        extension().logout();
}

void FacebookAndroid::getFriends(const std::string& fields, const Callback& successCB, const ErrorCallback& errorCB) {
    if (!checkLoggedInFacebook())
        return;
    m_responders.addResponder(FRIENDS, successCB, errorCB);
    // With empty `fields` an empty value goes out instead of a record; "id,name" goes out as a
    // record whose "fields" is "id,name".
    extension().requestGraph(SocialNotice::FRIENDS_PATH,
                             fields.empty() ? Value() : Value::record({{"fields", fields}}));
}

void FacebookAndroid::postFeedFacebook(const FeedPost& post, const Callback& successCB, const ErrorCallback& errorCB) {
    if (!checkLoggedInFacebook())
        return;
    m_responders.addResponder(FEED, successCB, errorCB);
    extension().showFeedDialog(post);
}

void FacebookAndroid::graphRequest(const AppRequest& request, const Callback& successCB, const ErrorCallback& errorCB) {
    if (!checkLoggedInFacebook())
        return;
    m_responders.addResponder(APP_REQUEST, successCB, errorCB);
    extension().showRequestDialog(request);
}

void FacebookAndroid::subscribe() {
    on(SocialNotice::DIALOG_CANCELED, &FacebookAndroid::handleDialogCanceled);
    on(SocialNotice::DIALOG_FAILED, &FacebookAndroid::handleDialogFailed);
    on(SocialNotice::DIALOG_FINISHED, &FacebookAndroid::handleDialogFinished);
    on(SocialNotice::LOGGED_IN, &FacebookAndroid::handleLoggedIn);
    on(SocialNotice::LOGGED_OUT, &FacebookAndroid::handleLoggedOut);
    on(SocialNotice::LOGIN_CANCELED, &FacebookAndroid::handleLoginCanceled);
    on(SocialNotice::LOGIN_FAILED, &FacebookAndroid::handleLoginFailed);
    on(SocialNotice::GRAPH_FAILED, &FacebookAndroid::handleGraphFailed);
    on(SocialNotice::GRAPH_RESPONSE, &FacebookAndroid::handleGraphResponse);
    // The three outcomes of a share have one handler, because they are only logged and no request
    // waits for them.
    for (const char* type : {SocialNotice::SHARE_COMPLETED, SocialNotice::SHARE_CANCELED, SocialNotice::SHARE_FAILED})
        on(type, &FacebookAndroid::handleShareNotice);
}

// Wraps a member function as a listener that passes on only the notice's details. The lambda holds
// a plain `this`, which does not keep the bridge alive.
void FacebookAndroid::on(const char* type, void (FacebookAndroid::*handler)(const Details&)) {
    extension().addEventListener(type,
                                 {this, [this, handler](SocialNotice& notice) { (this->*handler)(notice.details); }});
}

void FacebookAndroid::handleDialogCanceled(const Details& notice) {
    Logger::debug("Facebook dialog '" + notice.dialogType + "' canceled.");
    endUnansweredRequest(m_responders);
}

void FacebookAndroid::handleDialogFailed(const Details& notice) {
    Logger::debug("dialog err:" + notice.message);
    endUnansweredRequest(m_responders);
}

void FacebookAndroid::handleDialogFinished(const Details& notice) {
    Logger::debug("fin dialog '" + notice.dialogType + "'=" + notice.json);
    // Both dialogs end in this notice, and `dialogType` tells them apart. An app request is
    // answered with the raw JSON text; any other type counts as the feed, whose responder is
    // removed without running a callback.
    if (notice.dialogType == SocialNotice::REQUEST_DIALOG)
        m_responders.succeed(APP_REQUEST, notice.json);
    else
        m_responders.removeResponder(FEED);
}

void FacebookAndroid::handleLoggedIn(const Details&) {
    Logger::debug("Logged in to facebook!");
    m_responders.succeed(LOGIN, nullptr);
}

void FacebookAndroid::handleLoggedOut(const Details&) {
    Logger::debug("Logged out of facebook.");
}

void FacebookAndroid::handleLoginCanceled(const Details& notice) {
    Logger::debug("Canceled facebook login.");
    // A cancelled login fails the caller just as a broken one does, so only the notice's message
    // and code can tell them apart.
    m_responders.fail(LOGIN, Error(notice.message, notice.code));
}

void FacebookAndroid::handleLoginFailed(const Details& notice) {
    Logger::debug("Login failed:" + notice.message);
    m_responders.fail(LOGIN, Error(notice.message, notice.code));
}

void FacebookAndroid::handleGraphFailed(const Details& notice) {
    Logger::debug("Facebook '" + notice.graphPath + "' failed:" + notice.message);
    m_responders.fail(PROFILE, Error(notice.message, notice.code));
}

void FacebookAndroid::handleGraphResponse(const Details& notice) {
    // The profile arrives as a list too, and its first entry is the player. A response whose path
    // is neither of these two, or whose `people` is no list, is only logged and answers nobody.
    if (notice.graphPath == SocialNotice::PROFILE_PATH && notice.people.isList())
        answerProfile(notice.people[0]);
    else if (notice.graphPath == SocialNotice::FRIENDS_PATH && notice.people.isList())
        answerFriends(notice.people);
    else
        Logger::debug(notice.graphPath + " res=" + notice.json);
}

void FacebookAndroid::handleShareNotice(const Details&) {
    Logger::debug("A share notice arrived.");
}

void FacebookAndroid::answerProfile(const Value& person) {
    // Anything but a record fails the request here, before any field is read.
    if (!person.isRecord())
        return m_responders.fail(PROFILE, Error("The profile is empty"));
    Secrets::add(person["id"].toText());
    Logger::debug(fmt::format("Me: name='{}',gender='{}',location='{}',bio='{}'", person["name"].toText(),
                              person["gender"].toText(), person["locationName"].toText(), person["bio"].toText()));
    m_responders.succeed(PROFILE, person);
}

void FacebookAndroid::answerFriends(const Value& people) {
    Logger::debug(fmt::format("{}= ({})", SocialNotice::FRIENDS_PATH, people.size()));
    const std::string graphUrl = Config::Instance().getValueFor(Config::KEY_GRAPH_URL).toText();
    const Value friends = Value::list();
    for (const Value& person : people.items()) {
        // The picture's address is put together, not requested: for the id 42 it is the graph URL
        // followed by "/42/picture?type=square". Each friend becomes a new record, so further
        // fields of the response do not reach the caller.
        const std::string picture = graphUrl + "/" + person["id"].toText() + "/picture?type=square";
        friends.push(Value::record({{"id", person["id"]}, {"name", person["name"]}, {"pic_square", picture}}));
    }
    m_responders.succeed(FRIENDS, friends);
}

} // namespace vq
