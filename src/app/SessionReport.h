#pragma once

namespace vq {

/// Tells the analytics services who has begun to play. Call it once the world has loaded.
void reportSessionStart();

} // namespace vq
