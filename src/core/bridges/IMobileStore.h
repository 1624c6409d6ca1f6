#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Error.h"
#include "runtime/base/Value.h"

namespace vq {

/// The store's notice of a purchase that was cancelled or refused: its message, its code and the product.
class PurchaseFailure : public Error {
public:
    PurchaseFailure(std::string text, int errorID, std::string itemId)
        : Error(std::move(text), errorID), itemId(std::move(itemId)) {}

    std::string itemId;
};

/// The device's store as the game sees it.
class IMobileStore : public Object {
public:
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool inited() const = 0;
    /// True when this call started the service.
    virtual bool init() = 0;

    /// Succeeds with a record whose "validProducts" hold the local prices, where the store tells them.
    virtual void loadProductsDetail(const std::vector<std::string>& productIds = {}, const Callback& successCB = {},
                                    const ErrorCallback& errorCB = {}) = 0;
    /// Succeeds with the store's notice, a record with "purchases"; fails with a `PurchaseFailure`.
    virtual void purchaseItem(const std::string& productId, const Callback& successCB = {},
                              const ErrorCallback& errorCB = {}) = 0;
    virtual void processInventoryItems() = 0;
};

} // namespace vq
