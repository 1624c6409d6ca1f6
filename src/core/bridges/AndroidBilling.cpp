#include "core/bridges/AndroidBilling.h"

#include "core/Logger.h"
#include "core/Secrets.h"
#include "core/bridges/ReceiptRequests.h"
#include "core/config/Config.h"
#include "runtime/base/Json.h"
#include "runtime/device/DeviceServices.h"

#include <fmt/format.h>

namespace vq {

namespace {

constexpr const char* PURCHASE = "purchaseItem";

BillingExtension& extension() {
    return *deviceServices().billing;
}

bool isRefusal(const Error& error) {
    return SrvBaseActionError::from(error) && error.errorID() != RESPONSE_ERROR_SESSION_LOST;
}

} // namespace

bool AndroidBilling::init() {
    if (!m_enabled || m_inited)
        return false;
    BillingExtension& billing = extension();
    if (!billing.isSupported()) {
        Logger::error("In-app billing is not available here.");
        return false;
    }
    billing.addEventListener(BillingNotice::SERVICE_READY, {this, &AndroidBilling::handleServiceReady});
    billing.addEventListener(BillingNotice::SERVICE_NOT_SUPPORTED, {this, &AndroidBilling::handleServiceNotSupported});
    billing.startService(Config::Instance().getValueFor(Config::KEY_BILLING_PUBLIC_KEY).toText());
    billing.addEventListener(BillingNotice::PURCHASE_SUCCEEDED, {this, &AndroidBilling::handlePurchaseSucceeded});
    billing.addEventListener(BillingNotice::PURCHASE_FAILED, {this, &AndroidBilling::handlePurchaseFailed});
    billing.addEventListener(BillingNotice::CONSUME_SUCCEEDED, {this, &AndroidBilling::handleConsumeSucceeded});
    billing.addEventListener(BillingNotice::CONSUME_FAILED, {this, &AndroidBilling::handleConsumeFailed});
    billing.addEventListener(BillingNotice::INVENTORY_LOADED, {this, &AndroidBilling::handleInventoryLoaded});
    billing.addEventListener(BillingNotice::INVENTORY_FAILED, {this, &AndroidBilling::handleInventoryFailed});
    m_inited = true;
    return true;
}

void AndroidBilling::purchaseItem(const std::string& productId, const Callback& successCB,
                                  const ErrorCallback& errorCB) {
    if (!m_inited)
        return;
    m_responders.addResponder(PURCHASE, successCB, errorCB);
    extension().purchaseItem(productId);
}

void AndroidBilling::processInventoryItems() {
    Logger::debug("LOADING PLAYER BOUGHT ITEMS");
    extension().loadInventory();
}

bool AndroidBilling::isServiceSupported() const {
    if (!m_isServiceSupported)
        Logger::debug("Android billing is not supported!");
    return m_isServiceSupported;
}

void AndroidBilling::handleServiceReady() {
    Logger::debug("Android billing service is ready to use");
    m_isServiceSupported = true;
}

void AndroidBilling::handleServiceNotSupported() {
    m_isServiceSupported = false;
}

void AndroidBilling::handlePurchaseSucceeded(BillingNotice& notice) {
    const Value purchase = notice.data["purchases"][0];
    Logger::warn("Android billing -  SUCCESS: " + purchase.toText());
    // Whatever goes wrong in the caller, the receipt of something paid for is still sent.
    loop().runGuarded([&] { m_responders.succeed(PURCHASE, notice.data.clone()); });
    if (purchase.isRecord()) {
        make<SrvActionProcessGooglePlayReceipt>(notice.data, Callback{this, &AndroidBilling::handleReceiptConfirmed},
                                                ErrorCallback{this, &AndroidBilling::handleReceiptFailed});
    }
}

void AndroidBilling::handlePurchaseFailed(BillingNotice& notice) {
    const PurchaseFailure failure(notice.data["text"].toText(), notice.data["errorID"].toInt(),
                                  notice.data["itemId"].toText());
    Logger::error(fmt::format("Android billing -  FAILD: {}, {}", failure.errorID(), failure.message()));
    m_responders.fail(PURCHASE, failure);
    if (failure.errorID() == BillingNotice::ITEM_ALREADY_OWNED) {
        m_failedItemIds.insert(failure.itemId);
        extension().loadInventory();
    }
}

void AndroidBilling::handleInventoryLoaded(BillingNotice& notice) {
    const std::set<std::string> failedItemIds = std::exchange(m_failedItemIds, {});
    bool hasConsumed = false;
    for (const Value& owned : notice.data["purchases"].items()) {
        SettledPurchase* settled = findSettled(owned);
        if (!settled && failedItemIds.contains(owned["itemId"].toText()))
            resendReceipt(owned);
        if (settled && !settled->isBeingConsumed && !hasConsumed) {
            hasConsumed = settled->isBeingConsumed = true;
            extension().consumeItem(settled->itemId);
        }
    }
}

void AndroidBilling::handleInventoryFailed(BillingNotice& notice) {
    Logger::error("ANDROID BILLING INVENTORY FAILD - " + toJson(notice.data));
}

void AndroidBilling::handleConsumeSucceeded(BillingNotice& notice) {
    const std::string itemId = notice.data["itemId"].toText();
    std::erase_if(m_settled, [&](const SettledPurchase& each) { return each.itemId == itemId; });
    if (!m_settled.empty())
        extension().loadInventory();
}

void AndroidBilling::handleConsumeFailed(BillingNotice& notice) {
    Logger::error("ANDROID BILLING CONSUME FAILD - " + notice.data["text"].toText());
    for (SettledPurchase& each : m_settled) {
        if (each.itemId == notice.data["itemId"].toText())
            each.isBeingConsumed = false;
    }
}

void AndroidBilling::handleReceiptConfirmed(const Value& reply) {
    Logger::debug("onReceiptValidationSuccess: " + toJson(Secrets::maskRecord(reply)));
    settle(reply["purchase"]);
}

void AndroidBilling::handleReceiptFailed(const Error& error) {
    Logger::error("onReceiptValidationError: " + error.toString());
}

void AndroidBilling::resendReceipt(const Value& purchase) {
    const ErrorCallback onError{this, [this, purchase](const Error& error) {
                                    handleReceiptFailed(error);
                                    if (isRefusal(error))
                                        settle(purchase);
                                }};
    make<SrvActionProcessGooglePlayReceipt>(Value::record({{"purchases", Value::list({purchase})}}),
                                            Callback{this, &AndroidBilling::handleReceiptConfirmed}, onError);
}

void AndroidBilling::settle(const Value& purchase) {
    if (!findSettled(purchase))
        m_settled.push_back({purchase["itemId"].toText(), purchase["orderId"].toText()});
    extension().loadInventory();
}

AndroidBilling::SettledPurchase* AndroidBilling::findSettled(const Value& purchase) {
    for (SettledPurchase& each : m_settled) {
        if (each.itemId == purchase["itemId"].toText() && each.orderId == purchase["orderId"].toText())
            return &each;
    }
    return nullptr;
}

} // namespace vq
