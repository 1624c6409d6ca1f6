#include "standin/services/LocalBilling.h"

#include "core/text/StringUtils.h"
#include "runtime/base/Clock.h"
#include "runtime/storage/LocalStore.h"
#include "standin/content/Shop.h"
#include "standin/services/RandomText.h"
#include "standin/services/Sheet.h"

#include <algorithm>
#include <fmt/format.h>

namespace vq::standin {

namespace {

constexpr const char* ALREADY_OWNED_TEXT = "You already own this item.";
constexpr int ORDER_SUFFIX_LENGTH = 12;

/// A record of the owned purchases by item id.
Value ownedPurchases() {
    const Value stored = LocalStore("standin_store").get("owned");
    return stored.isRecord() ? stored.clone() : Value::record();
}

void saveOwnedPurchases(const Value& owned) {
    LocalStore("standin_store").set("owned", owned);
}

Value failure(const std::string& itemId, int errorID, const char* text) {
    return Value::record({{"errorID", errorID}, {"text", text}, {"itemId", itemId}});
}

} // namespace

void LocalBilling::startService(const std::string&) {
    notify(BillingNotice::SERVICE_READY, Value::record());
}

void LocalBilling::purchaseItem(const std::string& itemId) {
    const auto* pack = std::ranges::find(COIN_PACKS, itemId, &CoinPack::productId);
    if (pack == std::end(COIN_PACKS))
        return refusePurchase(itemId, BillingNotice::ITEM_UNAVAILABLE, "This item is not for sale.");
    if (ownedPurchases().has(itemId))
        return refusePurchase(itemId, BillingNotice::ITEM_ALREADY_OWNED, ALREADY_OWNED_TEXT);

    const Task confirm{this, [this, itemId] { confirmPurchase(itemId); }};
    const Task cancel{
        this, [this, itemId] { refusePurchase(itemId, BillingNotice::USER_CANCELED, "The purchase was cancelled."); }};
    Sheet::show({.icon = "standin_icon_purchase",
                 .title = "Confirm your purchase",
                 .heading = StringUtils::currencyFormat(pack->coins, "") + " coins",
                 .message = fmt::format("Listed at ${:.2f}, but this store is only pretend: you will not be charged.",
                                        pack->dollars),
                 .choices = {{"Buy", confirm}, {"Cancel", cancel}}});
}

void LocalBilling::confirmPurchase(const std::string& itemId) {
    const Value owned = ownedPurchases();
    if (owned.has(itemId)) // Two sheets were open for it.
        return refusePurchase(itemId, BillingNotice::ITEM_ALREADY_OWNED, ALREADY_OWNED_TEXT);

    const std::string orderId =
        fmt::format("{}-{}", toInt64(wallClockMilliseconds()), randomHexDigits(ORDER_SUFFIX_LENGTH));
    const Value purchase = Value::record({{"itemId", itemId}, {"orderId", orderId}});
    owned.set(itemId, purchase.clone());
    saveOwnedPurchases(owned);
    notify(BillingNotice::PURCHASE_SUCCEEDED, Value::record({{"purchases", Value::list({purchase})}}));
}

void LocalBilling::refusePurchase(const std::string& itemId, int errorID, const char* text) {
    notify(BillingNotice::PURCHASE_FAILED, failure(itemId, errorID, text));
}

void LocalBilling::loadInventory() {
    notify(BillingNotice::INVENTORY_LOADED, Value::record({{"purchases", Value::listOf(ownedPurchases().items())}}));
}

void LocalBilling::consumeItem(const std::string& itemId) {
    const Value owned = ownedPurchases();
    if (!owned.has(itemId))
        return notify(BillingNotice::CONSUME_FAILED,
                      failure(itemId, BillingNotice::ITEM_NOT_OWNED, "You do not own this item."));
    owned.remove(itemId);
    saveOwnedPurchases(owned);
    notify(BillingNotice::CONSUME_SUCCEEDED, Value::record({{"itemId", itemId}}));
}

void LocalBilling::notify(const char* type, const Value& data) {
    post({this, [this, type, data] { dispatchEvent(BillingNotice(type, data)); }});
}

} // namespace vq::standin
