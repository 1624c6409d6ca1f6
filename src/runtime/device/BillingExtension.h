#pragma once

#include "runtime/base/EventDispatcher.h"
#include "runtime/device/BillingNotice.h"

namespace vq {

/// The device's in-app billing. It answers with `BillingNotice`s, on a later turn. An item that was bought stays owned,
/// and cannot be bought again, until it is consumed.
class BillingExtension : public EventDispatcher {
public:
    virtual bool isSupported() const { return false; }
    virtual void startService(const std::string& /*publicKey*/) {}
    virtual void purchaseItem(const std::string& /*itemId*/) {}
    virtual void loadInventory() {}
    virtual void consumeItem(const std::string& /*itemId*/) {}
};

} // namespace vq
