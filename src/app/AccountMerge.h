#pragma once

#include "runtime/base/Callback.h"

#include <string>

namespace vq {

class SrvBaseAction;

/// Moves the account that this device played anonymously into the social account, once for each installation. It calls
/// `done` however it ends, with the session token cleared; a merge that the server did not answer is due again. Its
/// login stands beside the player's session, and only its own requests carry that token.
class AccountMerge : public Object {
public:
    static bool isDue();

    explicit AccountMerge(const Task& done) : m_done(done) {}

    /// Calls the merge off, without `done`.
    void retire() override;

private:
    void start() override;
    void send(const Ref<SrvBaseAction>& request);
    void handleLoggedIn(const Value& reply);
    void handleProfile(const Value& profile);
    void handleAccount(const Value& account);
    void handleMerged();
    void handleMergeFailed(const Error& error);
    void handleFailed(const Error& error);
    void finish();

    Task m_done;
    Ref<SrvBaseAction> m_request;
    std::string m_socialId;
    /// The anonymous account's, for the merge's requests alone.
    std::string m_token;
};

} // namespace vq
