#pragma once

#include "ui/containers/ControllerContainer.h"

namespace vq {

/// Holds at most one screen; a new one replaces it. The state is empty before the first operation.
class ControllerContainerSingle : public ControllerContainer {
public:
    ControllerContainerSingle(double width, double height,
                              std::string_view transitionKind = TransitionFactory::TRANSITION_TYPE_ZOOM_IN);

    /// Throws for null and for the current screen.
    void addController(Ref<DisplayObject> controller, Animate animate = Animate::Yes,
                       const Task& callback = {}) override;
    void removeController(DisplayObject* controller, Animate animate = Animate::Yes,
                          const Task& callback = {}) override;
    void clear(Animate animate = Animate::Yes, const Task& callback = {}) override;
    int numOfControllers() const override { return currentController() ? 1 : 0; }

private:
    void moveTo(Ref<DisplayObject> target, Animate animate, const Task& callback);
    void finishMove(Ref<DisplayObject> target, const Task& callback);
};

} // namespace vq
