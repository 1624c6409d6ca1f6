#pragma once

#include "ui/containers/ControllerContainer.h"

namespace vq {

/// A navigation stack: a push zooms forward and a pop zooms back. Its screens take no input meanwhile.
class ControllerContainerStack : public ControllerContainer {
public:
    ControllerContainerStack(double width, double height);

    /// Throws for null, for a screen that is on the stack, and while busy, which includes the callback.
    void addController(Ref<DisplayObject> controller, Animate animate = Animate::Yes,
                       const Task& callback = {}) override;
    /// The screen leaves with everything above it. The first screen never leaves.
    void removeController(DisplayObject* controller, Animate animate = Animate::Yes,
                          const Task& callback = {}) override;
    /// Pops to the first screen.
    void clear(Animate animate = Animate::Yes, const Task& callback = {}) override;
    /// Does nothing while busy. Returns the number of screens left above the first.
    int popToPreviousControllerOnStack(Animate animate = Animate::Yes, const Task& callback = {},
                                       const Task& startAnimationCB = {});
    /// Pops to that screen if it is a BaseController.
    void activateControllerByIndex(int index, Animate animate = Animate::Yes, const Task& callback = {});
    /// Resumes or resigns the current screen.
    void activateStack(bool active);

    /// Bottom first.
    std::vector<Ref<DisplayObject>> controllersAll() const { return m_stack; }
    int numOfControllers() const override { return static_cast<int>(m_stack.size()); }

    /// Also retires the screens that are covered.
    void retire() override;

private:
    int indexOf(const DisplayObject* controller) const;
    bool isControllerAt(int index) const;
    void popTo(Ref<DisplayObject> target, Animate animate, const Task& callback);
    void moveToTop(Direction direction, Animate animate, const Task& callback);
    void finishMove(const Task& callback);

    std::vector<Ref<DisplayObject>> m_stack;
    int m_movesStarted = 0;
};

} // namespace vq
