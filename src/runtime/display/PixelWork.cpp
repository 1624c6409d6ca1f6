#include "runtime/display/PixelWork.h"

#include "runtime/base/Globals.h"
#include "runtime/base/Loop.h"
#include "runtime/base/Semaphore.h"
#include "runtime/base/Threads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>

namespace vq {

namespace {

struct Mode {
    bool isInRealTime = false;
};

/// Shared by the game's thread and one worker. The worker owns `job` until it releases `finished`, and touches nothing
/// after that; the game's thread looks at nothing the job wrote before it has acquired `finished`.
struct Work {
    std::function<void()> job;
    Semaphore finished;
};

/// On a frame's beat, so that a result lands where a frame begins.
Milliseconds beatAfter(int frames) {
    return loop().nextBeat(PAINTS_PER_SECOND) + (frames - 1) * PAINT_FRAME;
}

/// Over all runs of the process, as the real time that it measures.
std::atomic<int64_t> nanosecondsWaited{0};

void deliverWhenDone(const std::shared_ptr<Work>& work, const Task& then) {
    if (!global<Mode>().isInRealTime) {
        if (!work->finished.tryAcquire()) {
            const auto start = std::chrono::steady_clock::now();
            work->finished.acquire();
            nanosecondsWaited += std::chrono::nanoseconds(std::chrono::steady_clock::now() - start).count();
        }
    } else if (!work->finished.tryAcquire())
        return void(loop().schedule(beatAfter(1), detached([work, then] { deliverWhenDone(work, then); })));
    then();
}

} // namespace

void inBackground(std::function<void()> job, const Task& then, int frames) {
    const auto work = std::make_shared<Work>();
    work->job = std::move(job);
    // Workers of their own rather than the painter's: a long unpacking must never hold up a band of a frame.
    startOn(Workers::Pictures, [work] {
        work->job();
        // What the job captured goes on this thread, before the game's thread may look at the result.
        work->job = nullptr;
        work->finished.release();
    });
    // A window looks from the second frame on, whatever a headless run waits for.
    constexpr int FIRST_LOOK_IN_REAL_TIME = 2;
    const int firstLook = global<Mode>().isInRealTime ? std::min(frames, FIRST_LOOK_IN_REAL_TIME) : frames;
    loop().schedule(beatAfter(std::max(firstLook, 1)), detached([work, then] { deliverWhenDone(work, then); }));
}

void setBackgroundWorkInRealTime(bool isInRealTime) {
    global<Mode>().isInRealTime = isInRealTime;
}

Milliseconds headlessWaitingTime() {
    return std::chrono::nanoseconds(nanosecondsWaited.load());
}

} // namespace vq
