/*
 * Keeps one current screen as a child and changes it through a single transition object that is
 * reused for each move. A subclass starts the transition, lets the leaving screen be taken off,
 * and calls makeCurrent() once the move ends. Until then the current screen is still the one being
 * left.
 */
#include "ui/containers/ControllerContainer.h"

#include "ui/animation/BaseTransition.h"
#include "ui/views/BaseController.h"

namespace vq {

ControllerContainer::ControllerContainer(double width, double height, std::string_view transitionKind,
                                         std::string_view state)
    : BaseView(width, height), m_transition(TransitionFactory::createTransition(transitionKind)), m_state(state) {
    m_transition->setTakeOff({this, &ControllerContainer::takeCurrentOff});
}

void ControllerContainer::setState(std::string_view state) {
    m_state = state;
    dispatchEvent(Event(Event::CHANGE));
}

void ControllerContainer::setTakesInput(bool takesInput) {
    // The container itself is no pointer target after this; the flag decides only for its
    // children.
    setMouseEnabled(false);
    setMouseChildren(takesInput);
}

void ControllerContainer::adopt(DisplayObject* controller) {
    callViewMethod(controller, &BaseController::setRootContainer, this);
}

void ControllerContainer::startTransition(Direction direction, DisplayObject* target, const Task& finished) {
    addChild(m_transition);
    if (direction == Direction::Forward)
        m_transition->forward(m_currentController, target, finished);
    else
        m_transition->backwards(m_currentController, target, finished);
}

void ControllerContainer::finishRunningTransition() {
    // Whoever hears of the end of one transition may start the next.
    while (m_transition->isRunning())
        m_transition->finish();
}

void ControllerContainer::takeLeavingOff() {
    if (!m_transition->keepsRemovedOnShow())
        takeCurrentOff();
}

void ControllerContainer::takeCurrentOff() {
    // One move can come here twice, first for the transition and then from makeCurrent(), so the
    // parent is checked. The reference is kept, and currentController() goes on naming the screen.
    if (m_currentController && m_currentController->parent() == this)
        removeChild(m_currentController);
}

void ControllerContainer::makeCurrent(Ref<DisplayObject> controller) {
    // For the screen that is already current, this takes it off, puts it back above the other
    // children and resumes it again.
    takeCurrentOff();
    m_currentController = controller;
    if (!controller)
        return;
    addChild(controller);
    callViewMethod(controller, &IResumable::resume);
}

} // namespace vq
