#include "core/bridges/AndroidBilling.h"

#include "core/Logger.h"
#include "core/Secrets.h"
#include "core/bridges/ReceiptRequests.h"
#include "core/config/Config.h"
#include "core/events/AppEventDispatcher.h"
#include "runtime/base/Json.h"
#include "runtime/device/DeviceServices.h"

#include <fmt/format.h>

namespace vq {

namespace {

constexpr const char* PURCHASE = "purchaseItem";

BillingExtension& extension() {
    return *deviceServices().billing;
}

/// The server's own verdict on a receipt, as opposed to a line or a session that failed.
bool isRefusal(const Error& error) {
    return SrvBaseActionError::from(error) && error.errorID() != RESPONSE_ERROR_SESSION_LOST;
}

bool isLoggedIn() {
    return !SrvBaseAction::authToken().empty();
}

void tellGame(const char* type, const Value& data) {
    AppEventDispatcher::dispatchEvent(EventWithData(type, data));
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
    m_retry.reset();
    m_retryDelay = FIRST_RETRY;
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
    extension().loadInventory();
}

void AndroidBilling::handleServiceNotSupported() {
    m_isServiceSupported = false;
}

void AndroidBilling::handlePurchaseSucceeded(BillingNotice& notice) {
    const Value purchase = notice.data["purchases"][0];
    Logger::warn("Android billing -  SUCCESS: " + purchase.toText());
    // Whatever goes wrong in the caller, the receipt of something paid for is still sent.
    loop().runGuarded([&] { m_responders.succeed(PURCHASE, notice.data.clone()); });
    if (!purchase.isRecord())
        return;
    tellGame(AppEventDispatcher::PURCHASE_WAITING, purchase);
    if (!findSettled(purchase))
        sendReceipt(notice.data);
}

void AndroidBilling::handlePurchaseFailed(BillingNotice& notice) {
    const PurchaseFailure failure(notice.data["text"].toText(), notice.data["errorID"].toInt(),
                                  notice.data["itemId"].toText());
    Logger::error(fmt::format("Android billing -  FAILD: {}, {}", failure.errorID(), failure.message()));
    m_responders.fail(PURCHASE, failure);
    // The purchase in the way is handed in or consumed, so that the next try goes through. The player asks for the
    // pack again, so the server is asked again about the receipts that it refused.
    if (failure.errorID() == BillingNotice::ITEM_ALREADY_OWNED) {
        m_refusedOrderIds.clear();
        extension().loadInventory();
    }
}

void AndroidBilling::handleInventoryLoaded(BillingNotice& notice) {
    bool hasConsumed = false;
    for (const Value& owned : notice.data["purchases"].items()) {
        if (!owned.isRecord())
            continue;
        SettledPurchase* settled = findSettled(owned);
        if (!settled && isLoggedIn() && !isHandedIn(owned["orderId"].toText()))
            sendReceipt(Value::record({{"purchases", Value::list({owned})}}));
        // The store consumes one item at a time; the next inventory brings the rest.
        if (settled && !settled->isBeingConsumed && !hasConsumed) {
            hasConsumed = settled->isBeingConsumed = true;
            extension().consumeItem(settled->itemId);
        }
    }
}

void AndroidBilling::handleInventoryFailed(BillingNotice& notice) {
    Logger::error("ANDROID BILLING INVENTORY FAILD - " + toJson(notice.data));
    if (isLoggedIn())
        scheduleRetry();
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

void AndroidBilling::sendReceipt(const Value& notice) {
    const Value purchase = notice["purchases"][0];
    m_sentOrderIds[purchase["orderId"].toText()] = SrvBaseAction::loginGeneration();
    make<SrvActionProcessGooglePlayReceipt>(
        notice, Callback{this, &AndroidBilling::handleReceiptConfirmed},
        ErrorCallback{this, [this, purchase](const Error& error) { handleReceiptFailed(purchase, error); }});
}

// The answer to a receipt of a login that has ended never comes, so such a receipt is no longer on its way; and the
// next login asks the server again about a receipt that it refused.
bool AndroidBilling::isHandedIn(const std::string& orderId) const {
    const auto isOfThisLogin = [&](const std::map<std::string, int>& orderIds) {
        const auto found = orderIds.find(orderId);
        return found != orderIds.end() && found->second == SrvBaseAction::loginGeneration();
    };
    return isOfThisLogin(m_sentOrderIds) || isOfThisLogin(m_refusedOrderIds);
}

void AndroidBilling::handleReceiptConfirmed(const Value& reply) {
    Logger::debug("onReceiptValidationSuccess: " + toJson(Secrets::maskRecord(reply)));
    const Value purchase = reply["purchase"];
    m_sentOrderIds.erase(purchase["orderId"].toText());
    m_refusedOrderIds.erase(purchase["orderId"].toText());
    m_retryDelay = FIRST_RETRY;
    // A receipt that the server had seen before brings nothing new.
    if (reply["coins"].toNumber() > 0)
        tellGame(AppEventDispatcher::PURCHASE_CREDITED,
                 Value::record({{"itemId", purchase["itemId"]}, {"coins", reply["coins"]}}));
    settle(purchase);
}

// A refusal is the server's say for now, not a confirmation: the purchase stays owned, unconsumed, and its receipt is
// handed in again at the next login or when the store refuses the pack as owned.
void AndroidBilling::handleReceiptFailed(const Value& purchase, const Error& error) {
    Logger::error("onReceiptValidationError: " + error.toString());
    const std::string orderId = purchase["orderId"].toText();
    m_sentOrderIds.erase(orderId);
    if (isRefusal(error))
        m_refusedOrderIds[orderId] = SrvBaseAction::loginGeneration();
    else if (isLoggedIn())
        scheduleRetry();
}

// The retry belongs to the login that saw the failure: after a logout the next login hands the receipts in.
void AndroidBilling::scheduleRetry() {
    if (m_retry.running())
        return;
    m_retry = Timer(m_retryDelay, {this, [this, login = SrvBaseAction::authToken()] { retry(login); }}, Timer::ONCE);
    m_retry.start();
    m_retryDelay = std::min(m_retryDelay * 2, LONGEST_RETRY);
}

void AndroidBilling::retry(const std::string& login) {
    if (SrvBaseAction::authToken() == login)
        extension().loadInventory();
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
