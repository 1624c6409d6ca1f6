#pragma once

#include <cstdint>
#include <string>

namespace vq::standin {

constexpr int TOP_LEVEL = 80;

/// What a level allows and gives. Its id on the wire is its number. Power play is in whole percent.
struct Level {
    int number;
    std::string title;
    int group;
    int64_t endXp;
    int64_t reward;
    int64_t minBid;
    int64_t maxBid;
    int minPowerPlay;
    int maxPowerPlay;
    int powerPlayCapacity;
    int rechargeSeconds;
    int speedLimitSeconds;
    int graphTabs;
    bool allowsDown;
    bool showsPrices;
    bool hasBidSlider;
    bool hasPowerPlaySlider;
};

/// A number outside 1 to `TOP_LEVEL` gives the nearest level.
Level levelNumber(int number);

/// The experience at which a level begins.
int64_t startXpOf(int number);

} // namespace vq::standin
