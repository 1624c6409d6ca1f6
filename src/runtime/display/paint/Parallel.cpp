#include "runtime/display/paint/Parallel.h"

#include "runtime/base/Semaphore.h"
#include "runtime/base/Threads.h"
#include "runtime/display/paint/QtTypes.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace vq {

namespace {

constexpr int MOST_THREADS = 8;
/// Four bands a thread, so that a band that holds much of a picture's detail, such as a line of large lettering,
/// holds nobody up for long.
constexpr int MOST_BANDS = 32;
constexpr int64_t LEAST_BAND_PIXELS = 40'000;

/// Whoever is free takes the next job, so a thread that wakes late holds nobody up.
struct Batch {
    const std::function<void(int)>* job;
    int count;
    std::atomic<int> next = 0;
    Semaphore finished;

    void work() {
        for (int index = next++; index < count; index = next++) {
            (*job)(index);
            finished.release();
        }
    }
};

} // namespace

void inParallel(int count, const std::function<void(int)>& job, Caller caller) {
    const bool isInPool = (count > 1 || caller == Caller::Waits) && isOnWorker(Workers::Bands);
    const int threads = std::min({count, workerCount(Workers::Bands), MOST_THREADS});
    // A job of the pool that shares its own work, such as one large picture among small ones, helps with it and asks
    // for helpers too, so that the threads done with the rest take part. It waits only for jobs that others have
    // begun, so the pool cannot run dry of threads.
    const int helpers = isInPool || caller == Caller::Helps ? threads - 1 : threads;

    const auto batch = std::make_shared<Batch>(&job, count);
    for (int helper = 0; helper < helpers; ++helper)
        startOn(Workers::Bands, [batch] { batch->work(); });
    if (helpers < threads)
        batch->work();
    batch->finished.acquire(count);
}

void inBands(const QRect& area, const std::function<void(const QRect&)>& job, Caller caller) {
    if (area.isEmpty())
        return;
    const int64_t worthwhile = pixelsIn(area) / LEAST_BAND_PIXELS;
    const int count = static_cast<int>(std::clamp<int64_t>(worthwhile, 1, std::min(MOST_BANDS, area.height())));
    inBands(area, count, job, caller);
}

void inBands(const QRect& area, int count, const std::function<void(const QRect&)>& job, Caller caller) {
    const auto topOf = [&](int band) { return area.y() + area.height() * band / count; };
    inParallel(
        count,
        [&](int band) {
            job({area.x(), topOf(band), area.width(), topOf(band + 1) - topOf(band)});
        },
        caller);
}

} // namespace vq
