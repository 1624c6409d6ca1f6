#pragma once

#include "runtime/device/GameAnalytics.h"

namespace vq {

GameAnalytics& gameAnalytics();

/// The analytics session and the player's level number, which nearly every in-game report carries.
GameAnalytics::Session analyticsSession();

} // namespace vq
