/*
 * Pairs each semaphore call with its mark for ThreadSanitizer.
 */
#include "runtime/base/Semaphore.h"

#include "runtime/base/Threads.h"

namespace vq {

void Semaphore::release(int count) {
    // Marked first, since a waiting thread may go on as soon as the semaphore is released.
    markHandedOver(this);
    m_semaphore.release(count);
}

void Semaphore::acquire(int count) {
    m_semaphore.acquire(count);
    markTakenOver(this);
}

bool Semaphore::tryAcquire() {
    if (!m_semaphore.tryAcquire())
        return false;
    markTakenOver(this);
    return true;
}

} // namespace vq
