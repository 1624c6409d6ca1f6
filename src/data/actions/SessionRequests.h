#pragma once

#include "core/protocol/SrvBaseAction.h"

#include <string>

namespace vq {

// The requests that open, keep and close a session, and that read a player's account and figures.

/// Logs in and keeps the session token. A token that is not real is a test account's external id.
class SrvActionLogin : public SrvBaseAction {
public:
    SrvActionLogin(const std::string& token, bool isTokenReal, int applicationType, int deviceType,
                   const Callback& success = {}, const ErrorCallback& error = {}, Lazy lazy = Lazy::No);

    /// Logs in beside the player's session, as the account merge does: the reply's "authToken" is its caller's alone,
    /// for `setOwnToken`, and neither the session nor the player's models change.
    void keepAside() { m_isAside = true; }

protected:
    Value processDataOrNull(const Value& data) override;

private:
    bool m_isAside = false;
};

class SrvActionLogout : public SrvBaseAction {
public:
    explicit SrvActionLogout(const Callback& success = {}, const ErrorCallback& error = {}, Lazy lazy = Lazy::No);
};

/// Keeps the session alive. Always lazy: it is made for the polling engine.
class SrvActionKeepLoggedIn : public SrvBaseAction {
public:
    explicit SrvActionKeepLoggedIn(const Callback& success = {}, const ErrorCallback& error = {});
};

/// Moves the device-only account `intId` into the social-network account `extId`.
class SrvActionMergeAccountsData : public SrvBaseAction {
public:
    SrvActionMergeAccountsData(const std::string& extId, const std::string& intId, const Callback& success = {},
                               const ErrorCallback& error = {}, int timeoutSeconds = 200, Lazy lazy = Lazy::No);
};

/// An account record: "id", "extId", "firstname", "lastname", "avatar", "email", "locale". An empty id asks for the
/// player's own.
class SrvActionGetUserAccount : public SrvBaseAction {
public:
    explicit SrvActionGetUserAccount(const std::string& accountId = "", const Callback& success = {},
                                     const ErrorCallback& error = {}, Lazy lazy = Lazy::No);
};

/// The player's own figures. The reply updates the player's record, `Model` and the current level.
class SrvActionGetVolitileUserDetails : public SrvBaseAction {
public:
    explicit SrvActionGetVolitileUserDetails(const Callback& success = {}, const ErrorCallback& error = {},
                                             Lazy lazy = Lazy::No);

protected:
    Value processDataOrNull(const Value& data) override;
};

/// Another player's figures, with the "coins" added into "totalValue". No model changes.
class SrvActionGetVolitileUserDetailsWithId : public SrvBaseAction {
public:
    explicit SrvActionGetVolitileUserDetailsWithId(int accountId, const Callback& success = {},
                                                   const ErrorCallback& error = {}, Lazy lazy = Lazy::No);

protected:
    Value processDataOrNull(const Value& data) override;
};

/// A player's "lastWeekProfit", "lastWeekInvestment", "lastMonthProfit" and "lastMonthInvestment". A negative id asks
/// for the player's own.
class SrvActionGetUserStats : public SrvBaseAction {
public:
    explicit SrvActionGetUserStats(int accountId = -1, const Callback& success = {}, const ErrorCallback& error = {},
                                   Lazy lazy = Lazy::No);
};

} // namespace vq
