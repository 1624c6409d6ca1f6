#include "runtime/art/ArtWorkers.h"

#include "runtime/base/Heap.h"
#include "runtime/text/Faces.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

namespace vq {

namespace {

/// Reading takes a share of the cores only, so that the painter's bands find theirs free.
constexpr int MOST_WORKERS = 4;

std::atomic<int> jobsInFlight = 0;

QThreadPool& pool() {
    static QThreadPool workers;
    return workers;
}

/// What waits in the queue is dropped, and what runs is finished, while Qt's fonts are still there.
void stopWorkers() {
    pool().clear();
    pool().waitForDone();
}

QThreadPool& workers() {
    static const bool isSetUp = [] {
        pool().setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, MOST_WORKERS));
        // Art with text adds the built-in fonts to Qt's database, which is best done on the game's thread.
        installFonts();
        qAddPostRoutine(stopWorkers);
        return true;
    }();
    (void)isSetUp;
    return pool();
}

} // namespace

void onArtWorker(std::function<void()> job) {
    ++jobsInFlight;
    workers().start([job = std::move(job)] {
        job();
        // What reading frees stays in the workers' heaps, where the game's thread never takes it up again.
        if (--jobsInFlight == 0)
            trimHeaps();
    });
}

} // namespace vq
