#pragma once

#include "core/bridges/IMobileStore.h"
#include "core/bridges/RespondManager.h"

#include <set>

namespace vq {

class BillingNotice;

/// The store over the device's billing extension. A purchase is consumed only after the game server has had its
/// receipt. Until then the store remembers it and refuses the same pack as owned, which makes this bridge send the
/// receipt again.
class AndroidBilling : public IMobileStore {
public:
    bool enabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool inited() const override { return m_inited; }
    bool init() override;

    /// Never answers: the store's popups show the game server's prices.
    void loadProductsDetail(const std::vector<std::string>& = {}, const Callback& = {},
                            const ErrorCallback& = {}) override {}
    void purchaseItem(const std::string& productId, const Callback& successCB = {},
                      const ErrorCallback& errorCB = {}) override;
    void processInventoryItems() override;
    bool isServiceSupported() const;

private:
    /// A purchase that the server has had its say on.
    struct SettledPurchase {
        std::string itemId;
        std::string orderId;
        bool isBeingConsumed = false;
    };

    void handleServiceReady();
    void handleServiceNotSupported();
    void handlePurchaseSucceeded(BillingNotice& notice);
    void handlePurchaseFailed(BillingNotice& notice);
    void handleInventoryLoaded(BillingNotice& notice);
    void handleInventoryFailed(BillingNotice& notice);
    void handleConsumeSucceeded(BillingNotice& notice);
    void handleConsumeFailed(BillingNotice& notice);
    void handleReceiptConfirmed(const Value& reply);
    void handleReceiptFailed(const Error& error);

    void resendReceipt(const Value& purchase);
    void settle(const Value& purchase);
    SettledPurchase* findSettled(const Value& purchase);

    bool m_enabled = true;
    bool m_inited = false;
    bool m_isServiceSupported = true;
    std::vector<SettledPurchase> m_settled;
    /// Packs that were refused as owned; the next inventory tells which purchase is in the way.
    std::set<std::string> m_failedItemIds;
    RespondManager m_responders;
};

} // namespace vq
