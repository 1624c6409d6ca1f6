#pragma once

#include "runtime/display/DisplayObject.h"

namespace vq {

enum class Animate { No, Yes };

/// Shows screens, one at a time. A screen is any view; containers never destroy one.
class IControllerContainer {
public:
    virtual void addController(Ref<DisplayObject> controller, Animate animate = Animate::Yes,
                               const Task& callback = {}) = 0;
    virtual void removeController(DisplayObject* controller, Animate animate = Animate::Yes,
                                  const Task& callback = {}) = 0;
    virtual void clear(Animate animate = Animate::Yes, const Task& callback = {}) = 0;
    virtual int numOfControllers() const = 0;
    /// During a transition, the screen that is being left.
    virtual DisplayObject* currentController() const = 0;

protected:
    ~IControllerContainer() = default;
};

} // namespace vq
