#include "runtime/base/Threads.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>

#if VELQUIST_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace vq {

namespace {

/// The pictures' and the art's workers take a share of the cores only, so that the painter's bands find theirs free.
constexpr int MOST_BACKGROUND_WORKERS = 4;
/// Qt's pool runs the higher first.
constexpr int LOW_PRIORITY = -1;

/// Made once and never freed, so that no static of the process goes before the workers have stopped.
struct Pools {
    Pools() {
        for (QThreadPool* background : {&pictures, &art})
            background->setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, MOST_BACKGROUND_WORKERS));
        // Whichever comes first: the application object going, or the exit of a process that has none.
        qAddPostRoutine(stopWorkers);
        std::atexit(stopWorkers);
    }

    QThreadPool pictures;
    QThreadPool art;
    std::atomic<bool> isStopping = false;
};

Pools& pools() {
    static Pools* const made = new Pools;
    return *made;
}

/// Qt's own pool goes with Qt's statics, and may be gone at exit.
QThreadPool* poolOf(Workers workers) {
    switch (workers) {
    case Workers::Bands:
        return QThreadPool::globalInstance();
    case Workers::Pictures:
        return &pools().pictures;
    case Workers::Art:
        return &pools().art;
    }
    return nullptr;
}

/// A job on its way to a worker. The worker takes it over before it reads anything of it, even the job's own
/// std::function, which the caller wrote.
class HandedJob : public QRunnable {
public:
    explicit HandedJob(std::function<void()> job) : m_job(std::move(job)) { markHandedOver(this); }

    void run() override {
        markTakenOver(this);
        m_job();
    }

private:
    std::function<void()> m_job;
};

} // namespace

void startOn(Workers workers, std::function<void()> job, Priority priority) {
    QThreadPool* pool = pools().isStopping ? nullptr : poolOf(workers);
    if (!pool)
        return job();
    // The pool deletes it once it has run, or when it drops it.
    pool->start(std::make_unique<HandedJob>(std::move(job)).release(), priority == Priority::Low ? LOW_PRIORITY : 0);
}

bool isOnWorker(Workers workers) {
    const QThreadPool* pool = poolOf(workers);
    return pool && pool->contains(QThread::currentThread());
}

int workerCount(Workers workers) {
    const QThreadPool* pool = poolOf(workers);
    return pool ? pool->maxThreadCount() : 1;
}

void stopWorkers() {
    Pools& stopped = pools();
    if (stopped.isStopping.exchange(true))
        return;
    // The pictures' and the art's jobs may share their work with the bands, so those stop last.
    for (QThreadPool* background : {&stopped.pictures, &stopped.art}) {
        background->clear();
        background->waitForDone();
    }
    if (QThreadPool* bands = poolOf(Workers::Bands))
        bands->waitForDone();
}

bool workersAreStopping() {
    return pools().isStopping;
}

void markHandedOver([[maybe_unused]] const void* key) {
#if VELQUIST_TSAN
    __tsan_release(const_cast<void*>(key));
#endif
}

void markTakenOver([[maybe_unused]] const void* key) {
#if VELQUIST_TSAN
    __tsan_acquire(const_cast<void*>(key));
#endif
}

} // namespace vq
