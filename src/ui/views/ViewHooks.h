#pragma once

#include "runtime/display/DisplayObject.h"

namespace vq {

// What a view may offer to the containers, the popup layer, the rows and the animations. A BaseController already is
// an IResumable and an IDestroyable, and a PopupBase an IAnimationFollower and an IFreezable too.

/// Both calls can come several times in a row.
class IResumable {
public:
    /// The view has become the active screen.
    virtual void resume() = 0;
    /// The view has been covered, or is about to be taken away.
    virtual void resign() = 0;

protected:
    ~IResumable() = default;
};

class IDestroyable {
public:
    /// The view has been taken away for good.
    virtual void destroy() = 0;

protected:
    ~IDestroyable() = default;
};

class IAnimationFollower {
public:
    /// Told each of the ANIMATE_… steps of AnimationManager.
    virtual void animationStep(int step) = 0;

protected:
    ~IAnimationFollower() = default;
};

class IFreezable {
public:
    /// While frozen, the view shows a still copy of itself in place of its live content.
    virtual void freezeForAnimation(bool frozen) = 0;

protected:
    ~IFreezable() = default;
};

/// A screen that a transition brings in from off the screen. The transition takes its still copy once the screen is
/// ready, or after a short wait at most, so that the copy shows what the screen will show on arrival.
class IRevealable {
public:
    /// Comes before the copy, while the screen is still resigned: it shows what is true now, and starts fetching what
    /// it still lacks.
    virtual void prepareToReveal() = 0;
    /// Whether nothing that it shows is still on its way.
    virtual bool isReadyToReveal() const = 0;

protected:
    ~IRevealable() = default;
};

class IEnableable {
public:
    virtual void setEnabled(bool enabled) = 0;

protected:
    ~IEnableable() = default;
};

class ISelectable {
public:
    virtual void setSelected(bool selected) = 0;

protected:
    ~ISelectable() = default;
};

/// Calls a hook if there is a view and it offers the hook: `callViewMethod(screen, &IResumable::resume)`.
template <class Hook, class... Parameters, class... Arguments>
void callViewMethod(DisplayObject* view, void (Hook::*method)(Parameters...), Arguments... arguments) {
    if (auto* hook = dynamic_cast<Hook*>(view); hook && !view->isRetired())
        (hook->*method)(arguments...);
}

} // namespace vq
