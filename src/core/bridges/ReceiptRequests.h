#pragma once

#include "core/protocol/SrvBaseAction.h"

namespace vq {

// The game server credits a pack only once it has validated the store's receipt.

/// Sends the first purchase of a purchase notice. The result is the reply with that purchase added as "purchase".
class SrvActionProcessGooglePlayReceipt : public SrvBaseAction {
public:
    explicit SrvActionProcessGooglePlayReceipt(const Value& purchaseNotice, const Callback& success = {},
                                               const ErrorCallback& error = {},
                                               int timeoutSeconds = DEFAULT_TIMEOUT_SECONDS, Lazy lazy = Lazy::No);

    Value processDataOrNull(const Value& data) override;

private:
    Value m_purchase;
};

/// Sends the receipt of the other mobile platform's store.
class SrvActionProcessAppStoreReceipt : public SrvBaseAction {
public:
    explicit SrvActionProcessAppStoreReceipt(const Value& receiptRecord, const Callback& success = {},
                                             const ErrorCallback& error = {},
                                             int timeoutSeconds = DEFAULT_TIMEOUT_SECONDS, Lazy lazy = Lazy::No);
};

} // namespace vq
