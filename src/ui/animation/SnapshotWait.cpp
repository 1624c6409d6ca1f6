/*
 * Counts frames on a timer while a view's copy is drawn in portions, and tells when to take it.
 */
#include "ui/animation/SnapshotWait.h"

#include "runtime/display/BitmapData.h"

namespace vq {

SnapshotWait::SnapshotWait(Milliseconds longest, const Task& take)
    : m_timer(PAINT_FRAME, take, static_cast<int>(longest / PAINT_FRAME)) {}

bool SnapshotWait::isDue(const DisplayObject& view, double width, double height) {
    // A longest wait below one frame gives 0 repeats, so the copy is due at once.
    const bool hasWaitLeft = m_timer.currentCount() < m_timer.repeatCount();
    if (hasWaitLeft && !BitmapData::prepareSnapshot(view, width, height)) {
        m_timer.start();
        return false;
    }
    // The next copy gets a full wait again.
    m_timer.reset();
    return true;
}

void SnapshotWait::cancel() {
    m_timer.reset();
}

} // namespace vq
