#pragma once

#include "runtime/base/Event.h"
#include "runtime/base/Value.h"

namespace vq {

/// An answer of the billing service. A purchase is a record with "itemId" and "orderId".
class BillingNotice : public Event {
public:
    static constexpr const char* SERVICE_READY = "serviceReady";
    static constexpr const char* SERVICE_NOT_SUPPORTED = "serviceNotSupported";
    /// With "purchases".
    static constexpr const char* PURCHASE_SUCCEEDED = "purchaseSucceeded";
    /// With "errorID", "text" and "itemId".
    static constexpr const char* PURCHASE_FAILED = "purchaseFailed";
    /// With "itemId".
    static constexpr const char* CONSUME_SUCCEEDED = "consumeSucceeded";
    /// With "errorID", "text" and "itemId".
    static constexpr const char* CONSUME_FAILED = "consumeFailed";
    /// With "purchases".
    static constexpr const char* INVENTORY_LOADED = "inventoryLoaded";
    /// With "errorID" and "text".
    static constexpr const char* INVENTORY_FAILED = "inventoryFailed";

    static constexpr int USER_CANCELED = 1;
    static constexpr int ITEM_UNAVAILABLE = 4;
    static constexpr int ITEM_ALREADY_OWNED = 7;
    static constexpr int ITEM_NOT_OWNED = 8;

    explicit BillingNotice(std::string_view type, Value data = Value::record()) : Event(type), data(std::move(data)) {}

    Value data;
};

} // namespace vq
