#pragma once

#include "runtime/base/Threads.h"

#include <functional>

namespace vq {

/// Runs a job of the art on the art's own workers (Workers::Art), apart from the painter's, so that a long file never
/// holds up a band of a frame. A job gets its own data (elements in, a drawing out), touches no view and no cache, and
/// does not throw. Internal to the runtime.
void onArtWorker(std::function<void()> job, Priority priority = Priority::Normal);

} // namespace vq
