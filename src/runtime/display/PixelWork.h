#pragma once

#include "runtime/base/Clock.h"

#include <functional>

namespace vq {

/// Pixel work taken off the game's thread, such as unpacking a picture file, so that a frame never waits for it.
///
/// `job` runs on a worker. It gets plain data by value (bytes, sizes), writes its result into plain data that it owns
/// with the caller (a picture of its own, not a view's and not a cache's), and does not throw. `then` runs on the
/// game's thread at a later frame, once the job is done, and only then reads the result. Meanwhile the screen shows
/// without it.
///
/// The window's host takes a result at the first frame, from the second on, at which it is ready. A headless run takes
/// it at exactly the frame `frames` from now, the second unless the job asks for more, and waits for it there if need
/// be, so that it replays alike on any machine.
void inBackground(std::function<void()> job, const Task& then, int frames = 2);

/// How long a headless run takes at most to hand background work back: two frames.
inline constexpr Milliseconds BACKGROUND_WORK_TIME = 2 * PAINT_FRAME;

/// For the window's host, which runs in real time and must not wait.
void setBackgroundWorkInRealTime(bool isInRealTime);

/// How long headless runs of this process have waited for background work, which a window never does.
Milliseconds headlessWaitingTime();

} // namespace vq
