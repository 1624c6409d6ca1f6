#pragma once

#include "ui/animation/TransitionFactory.h"
#include "ui/containers/IControllerContainer.h"
#include "ui/views/BaseView.h"

namespace vq {

/// What the screen containers share: the screen on show, the transition, and a state whose every change fires
/// Event::CHANGE. An operation that is allowed during a transition finishes that transition first.
class ControllerContainer : public BaseView, public IControllerContainer {
public:
    static constexpr const char* STATE_BUSY = "busy";
    static constexpr const char* STATE_READY = "ready";

    const std::string& state() const { return m_state; }
    bool isBusy() const { return m_state == STATE_BUSY; }
    DisplayObject* currentController() const override { return m_currentController; }
    /// Ends a running transition at once, as if its time had passed.
    void finishRunningTransition();

protected:
    enum class Direction { Forward, Backwards };

    ControllerContainer(double width, double height, std::string_view transitionKind, std::string_view state);

    void setState(std::string_view state);
    void setTakesInput(bool takesInput);
    void adopt(DisplayObject* controller);
    /// Puts the transition on top and starts it from the current screen, which the caller then takes off with
    /// takeLeavingOff().
    void startTransition(Direction direction, DisplayObject* target, const Task& finished);
    /// Takes the screen that a transition has just begun to leave off, unless the transition keeps it on show until
    /// its copy is drawn, and takes it off itself then.
    void takeLeavingOff();
    void takeCurrentOff();
    /// Swaps the screen on show, and resumes the new one.
    void makeCurrent(Ref<DisplayObject> controller);
    BaseTransition& transition() const { return *m_transition; }

private:
    Ref<DisplayObject> m_currentController;
    Ref<BaseTransition> m_transition;
    std::string m_state;
};

} // namespace vq
