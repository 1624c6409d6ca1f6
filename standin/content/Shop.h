#pragma once

#include <cstdint>
#include <string_view>

/// What the stand-in sells and gives away. Power play is in whole percent.
namespace vq::standin {

struct CoinPack {
    int id;
    std::string_view productId; ///< The pack's name in the device's store.
    std::string_view title;
    double dollars;
    int64_t coins; ///< The bonus is included.
    int bonusPercent;
    int order; ///< 0 hides the pack from the coin store.
};

inline constexpr CoinPack COIN_PACKS[] = {
    {1, "coins_1", "Pocket", 0.99, 4'200, 5, 1},
    {2, "coins_2", "Purse", 4.99, 22'000, 10, 2},
    {3, "coins_3", "Bag", 9.99, 50'000, 25, 3},
    {4, "coins_4", "Chest", 19.99, 120'000, 50, 4},
    {5, "coins_5", "Safe", 49.99, 350'000, 75, 5},
    {6, "coins_6", "Vault", 99.99, 800'000, 100, 6},
    {7, "coins_promotion", "promotion", 0.99, 42'000, 0, 0},
};

struct PowerPlayPack {
    int id;
    int64_t price;
    int powerPlay;
};

inline constexpr PowerPlayPack POWER_PLAY_PACKS[] = {
    {1, 100, 1'000}, {2, 225, 2'500}, {3, 400, 5'000}, {4, 700, 10'000}, {5, 1'500, 25'000},
};

/// The client reads a package's id as its type too.
enum GiftPackageId { COIN_GIFT = 1, POWER_PLAY_GIFT = 2 };

struct GiftPackage {
    GiftPackageId id;
    int amount;
    std::string_view description;
};

inline constexpr GiftPackage GIFT_PACKAGES[] = {{COIN_GIFT, 250, "Free coins"}, {POWER_PLAY_GIFT, 500, "Power play"}};

/// The rewards for coming back on five days in a row.
inline constexpr int64_t DAILY_BONUSES[] = {250, 500, 750, 1'000, 2'000};

} // namespace vq::standin
