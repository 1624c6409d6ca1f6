#include "runtime/art/ArtWorkers.h"

#include "runtime/text/Faces.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace vq {

namespace {

/// Reading takes a share of the cores only, so that the painter's bands find theirs free.
constexpr int MOST_WORKERS = 4;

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
    workers().start(std::move(job));
}

} // namespace vq
