#pragma once

#include <functional>

namespace vq {

/// Threads of the art's own, for reading art ahead of its first use. They are apart from the painter's, so that a long
/// file never holds up a band of a frame. A job gets its own data (elements in, a drawing out), touches no view and no
/// cache, and does not throw. Internal to the runtime.
void onArtWorker(std::function<void()> job);

} // namespace vq
