#include "app/AccountMerge.h"

#include "app/Session.h"
#include "core/Logger.h"
#include "core/bridges/IFacebookBridge.h"
#include "core/bridges/ISystemBridge.h"
#include "core/bridges/Proxies.h"
#include "core/config/Config.h"
#include "core/protocol/SrvBaseActionError.h"
#include "data/actions/SessionRequests.h"
#include "runtime/storage/LocalStore.h"

namespace vq {

namespace {

constexpr const char* STORE = "mergeAccounts";
constexpr const char* HAS_MERGE = "hasMerge";

} // namespace

bool AccountMerge::isDue() {
    return SystemProxy::bridge()->isSupported() && LocalStore(STORE).get(HAS_MERGE).isNull();
}

// The anonymous account's session stands beside the player's: only the merge's own requests go out with its token, so
// that nothing of the game, made while the merge runs, reads or changes the anonymous account.
void AccountMerge::start() {
    Session::pointProtocolAtServer();
    const auto login = make<SrvActionLogin>(SystemProxy::bridge()->getUDID(), true, Config::APP_TYPE_ANONYMOUS,
                                            Session::deviceType(), Callback{this, &AccountMerge::handleLoggedIn},
                                            ErrorCallback{this, &AccountMerge::handleFailed}, Lazy::Yes);
    login->keepAside();
    send(login);
}

void AccountMerge::send(const Ref<SrvBaseAction>& request) {
    m_request = request;
    request->setOwnToken(m_token);
    request->send();
}

void AccountMerge::retire() {
    if (m_request)
        m_request->dispose();
    Object::retire();
}

void AccountMerge::handleLoggedIn(const Value& reply) {
    m_token = reply["authToken"].toText();
    FacebookProxy::bridge()->requestMyFacebookProfile({this, &AccountMerge::handleProfile},
                                                      {this, &AccountMerge::handleFailed});
}

void AccountMerge::handleProfile(const Value& profile) {
    m_socialId = profile["id"].toText();
    send(make<SrvActionGetUserAccount>("", Callback{this, &AccountMerge::handleAccount},
                                       ErrorCallback{this, &AccountMerge::handleFailed}, Lazy::Yes));
}

void AccountMerge::handleAccount(const Value& account) {
    // The server would refuse a merge without both ids, and a refusal is final.
    if (m_socialId.empty() || !account["id"])
        return handleFailed(Error("An account to merge has no id"));
    send(make<SrvActionMergeAccountsData>(
        m_socialId, account["id"].toText(), Callback{this, &AccountMerge::handleMerged},
        ErrorCallback{this, &AccountMerge::handleMergeFailed}, SrvBaseAction::DEFAULT_TIMEOUT_SECONDS, Lazy::Yes));
}

void AccountMerge::handleMerged() {
    LocalStore(STORE).set(HAS_MERGE, true);
    finish();
}

void AccountMerge::handleMergeFailed(const Error& error) {
    if (SrvBaseActionError::from(error))
        handleMerged(); // The server has refused, and would refuse again.
    else
        handleFailed(error);
}

void AccountMerge::handleFailed(const Error& error) {
    Logger::error(std::to_string(error.errorID()), error.message());
    finish();
}

void AccountMerge::finish() {
    SrvBaseAction::setAuthToken("");
    m_done();
}

} // namespace vq
