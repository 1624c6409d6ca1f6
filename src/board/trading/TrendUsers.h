#pragma once

#include "data/model/UserProfile.h"

#include <vector>

namespace vq {

// Who else trades an instrument is made up on the client.

/// Copies of up to three profiles, friends first, and never the player's own.
std::vector<Ref<UserProfile>> getRandomFriends();

/// The number of traders after one more refresh: now and then a few more, and never above 999.
int nextTrendsCount(int count);

} // namespace vq
