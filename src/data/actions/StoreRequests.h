#pragma once

#include "core/protocol/SrvBaseAction.h"

#include <string>

namespace vq {

// The requests of the coin store and the power-play store.

/// The coin packs offered to this player: "id", "extId", "price", "coins", "bonusPercent", "order", "title". With the
/// promotion flag it lists the packs that the ordinary store hides instead.
class SrvActionGetCoinsData : public SrvBaseAction {
public:
    explicit SrvActionGetCoinsData(const Callback& success = {}, const ErrorCallback& error = {}, Lazy lazy = Lazy::No,
                                   bool promotionFlag = false);

protected:
    Value processDataOrNull(const Value& data) override;

private:
    bool m_promotionFlag;
};

/// The power-play packs offered to this player: "id", "coins" (the price), "leverage" (whole percent).
class SrvActionGetLeverageBuyDetails : public SrvBaseAction {
public:
    explicit SrvActionGetLeverageBuyDetails(const Callback& success = {}, const ErrorCallback& error = {},
                                            Lazy lazy = Lazy::No);

protected:
    Value processDataOrNull(const Value& data) override;
};

/// Orders a pack. An empty external id stands for the current player's.
class SrvActionPlaceOrder : public SrvBaseAction {
public:
    static constexpr int ORDER_TYPE_COINS = 1;
    static constexpr int ORDER_TYPE_LEVERAGE = 2;
    static constexpr int ORDER_TYPE_VIRTUAL = 9;

    SrvActionPlaceOrder(int transactionType, const std::string& entityId, const std::string& dstExtId = "",
                        const std::string& srcExtId = "", const Callback& success = {}, const ErrorCallback& error = {},
                        Lazy lazy = Lazy::No);
};

/// Buys a coin pack for real money. The callbacks hear of the store's purchase, not of the order, which only the web
/// build sends.
class SrvActionBuyCoins : public SrvActionPlaceOrder {
public:
    explicit SrvActionBuyCoins(int packId, std::string extProductId = "", double coins = 0, double payment = 0,
                               const Callback& success = {}, const ErrorCallback& error = {});

protected:
    void start() override;

private:
    void handleOrder(const Value& reply);
    void handleOrderError(const Error& error);
    void startPurchase(const std::string& requestId);

    int m_packId;
    std::string m_extProductId;
    double m_coins;
    double m_payment;
    Callback m_purchaseSuccess;
    ErrorCallback m_purchaseError;
};

/// Buys a power-play pack for coins: the price is the pack's "coins", the quantity its "leverage" / 100.
class SrvActionBuyPowerup : public SrvActionPlaceOrder {
public:
    SrvActionBuyPowerup(double price, double quantity, const std::string& packId, const Callback& success = {},
                        const ErrorCallback& error = {}, Lazy lazy = Lazy::No);

protected:
    Value processDataOrNull(const Value& data) override;

private:
    double m_price;
    double m_quantity;
};

/// Asks when the power play recharges and starts the countdown of `Model`. The result is that countdown.
class SrvActionGetLeverageRechargeCountdown : public SrvBaseAction {
public:
    explicit SrvActionGetLeverageRechargeCountdown(const Callback& success = {}, const ErrorCallback& error = {},
                                                   Lazy lazy = Lazy::No);

    /// Sends one in place of the one that it sent before.
    static void sendSingletoneAction();

protected:
    Value processDataOrNull(const Value& data) override;
};

} // namespace vq
