/*
 * Orders a coin pack from the device's store and passes the receipt on to the game server. The
 * store's reply goes through one detached handler, which first sends the receipt, if there is one,
 * and then calls the caller's success callback. Errors of the order go straight to the caller's
 * error callback.
 */
#include "store/shop/CoinPurchase.h"

#include "core/Logger.h"
#include "core/bridges/ReceiptRequests.h"
#include "core/stats/Report.h"
#include "core/text/Lexicon.h"
#include "data/actions/StoreRequests.h"
#include "runtime/display/Stage.h"
#include "store/shop/StoreParts.h"
#include "ui/navigation/LocalActionFullScreenMode.h"

namespace vq {

namespace {

constexpr const char* TICKET_KEYS[] = {
    "invalidProductIds", "originalErrorId", "originalTransactionId", "productId", "transactionId",
    "validProducts",     "receipt"};

void sendReceipt(const Value& storeReply) {
    const Value ticket = Value::record();
    // Only the listed fields are passed on; anything else in the store's reply stays behind.
    for (const char* key : TICKET_KEYS)
        ticket.set(key, storeReply[key]);
    make<SrvActionProcessAppStoreReceipt>(
        ticket, detached([] { Logger::debug("Coins bought!!!"); }),
        detached([](const Error& error) { Logger::debug("Eroor buying coins!!!" + error.toString()); }));
}

} // namespace

void CoinPurchase::order(const Value& pack, const Stage* stage, const Callback& success, const ErrorCallback& error) {
    // A null stage counts as not being in full screen.
    if (stage && stage->displayState() == DisplayState::FullScreen)
        make<LocalActionFullScreenMode>();

    // The callback is captured by value, since order has returned long before a late reply
    // arrives.
    const auto handlePaid = detached([success](const Value& storeReply) {
        if (storeReply["receipt"])
            sendReceipt(storeReply);
        // Runs for a reply without a receipt too, so a caller that cares must look for the receipt
        // itself.
        success(storeReply);
    });
    const double price = pack["price"].toNumber();
    make<SrvActionBuyCoins>(pack["id"].toInt(), pack["extId"].toText(), pack["coins"].toNumber(), price, handlePaid,
                            error);
    reportPackOrder("Buy coins", pack["id"], "price", price);
}

std::string CoinPurchase::refusalText(const Error& error) {
    // Both conditions are needed: another kind of error may carry a technical text, and a server
    // error may come with an empty message. Either way the player gets the lexicon's sentence.
    const bool saysWhy = SrvBaseActionError::from(error) && !error.message().empty();
    return saysWhy ? error.message() : Lexicon::get("BuyCoinsPopup.STORE_UNAVAILABLE");
}

void CoinPurchase::reportBought(double price) {
    reportStep({"Navigation", "Buy coins", "reply", 0}, Value::record({{"success", true}}),
               "Bought coins/" + numberToText(price));
}

} // namespace vq
