/*
 * Sells coin packs for store receipts and power play packs for coins. A coin order only hands out
 * a request id; the coins arrive later, when a Play Store or App Store receipt reaches redeem. A
 * power play order is settled at once from the player's coins. The receipts table links the two
 * stores' paths, as both record a transaction there before paying.
 */
#include "standin/content/Shop.h"
#include "standin/server/Call.h"
#include "standin/server/topics/Topics.h"

#include <algorithm>

namespace vq::standin {
namespace {

// The values are those that the client sends as "transactionType", so they must not be renumbered.
enum OrderType { COIN_ORDER = 1, POWER_PLAY_ORDER = 2 };

// A receipt outlives its account, so that it can never be cashed again.
constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS receipts (transaction_id TEXT PRIMARY KEY, account_id INTEGER, pack_id INTEGER)";

// Returns a reference into the list, so the list must outlive the result. It throws when nothing
// matches, which is why callers use the pack without a check.
template <typename Packs, typename Test>
const auto& findPack(const Packs& packs, Test matches) {
    for (const auto& pack : packs) {
        if (matches(pack))
            return pack;
    }
    throw Refusal(PROCESSING_FAILED, "There is no such pack.");
}

// The stores mark their first line as the best, so both lists begin with the largest pack.

Json coinPackList(Call&) {
    Json rows = Json::array();
    for (const CoinPack& pack : COIN_PACKS) {
        rows.push_back({
            {"id", pack.id},
            {"extId", pack.productId},
            {"title", pack.title},
            {"price", pack.dollars},
            {"coins", pack.coins},
            {"bonusPercent", pack.bonusPercent},
            {"order", pack.order},
        });
    }
    // Only the rows are turned round; each keeps the "order" value of its pack.
    std::reverse(rows.begin(), rows.end());
    return rows;
}

Json powerPlayPackList(Call&) {
    Json rows = Json::array();
    for (const PowerPlayPack& pack : POWER_PLAY_PACKS)
        rows.push_back({{"id", pack.id}, {"coins", pack.price}, {"leverage", pack.powerPlay}, {"order", pack.id}});
    std::reverse(rows.begin(), rows.end());
    return rows;
}

Json placeOrder(Call& call) {
    // Buyer and receiver must both be the caller, so an order cannot be made out to another
    // player.
    for (const char* party : {"srcExtId", "dstExtId"}) {
        if (call.arguments.text(party) != call.account.externalId)
            throw Refusal(PROCESSING_FAILED, "You can only order for yourself.");
    }
    // The lambda is generic because the same id is looked up in either list, depending on the
    // transaction type.
    const auto isOrdered = [id = call.arguments.integer("entityId")](const auto& pack) { return pack.id == id; };
    switch (call.arguments.integer("transactionType")) {
    // For pack 3 at time 1000 the request id is "3-1000". Looking the pack up first refuses an
    // unknown id before the client turns to the store.
    case COIN_ORDER:
        // The coins come with the store's receipt.
        return {{"requestId", std::to_string(findPack(COIN_PACKS, isOrdered).id) + "-" + std::to_string(call.now)}};
    case POWER_PLAY_ORDER: {
        const PowerPlayPack& pack = findPack(POWER_PLAY_PACKS, isOrdered);
        // The amount is signed: a purchase with coins passes the price negated, while redeem
        // passes its coins as a positive number.
        call.changeCoins(-pack.price, CoinReason::Purchase);
        call.account.addPowerPlay(pack.powerPlay);
        return done();
    }
    default:
        throw Refusal(PROCESSING_FAILED, "There is no such kind of order.");
    }
}

/// A receipt that was seen before succeeds without paying, so that the client goes on to consume its purchase.
Json redeem(Call& call, const std::string& productId, const std::string& transactionId) {
    // The pack is found before the table is touched, so an unknown product is refused without
    // using up its transaction id.
    const CoinPack& pack = findPack(COIN_PACKS, [&](const CoinPack& each) { return each.productId == productId; });
    Database& database = call.game.database;
    // The search is by transaction alone, not by account, so a receipt that one account has cashed
    // pays nothing to another.
    if (!database.run("SELECT 1 FROM receipts WHERE transaction_id = ?", {transactionId}).empty())
        return {{"coins", 0}};
    database.run("INSERT INTO receipts VALUES (?, ?, ?)", {transactionId, call.account.id, pack.id});
    call.changeCoins(pack.coins, CoinReason::Purchase);
    // Set by receipts only; power play bought with coins does not count as having paid.
    call.account.hasPaid = true;
    return {{"coins", pack.coins}};
}

Json parseArgument(const Call& call, const char* key) {
    // The last argument turns off the parser's exceptions, so bad input comes back as a discarded
    // value and can be answered with a refusal.
    Json parsed = Json::parse(call.arguments.text(key), nullptr, false);
    if (parsed.is_discarded())
        throw Refusal(INVALID_JSON, "The receipt is not JSON.");
    return parsed;
}

Json redeemPlayStoreReceipt(Call& call) {
    const std::string productId = call.arguments.text("productId");
    const std::string transactionId = call.arguments.text("transactionId");
    const Json receipt = parseArgument(call, "receipt");
    for (const Json& entry : Arguments(receipt).raw("purchases")) {
        const Arguments purchase(entry);
        // Product and order must match within the same purchase; a match spread over two entries
        // does not count.
        if (purchase.text("itemId") == productId && purchase.text("orderId") == transactionId)
            return redeem(call, productId, transactionId);
    }
    throw Refusal(PROCESSING_FAILED, "The receipt is not for this purchase.");
}

// The ticket holds a single purchase at its top level, so there is no list to search, and both ids
// come from the ticket itself.
Json redeemAppStoreReceipt(Call& call) {
    const Json ticket = parseArgument(call, "ticket");
    const Arguments purchase(ticket);
    return redeem(call, purchase.text("productId"), purchase.text("transactionId"));
}

} // namespace

// The table is created only if it is missing, so receipts from earlier runs are kept.
void addShopTopic(Game& game) {
    game.database.run(SCHEMA);
    game.handlers[COIN_PACK_LIST] = coinPackList;
    game.handlers[POWER_PLAY_PACK_LIST] = powerPlayPackList;
    game.handlers[PLACE_ORDER] = placeOrder;
    game.handlers[PLAY_STORE_RECEIPT] = redeemPlayStoreReceipt;
    game.handlers[APP_STORE_RECEIPT] = redeemAppStoreReceipt;
}

} // namespace vq::standin
