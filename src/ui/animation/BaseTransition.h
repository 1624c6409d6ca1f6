#pragma once

#include "runtime/base/Timer.h"
#include "runtime/tween/Tween.h"
#include "ui/animation/SnapshotWait.h"
#include "ui/views/BaseView.h"

namespace vq {

/// Animates the swap of two screens. Either may be null, and without both the callback runs at once.
class ITransition {
public:
    virtual void forward(DisplayObject* removed, DisplayObject* revealed, const Task& callback = {}) = 0;
    virtual void backwards(DisplayObject* removed, DisplayObject* revealed, const Task& callback = {}) = 0;
    virtual void dispose() = 0;

protected:
    ~ITransition() = default;
};

/// A view that moves still copies of the two screens, and is empty again when the animation has ended. A screen that
/// comes in as an IRevealable is readied first, and its copy waits a moment for what it still lacks. Within a drawing
/// budget, the screen that leaves stays on show as it is until the pictures of its copy are drawn, a frame's budget at
/// a time, where it has a way to be taken off.
class BaseTransition : public BaseView, public ITransition {
public:
    void setTransparentSnapshot(bool transparent) { m_transparentSnapshot = transparent; }
    /// What takes the screen that leaves off once its copy stands in for it. Without it the copy is taken at once.
    void setTakeOff(const Task& takeOff) { m_takeOff = takeOff; }
    /// Whether the screen that leaves is still to stay on show, which the transition then takes off itself.
    bool keepsRemovedOnShow() const { return m_removedShows; }

    bool isRunning() const { return m_isRunning; }
    /// Jumps to the end of a running animation, callback included.
    void finish();
    /// Drops the copies, without the callback.
    void dispose() override;

protected:
    /// How a copy looks at one end of its animation; it is scaled about its centre.
    struct Look {
        double scale = 1;
        double alpha = 1;
    };
    struct Motion {
        Look from;
        Look to;
        double seconds = 1;
    };
    enum class Above { Revealed, Removed };

    static constexpr Look NEAR_AND_CLEAR{.scale = 1.5, .alpha = 0};
    static constexpr double FAR_SCALE = 0.7;

    BaseTransition();

    /// Null for a view without a size.
    Ref<DisplayObject> snapShot(const DisplayObject* view) const;
    void play(DisplayObject* removed, const Motion& leaving, DisplayObject* revealed, const Motion& arriving,
              Above above, const Task& callback);
    void zoomBackwards(DisplayObject* removed, DisplayObject* revealed, double revealSeconds, const Task& callback);

private:
    struct Moves {
        Weak<DisplayObject> removed;
        Weak<DisplayObject> revealed;
        Motion leaving;
        Motion arriving;
        Above above = Above::Revealed;
        Ref<DisplayObject> removedCopy;
    };

    void copyRemoved();
    void checkRevealed();
    void startMoving();
    void animate(const Ref<DisplayObject>& copy, const Motion& motion, const Task& then);

    Moves m_moves;
    Timer m_readyCheck;
    SnapshotWait m_removedWait;
    SnapshotWait m_drawingWait;
    Task m_takeOff;
    Task m_callback;
    bool m_isRunning = false;
    bool m_removedShows = false;
    bool m_transparentSnapshot = true;
};

} // namespace vq
