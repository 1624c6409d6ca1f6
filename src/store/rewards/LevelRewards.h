#pragma once

#include "runtime/base/Callback.h"

#include <string>
#include <vector>

namespace vq {

class EvolutionVO;
class MovieClip;

/// One thing that a new level brings.
struct LevelReward {
    Ref<MovieClip> picture;
    std::string caption = {};
    std::vector<std::string> value = {}; ///< The figure over the picture, in its forms; may be empty.
    Task visit = {};                     ///< Takes the player to what was unlocked; empty when there is nowhere to go.
};

/// A text of the level-up popup.
std::string levelUpText(const std::string& key);

/// The first three rewards of the level, measured against the level before it.
std::vector<LevelReward> collectLevelRewards(const EvolutionVO& level);

} // namespace vq
