/*
 * Lists the packs of the two stores, orders them and keeps the recharge countdown up to date. Pack
 * lists are filtered, and long ones split by an A/B test, before the caller sees them. A coin
 * purchase goes through `FBActionBuyCredit`, on the web only after an order has returned its
 * request id, while a power-play purchase is complete with the order itself. That order's success
 * also asks for a new countdown, which ends up in `Model`.
 */
#include "data/actions/StoreRequests.h"

#include "core/Logger.h"
#include "core/config/Config.h"
#include "data/Analytics.h"
#include "data/commands/SocialCommands.h"
#include "data/model/ABTestModel.h"
#include "data/model/Model.h"
#include "data/model/Records.h"
#include "data/model/UserModel.h"
#include "runtime/base/Globals.h"

namespace vq {

namespace {

constexpr int MOST_COIN_PACKS = 6;
constexpr int MOST_LEVERAGE_PACKS = 5;

// Held as a global, so that the next countdown request can find and dispose of the one before it.
struct RechargeCountdown {
    Ref<SrvActionGetLeverageRechargeCountdown> lastSent;
};

// An "order" of 0 marks a promotion pack; both stores' ordinary lists leave such packs out.
bool isPromotionPack(const Value& pack) {
    return pack["order"].looselyEquals(0);
}

/// The ordinary packs or, when the store has no room for them all, the half that the A/B test gives this player.
Value packsOnOffer(const Value& reply, int mostPacks, uint32_t test) {
    Value packs = rowsWhere(reply, [](const Value& pack) { return !isPromotionPack(pack); });
    // The limit counts ordinary packs only, after the promotion packs are gone: six coin packs are
    // shown whole, seven are split.
    if (packs.size() <= mostPacks)
        return packs;
    const std::vector<Value> all = packs.items();
    // Rounds up, so the first half gets the odd pack: of 7 packs, `middle` is 4, and the groups
    // see the first 4 or the last 3.
    const auto middle = all.begin() + (packs.size() + 1) / 2;
    return ABTestModel::instance().test(test) ? Value::listOf({middle, all.end()})
                                              : Value::listOf({all.begin(), middle});
}

// With no current player an empty id stays empty.
std::string orOwnExtId(const std::string& extId) {
    const auto player = UserModel::current();
    return extId.empty() && player ? player->extId : extId;
}

// Source and destination are filled in separately, so an order that names neither goes from the
// current player to the same player.
Value orderData(int transactionType, const std::string& entityId, const std::string& dstExtId,
                const std::string& srcExtId) {
    return Value::record({{"srcExtId", orOwnExtId(srcExtId)},
                          {"dstExtId", orOwnExtId(dstExtId)},
                          {"transactionType", transactionType},
                          {"entityId", entityId}});
}

} // namespace

SrvActionGetCoinsData::SrvActionGetCoinsData(const Callback& success, const ErrorCallback& error, Lazy lazy,
                                             bool promotionFlag)
    : SrvBaseAction(REQUEST_TYPE_GET_BUY_COINS_DATA, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 20, lazy),
      m_promotionFlag(promotionFlag) {}

Value SrvActionGetCoinsData::processDataOrNull(const Value& data) {
    // Promotion packs are returned in full, without the limit or the A/B split.
    if (m_promotionFlag)
        return rowsWhere(data, isPromotionPack);
    return packsOnOffer(data, MOST_COIN_PACKS, ABTestModel::AB_TEST_BUY_CONINS);
}

SrvActionGetLeverageBuyDetails::SrvActionGetLeverageBuyDetails(const Callback& success, const ErrorCallback& error,
                                                               Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_LEVERAGE_BUY_DETAILS, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 20, lazy) {}

Value SrvActionGetLeverageBuyDetails::processDataOrNull(const Value& data) {
    return packsOnOffer(data, MOST_LEVERAGE_PACKS, ABTestModel::AB_TEST_BUY_LEVERAGE);
}

SrvActionPlaceOrder::SrvActionPlaceOrder(int transactionType, const std::string& entityId, const std::string& dstExtId,
                                         const std::string& srcExtId, const Callback& success,
                                         const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_PLACE_ORDER, REQUEST_CONTENT_TYPE_SINGLE,
                    orderData(transactionType, entityId, dstExtId, srcExtId), success, error, 20, lazy) {}

// The base class gets empty callbacks because its own would report the order's outcome. The
// caller's are kept aside for the purchase, and the order is made lazy so that `start` decides
// whether it is sent.
SrvActionBuyCoins::SrvActionBuyCoins(int packId, std::string extProductId, double coins, double payment,
                                     const Callback& success, const ErrorCallback& error)
    : SrvActionPlaceOrder(ORDER_TYPE_COINS, std::to_string(packId), "", "", {}, {}, Lazy::Yes),
      m_packId(packId),
      m_extProductId(std::move(extProductId)),
      m_coins(coins),
      m_payment(payment),
      m_purchaseSuccess(success),
      m_purchaseError(error) {}

void SrvActionBuyCoins::start() {
    // On mobile the order is dropped unsent and the purchase starts at once with an empty request
    // id. Elsewhere the order goes first, and `handleOrder` starts the purchase from its reply.
    if (Config::isMobile()) {
        dispose();
        startPurchase("");
    } else {
        // Both handlers are set before `send`, as the order was constructed without callbacks.
        setSucsessCB({this, &SrvActionBuyCoins::handleOrder});
        setErrorCB({this, &SrvActionBuyCoins::handleOrderError});
        send();
    }
}

void SrvActionBuyCoins::handleOrder(const Value& reply) {
    startPurchase(reply["requestId"].toText());
}

// A refused order is a refused purchase, and the store waits to hear of it.
void SrvActionBuyCoins::handleOrderError(const Error& error) {
    Logger::error("ERROR BUYING COINS #" + error.message());
    m_purchaseError(error);
}

// From here on the purchase holds the caller's callbacks, and this class reports nothing more.
void SrvActionBuyCoins::startPurchase(const std::string& requestId) {
    make<FBActionBuyCredit>(m_packId, m_extProductId, m_coins, m_payment, requestId, m_purchaseSuccess,
                            m_purchaseError);
}

SrvActionBuyPowerup::SrvActionBuyPowerup(double price, double quantity, const std::string& packId,
                                         const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvActionPlaceOrder(ORDER_TYPE_LEVERAGE, packId, "", "", success, error, lazy),
      m_price(price),
      m_quantity(quantity) {}

// Runs once the order has gone through: it renews the countdown, records the sale and passes the
// reply on unchanged.
Value SrvActionBuyPowerup::processDataOrNull(const Value& data) {
    SrvActionGetLeverageRechargeCountdown::sendSingletoneAction();
    // The unit price is that of a quantity of 1: a pack of 50 percent for 500 coins has quantity
    // 0.5 and so a unit price of 1000. The quantity must not be zero.
    gameAnalytics().itemBought(
        analyticsSession(),
        {.currency = "COINS", .unitPrice = m_price / m_quantity, .item = "LEVERAGE", .quantity = m_quantity});
    return data;
}

SrvActionGetLeverageRechargeCountdown::SrvActionGetLeverageRechargeCountdown(const Callback& success,
                                                                             const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_LEVERAGE_RECHARGE_TIMER, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 20,
                    lazy) {}

void SrvActionGetLeverageRechargeCountdown::sendSingletoneAction() {
    // A reference to the global slot, so the assignment below replaces the stored request.
    // Requests made directly, not through this method, are not tracked here.
    auto& request = global<RechargeCountdown>().lastSent;
    if (request)
        request->dispose();
    request = make<SrvActionGetLeverageRechargeCountdown>();
}

Value SrvActionGetLeverageRechargeCountdown::processDataOrNull(const Value& data) {
    const Value rechargeTime = data["rechargeTime"];
    // A missing or unreadable time becomes -1, which is stored in the model as well.
    // `SrvActionBuy` asks again after a successful buy while the model's countdown is below 1,
    // which covers both 0 and -1.
    const int seconds = readsAsNumber(rechargeTime) ? rechargeTime.toInt() : -1;
    Model::shared().setLeverageCountDown(seconds);
    return seconds == 0 ? Value("0") : Value(seconds); // The number 0 would count as no result.
}

} // namespace vq
