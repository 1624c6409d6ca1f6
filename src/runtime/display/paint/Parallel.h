#pragma once

#include <QRect>
#include <functional>

// Sharing pixel work among the processor's cores. A job must touch no game object and no picture cache, and not throw.

namespace vq {

enum class Caller {
    Helps,
    /// For jobs that fill paths. On any thread but the pool's own, Qt hands each fill to the pool in slivers, which
    /// costs more than the fill.
    Waits,
};

/// Runs `job(0)` to `job(count - 1)`, and returns when all are done.
void inParallel(int count, const std::function<void(int)>& job, Caller caller = Caller::Helps);

/// Runs the job on bands of rows that make up the area. A small area is one band, whatever the number of cores.
void inBands(const QRect& area, const std::function<void(const QRect&)>& job, Caller caller = Caller::Helps);
void inBands(const QRect& area, int count, const std::function<void(const QRect&)>& job, Caller caller = Caller::Helps);

} // namespace vq
