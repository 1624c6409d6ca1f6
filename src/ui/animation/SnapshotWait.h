#pragma once

#include "runtime/base/Timer.h"

namespace vq {

class DisplayObject;

/// The wait for a copy of a view that an animation moves or a strip scrolls, so that taking the copy costs little: each
/// frame of the wait draws what the copy still needs within the frame's drawing budget (BitmapData::prepareSnapshot),
/// while the view goes on showing as it is.
class SnapshotWait {
public:
    /// `take` is called at each frame of a wait, and should ask `isDue` again.
    SnapshotWait(Milliseconds longest, const Task& take);

    /// Whether to take the copy now. If not, the wait goes on, and `take` is called at the next frame. Once the wait
    /// has lasted its longest, the copy is due whatever it still has to draw.
    bool isDue(const DisplayObject& view, double width, double height);
    /// Ends a wait under way; the next `isDue` begins a new one.
    void cancel();

private:
    Timer m_timer;
};

} // namespace vq
