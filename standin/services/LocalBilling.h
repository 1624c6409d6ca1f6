#pragma once

#include "runtime/device/BillingExtension.h"

namespace vq::standin {

/// A store that sells for nothing whatever product the game server's packs name. What is bought stays owned, also
/// across restarts, until it is consumed. Like a device's store it tells the player on its own sheet why it did not
/// sell (cancelled, already owned, not for sale) before the game hears of it.
class LocalBilling : public BillingExtension {
public:
    bool isSupported() const override { return true; }
    void startService(const std::string& publicKey) override;
    void purchaseItem(const std::string& itemId) override;
    void loadInventory() override;
    void consumeItem(const std::string& itemId) override;

private:
    void confirmPurchase(const std::string& itemId);
    void refusePurchase(const std::string& itemId, int errorID, const char* text);
    void notify(const char* type, const Value& data);
};

} // namespace vq::standin
