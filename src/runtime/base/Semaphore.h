#pragma once

#include <QSemaphore>

namespace vq {

/// Qt's semaphore, as the one way a worker's result comes back (see Threads.h). A release hands over what the
/// releasing thread wrote, and an acquire takes it over, also in ThreadSanitizer's eyes, which cannot see into Qt.
/// Internal to the runtime.
class Semaphore {
public:
    Semaphore() = default;
    Semaphore(const Semaphore&) = delete;

    void release(int count = 1);
    void acquire(int count = 1);
    bool tryAcquire();

private:
    QSemaphore m_semaphore;
};

} // namespace vq
