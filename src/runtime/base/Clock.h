#pragma once

#include "runtime/base/Callback.h"

#include <chrono>

/// Time and chance as the game sees them. All of it comes from the loop, so the headless host can simulate it.
namespace vq {

using namespace std::chrono_literals;

/// Any duration converts to this: `1500ms`, `2s`, `Seconds(0.8)`.
using Milliseconds = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

inline constexpr int FRAMES_PER_SECOND = 30;
inline constexpr int PAINTS_PER_SECOND = 60;
/// The time from one painted frame to the next.
inline constexpr Milliseconds PAINT_FRAME{1000.0 / PAINTS_PER_SECOND};

/// Whole milliseconds since the program started.
double elapsedMilliseconds();
/// Whole milliseconds since 1970.
double wallClockMilliseconds();

/// From 0 up to, but never reaching, 1.
double randomFraction();
/// From `low` up to, but never reaching, `high`.
inline double randomBetween(double low, double high) {
    return low + randomFraction() * (high - low);
}

/// Runs the task once, unless its owner has gone by then. Use a `Timer` for what may have to be called off.
void after(Milliseconds delay, const Task& task);
/// Runs the task on a later turn, as soon as possible.
void post(const Task& task);

} // namespace vq
