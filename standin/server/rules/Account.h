#pragma once

#include <cstdint>
#include <string>

namespace vq::standin {

/// How an account logs in. The first two are the protocol's "extAppId".
enum AccountKind { SOCIAL_ACCOUNT = 1, DEVICE_ACCOUNT = 3, TEST_ACCOUNT = 9 };

/// Why coins moved. The numbers are stored.
enum class CoinReason { Bid = 1, Payout = 2, Reward = 3, Purchase = 4, Merge = 5 };

struct LedgerEntry {
    int64_t amount;
    CoinReason reason;
};

/// A player's stored figures. Times are milliseconds since 1970, and power play is in whole percent.
struct Account {
    int id = 0;
    AccountKind kind = DEVICE_ACCOUNT;
    std::string externalId;
    int64_t coins = 0; ///< Changed only by `Accounts::changeCoins`.
    int64_t xp = 0;
    int level = 1;
    int powerPlay = 0;
    int64_t rechargeAt = 0; ///< When the power play is full again; 0 while no recharge runs.
    bool hasPaid = false;
    int64_t seenAt = 0; ///< The last request; 0 before the first login.
    int64_t hourlyBonusAt = 0;
    int64_t dailyBonusDay = 0; ///< The day of the last daily bonus, and its step on the ladder.
    int dailyBonusStep = 0;
    int64_t promotionDay = 0;
    int64_t giftDay = 0;

    /// Refuses with `NOT_ENOUGH_POWER_PLAY`. Falling below the level's capacity starts the recharge.
    void usePowerPlay(int amount, int64_t now);
    void addPowerPlay(int amount);
    /// Fills the power play up to the level's capacity. What was bought on top of it stays.
    void recharge();
};

} // namespace vq::standin
