#pragma once

#include <array>
#include <string>

namespace vq {

/// What stays the same throughout a pair race.
struct RaceCard {
    int id = -1;
    std::string name;
    std::array<std::string, 2> logoUrls;
    int interval = 0; ///< The race's duration in seconds.
};

/// The lowest, the middle and the highest bid of the player's level.
using RaceBids = std::array<double, 3>;

} // namespace vq
