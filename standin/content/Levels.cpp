/*
 * Works out a level's limits and rewards from its number, with only the titles in a table. A level
 * ends where startXpOf() begins the next, and its group, which rises at 3, 5 and 10, opens
 * features.
 */
#include "standin/content/Levels.h"

#include <algorithm>
#include <iterator>

namespace vq::standin {
namespace {

constexpr int LEVELS_PER_TITLE = 5;
constexpr const char* TITLES[] = {
    "Rookie",   "Apprentice", "Trader",  "Broker", "Analyst", "Dealer", "Strategist", "Investor",
    "Big Shot", "Financier",  "Magnate", "Tycoon", "Mogul",   "Baron",  "Titan",      "Legend",
};
static_assert(std::size(TITLES) * LEVELS_PER_TITLE == TOP_LEVEL);

int groupOf(int number) {
    if (number <= 2)
        return 1;
    if (number <= 4)
        return 2;
    return number <= 9 ? 3 : 4;
}

// The level-up popup shows three rewards at most, so bids and power play leave the early levels to the new worlds.
int64_t maxBidOf(int number) {
    // 500 up to level 5, then 500 more every second level: 1000 at 6, 1500 at 8.
    return 500 * std::max(1, number / 2 - 1);
}

int maxPowerPlayOf(int number) {
    // 300 before level 5, 500 from 5 to 14, 600 at 15 and 1000 from 35 on.
    return 100 * (number < 5 ? 3 : std::clamp(3 + number / 5, 5, 10));
}

} // namespace

int64_t startXpOf(int number) {
    const int64_t below = number - 1;
    // Each level takes 40 more than the one before: levels 2, 3 and 4 begin at 30, 100 and 210.
    return 30 * below + 20 * below * (below - 1);
}

Level levelNumber(int number) {
    // Comes first, as the title's index must stay within 0 to 15.
    number = std::clamp(number, 1, TOP_LEVEL);
    const int group = groupOf(number);
    return {
        .number = number,
        .title = TITLES[(number - 1) / LEVELS_PER_TITLE],
        .group = group,
        .endXp = startXpOf(number + 1),
        .reward = 100 + 200 * number,
        .minBid = 100,
        .maxBid = maxBidOf(number),
        .minPowerPlay = 100,
        .maxPowerPlay = maxPowerPlayOf(number),
        .powerPlayCapacity = 2000 + 300 * (number - 1),
        .rechargeSeconds = 120,
        .speedLimitSeconds = 60,
        .graphTabs = std::min(group, 3),
        .allowsDown = number >= 2,
        .showsPrices = group >= 2,
        .hasBidSlider = group >= 3,
        .hasPowerPlaySlider = group >= 4,
    };
}

} // namespace vq::standin
