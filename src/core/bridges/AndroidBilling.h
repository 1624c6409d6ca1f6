#pragma once

#include "core/bridges/IMobileStore.h"
#include "core/bridges/RespondManager.h"
#include "runtime/base/Timer.h"

#include <map>
#include <set>

namespace vq {

class BillingNotice;

/// The store over the device's billing extension. Every purchase that the store says the player owns is paid for, so
/// its receipt goes to the game server until the server confirms it, and only then is it consumed: after each
/// purchase, when the service is ready, after every login, and again after a failed receipt, at a growing distance for
/// as long as that login lasts. A receipt that the server refuses stays owned, since consuming it would spend the
/// player's money for nothing; it is handed in again at the next login, or when the player buys the pack again. The
/// server credits a receipt only once, so sending one again is safe.
class AndroidBilling : public IMobileStore {
public:
    /// The first wait after a failed receipt; each further failure doubles it, up to the longest.
    static constexpr Milliseconds FIRST_RETRY = 5s;
    static constexpr Milliseconds LONGEST_RETRY = 5min;

    bool enabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool inited() const override { return m_inited; }
    bool init() override;

    /// Never answers: the store's popups show the game server's prices.
    void loadProductsDetail(const std::vector<std::string>& = {}, const Callback& = {},
                            const ErrorCallback& = {}) override {}
    void purchaseItem(const std::string& productId, const Callback& successCB = {},
                      const ErrorCallback& errorCB = {}) override;
    /// Hands in the receipts that the server has not confirmed yet. The game calls it after every login.
    void processInventoryItems() override;
    bool isServiceSupported() const;

private:
    /// A purchase whose receipt the server has confirmed.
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

    /// Sends the first purchase of a notice of the store.
    void sendReceipt(const Value& notice);
    /// Whether the receipt need not be handed in now: it is on its way, or the server refused it in this login.
    bool isHandedIn(const std::string& orderId) const;
    void handleReceiptConfirmed(const Value& reply);
    void handleReceiptFailed(const Value& purchase, const Error& error);
    void scheduleRetry();
    void retry(const std::string& login);
    void settle(const Value& purchase);
    SettledPurchase* findSettled(const Value& purchase);

    bool m_enabled = true;
    bool m_inited = false;
    bool m_isServiceSupported = true;
    std::vector<SettledPurchase> m_settled;
    /// The order ids whose receipts were sent, with the login in which they were.
    std::map<std::string, int> m_sentOrderIds;
    /// The order ids whose receipts the server refused, with the login in which it did.
    std::map<std::string, int> m_refusedOrderIds;
    Timer m_retry;
    Milliseconds m_retryDelay = FIRST_RETRY;
    RespondManager m_responders;
};

} // namespace vq
