#pragma once

#include "data/commands/JSbaseAction.h"
#include "runtime/device/SocialExtension.h"

#include <vector>

namespace vq {

// Queries and dialogs of the social network, and the payment. A user row holds "first_name", "last_name",
// "pic_square" and "uid".

/// Ids come from the server's rows and go into a query's text, so nothing but digits may pass.
bool isSocialId(const std::string& id);

/// A list of one row with the player's "sex", "profile_url" and "locale".
class FBActionGetMyDetails : public JSbaseAction {
public:
    explicit FBActionGetMyDetails(const Callback& success = {}, const ErrorCallback& error = {});
};

/// The user rows of some social ids: walk the result's `items()`. One that the network does not know has no "uid", and
/// an id that is not all digits is not asked for.
class FBActionGetFBUserData : public JSbaseAction {
public:
    explicit FBActionGetFBUserData(const std::vector<std::string>& userIds, const Callback& success = {},
                                   const ErrorCallback& error = {});

protected:
    void start() override;
    void processData(const Value& result) override;
};

struct FriendsQuery {
    int limit = 0;          ///< 0 for all.
    bool notAppUser = true; ///< Only friends who do not play yet.
    bool randomOrder = false;
};

/// A list of the user rows of the player's friends.
class FBActionGetMyFriends : public JSbaseAction {
public:
    explicit FBActionGetMyFriends(const Callback& success = {}, const ErrorCallback& error = {},
                                  FriendsQuery query = {});
};

/// Opens the feed dialog. The code name goes to the analytics services. On the device the dialog never answers.
class FBActionShare : public JSbaseAction {
public:
    FBActionShare(std::string codeName, const FeedPost& post, const Callback& success = {},
                  const ErrorCallback& error = {});

protected:
    void start() override;
    void processData(const Value& result) override;
    void processError(const Error& error) override;

private:
    std::string m_codeName;
};

/// Opens the request dialog for some social ids. The result lists those who were invited under "to", and lacks that
/// key when the player sent nothing. An empty message stands for the standard invitation.
class FBActionInviteFriends : public JSbaseAction {
public:
    FBActionInviteFriends(const Callback& success, const ErrorCallback& error, const std::vector<std::string>& to,
                          const std::string& message = "");

    void deliverResult(const Value& result) override;
    void deliverError(const Error& error) override;

protected:
    void start() override;

private:
    void reportInvitation(const Value& recipients) const;
};

/// Buys a coin pack in the device's store. The result is the store's purchase notice.
class FBActionBuyCredit : public JSbaseAction {
public:
    explicit FBActionBuyCredit(int packId, const std::string& extProductId = "", double coins = 0, double payment = 0,
                               const std::string& requestId = "", const Callback& success = {},
                               const ErrorCallback& error = {});

protected:
    void start() override;
    void processData(const Value& result) override;
    void processError(const Error& error) override;

private:
    double m_coins;
    double m_payment;
};

} // namespace vq
