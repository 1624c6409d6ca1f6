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
constexpr const char* PRETEND_TEXT = "this store is only pretend: you will not be charged.";
constexpr std::size_t MAX_PRODUCT_ID_LENGTH = 150;

/// What a store accepts as the name of a product: letters, digits, "_" and ".", as the stores' consoles allow.
bool isProductId(std::string_view itemId) {
    const auto isAllowed = [](char each) {
        return (each >= 'a' && each <= 'z') || (each >= 'A' && each <= 'Z') || (each >= '0' && each <= '9') ||
               each == '_' || each == '.';
    };
    return !itemId.empty() && itemId.size() <= MAX_PRODUCT_ID_LENGTH && std::ranges::all_of(itemId, isAllowed);
}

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

/// What the sheets call the product: the coins of one of this server's packs, or the product's own id.
std::string productName(const CoinPack* pack, const std::string& itemId) {
    return pack ? StringUtils::currencyFormat(pack->coins, "") + " coins" : itemId;
}

const CoinPack* findPack(const std::string& itemId) {
    const auto* pack = std::ranges::find(COIN_PACKS, itemId, &CoinPack::productId);
    return pack == std::end(COIN_PACKS) ? nullptr : pack;
}

} // namespace

void LocalBilling::startService(const std::string&) {
    notify(BillingNotice::SERVICE_READY, Value::record());
}

// Like a real store it sells whatever its game lists, so a pack of another game server sells too, at no stated price.
void LocalBilling::purchaseItem(const std::string& itemId) {
    if (!isProductId(itemId))
        return refusePurchase(itemId, BillingNotice::ITEM_UNAVAILABLE, "This item is not for sale.");
    if (ownedPurchases().has(itemId))
        return refusePurchase(itemId, BillingNotice::ITEM_ALREADY_OWNED, ALREADY_OWNED_TEXT);

    const Task confirm{this, [this, itemId] { confirmPurchase(itemId); }};
    const Task cancel{
        this, [this, itemId] { refusePurchase(itemId, BillingNotice::USER_CANCELED, "The purchase was cancelled."); }};
    const CoinPack* pack = findPack(itemId);
    Sheet::show({.icon = "standin_icon_purchase",
                 .title = "Confirm your purchase",
                 .heading = productName(pack, itemId),
                 .message = pack ? fmt::format("Listed at ${:.2f}, but {}", pack->dollars, PRETEND_TEXT)
                                 : fmt::format("As listed by your game, but {}", PRETEND_TEXT),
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

// As a device's store does, it says why on its own sheet, and the game hears of it once the player has read it. The
// game shows nothing of its own.
void LocalBilling::refusePurchase(const std::string& itemId, int errorID, const char* text) {
    const Task tell{this, [this, itemId, errorID, text] {
                        notify(BillingNotice::PURCHASE_FAILED, failure(itemId, errorID, text));
                    }};
    Sheet::show({.icon = "standin_icon_purchase",
                 .title = "No purchase",
                 .heading = isProductId(itemId) ? productName(findPack(itemId), itemId) : "This item",
                 .message = text,
                 .choices = {{"OK", tell}}});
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
