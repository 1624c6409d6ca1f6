/*
 * Builds the two requests that hand a store receipt to the game server. The Google Play one sends
 * the ids of the notice's first purchase and later adds that purchase to the reply, so the success
 * callback knows which one was confirmed. The App Store one sends chosen receipt fields as a
 * ticket.
 */
#include "core/bridges/ReceiptRequests.h"

#include "runtime/base/Json.h"

namespace vq {

namespace {

Value firstPurchaseOf(const Value& notice) {
    const Value purchase = notice["purchases"][0];
    // This runs while the request is being constructed, so a notice without a purchase throws and
    // no request comes into being.
    if (!purchase.isRecord())
        throw Error("The purchase notice lists no purchase");
    return purchase;
}

Value googlePlayData(const Value& notice) {
    const Value purchase = firstPurchaseOf(notice);
    // The ids come from the first purchase, but the receipt is the whole notice as JSON text. If a
    // notice lists A and B, "productId" is A's and the text holds both.
    return Value::record(
        {{"productId", purchase["itemId"]}, {"transactionId", purchase["orderId"]}, {"receipt", toJson(notice)}});
}

Value appStoreData(const Value& receiptRecord) {
    const Value ticket = Value::record();
    // Only the keys listed here enter the ticket, which travels as one JSON text.
    for (const char* key : {"invalidProductIds", "originalErrorId", "originalTransactionId", "productId",
                            "transactionId", "validProducts", "receipt"})
        ticket.set(key, receiptRecord[key]);
    return Value::record({{"ticket", toJson(ticket)}});
}

} // namespace

SrvActionProcessGooglePlayReceipt::SrvActionProcessGooglePlayReceipt(const Value& purchaseNotice,
                                                                     const Callback& success,
                                                                     const ErrorCallback& error, int timeoutSeconds,
                                                                     Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_PROCESS_GOOGLE_PLAY_RECEIPT, REQUEST_CONTENT_TYPE_SINGLE,
                    googlePlayData(purchaseNotice), success, error, timeoutSeconds, lazy),
      m_purchase(firstPurchaseOf(purchaseNotice)) {}

Value SrvActionProcessGooglePlayReceipt::processDataOrNull(const Value& data) {
    // A reply that is no record gives way to an empty one, so the result can carry "purchase" in
    // either case. A "purchase" in the server's own reply is overwritten.
    const Value result = data.isRecord() ? data : Value::record();
    result.set("purchase", m_purchase);
    return result;
}

SrvActionProcessAppStoreReceipt::SrvActionProcessAppStoreReceipt(const Value& receiptRecord, const Callback& success,
                                                                 const ErrorCallback& error, int timeoutSeconds,
                                                                 Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_PROCESS_APP_STORE_RECEIPT, REQUEST_CONTENT_TYPE_SINGLE, appStoreData(receiptRecord),
                    success, error, timeoutSeconds, lazy) {}

} // namespace vq
