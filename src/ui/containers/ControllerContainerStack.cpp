/*
 * Holds the screens in a vector that changes before the display does: a push or pop edits m_stack,
 * moveToTop() heads for its last entry, and finishMove() makes that entry current. Along the way
 * the code calls screens, listeners and callbacks, which may start a move themselves. Each move
 * therefore remembers its number from m_movesStarted, and one that finds a higher number stops and
 * leaves the rest to the newer move.
 */
#include "ui/containers/ControllerContainerStack.h"

#include "runtime/base/Error.h"
#include "ui/animation/BaseTransition.h"
#include "ui/views/BaseController.h"

#include <algorithm>

namespace vq {

ControllerContainerStack::ControllerContainerStack(double width, double height)
    : ControllerContainer(width, height, TransitionFactory::TRANSITION_TYPE_ZOOM_IN, STATE_READY) {}

void ControllerContainerStack::addController(Ref<DisplayObject> controller, Animate animate, const Task& callback) {
    // Checked before anything changes, so a throw leaves the stack as it was.
    if (!controller || isBusy() || indexOf(controller) >= 0)
        throw Error("Item already in stack");
    m_stack.push_back(controller);
    setTakesInput(false);
    // If this move is number 4 and a listener or resign() starts a pop, the counter reads 5 below,
    // and this push no longer starts its transition.
    const int move = ++m_movesStarted;
    setState(STATE_BUSY);
    callViewMethod(currentController(), &IResumable::resign);
    if (move == m_movesStarted)
        moveToTop(Direction::Forward, animate, callback);
}

void ControllerContainerStack::removeController(DisplayObject* controller, Animate animate, const Task& callback) {
    if (indexOf(controller) < 0)
        return;
    finishRunningTransition();
    // Looked up again, since ending a transition runs callbacks that may have popped the screen;
    // at -1 nothing is left to do.
    const int index = indexOf(controller);
    if (index > 0)
        popTo(m_stack[index - 1], animate, callback);
    else if (index == 0)
        clear(animate, callback);
}

void ControllerContainerStack::clear(Animate animate, const Task& callback) {
    finishRunningTransition();
    // With one screen or none there is no move to make, so the callback runs at once and the state
    // stays.
    if (m_stack.size() > 1)
        popTo(m_stack.front(), animate, callback);
    else
        callback();
}

int ControllerContainerStack::popToPreviousControllerOnStack(Animate animate, const Task& callback,
                                                             const Task& startAnimationCB) {
    // With three screens this is 1, and the pop leaves two, so 1 is returned. The vector is cut as
    // the pop starts, so the result does not wait for the animation. With one screen it is -1,
    // which isControllerAt() turns down.
    const int previous = numOfControllers() - 2;
    if (!isBusy() && isControllerAt(previous)) {
        popTo(m_stack[previous], animate, callback);
        startAnimationCB();
    }
    return numOfControllers() - 1;
}

void ControllerContainerStack::activateControllerByIndex(int index, Animate animate, const Task& callback) {
    if (!isControllerAt(index))
        return;
    // Held as a screen, not an index, because finishing a transition may change the stack. If the
    // screen has left by then, popTo() throws.
    const Ref<DisplayObject> target = m_stack[index];
    finishRunningTransition();
    popTo(target, animate, callback);
}

void ControllerContainerStack::activateStack(bool active) {
    if (!active)
        callViewMethod(currentController(), &IResumable::resign);
    else if (!transition().isRunning()) // The screen being left stays resigned; the next is resumed on arrival.
        callViewMethod(currentController(), &IResumable::resume);
}

void ControllerContainerStack::retire() {
    // The loop runs over a copy, so a screen that changes the stack while retiring does not upset
    // it.
    for (const Ref<DisplayObject>& screen : controllersAll())
        screen->retire();
    // During a pop the screen being left is out of the vector but still current, so the loop
    // misses it.
    if (currentController())
        currentController()->retire();
    ControllerContainer::retire();
}

int ControllerContainerStack::indexOf(const DisplayObject* controller) const {
    const auto found = std::ranges::find(m_stack, controller, &Ref<DisplayObject>::get);
    return found == m_stack.end() ? -1 : static_cast<int>(found - m_stack.begin());
}

bool ControllerContainerStack::isControllerAt(int index) const {
    // The range comes first, as the vector's index operator does not check it.
    return index >= 0 && index < numOfControllers() && m_stack[index].as<BaseController>();
}

void ControllerContainerStack::popTo(Ref<DisplayObject> target, Animate animate, const Task& callback) {
    const int index = indexOf(target);
    if (index < 0)
        throw Error("Item doesn't exists in stack");
    // Popping to index 1 of four screens keeps two. The screen on show may be among those dropped;
    // the base class's reference keeps it alive for the transition.
    m_stack.resize(index + 1);
    setTakesInput(false);
    const int move = ++m_movesStarted;
    callViewMethod(currentController(), &IResumable::resign);
    setState(STATE_BUSY);
    if (move == m_movesStarted)
        moveToTop(Direction::Backwards, animate, callback);
}

void ControllerContainerStack::moveToTop(Direction direction, Animate animate, const Task& callback) {
    if (animate == Animate::No)
        return finishMove(callback);
    const int move = m_movesStarted;
    startTransition(direction, m_stack.back(), {this, [this, callback] { finishMove(callback); }});
    // The transition may have ended or given way to a newer move inside the call above. The
    // current screen could then be the one that arrived, which must not be taken off.
    if (move == m_movesStarted && transition().isRunning())
        takeLeavingOff();
}

void ControllerContainerStack::finishMove(const Task& callback) {
    const int move = m_movesStarted;
    transition().removeFromParent();
    // The container is set before makeCurrent(), so the screen has it by the time resume() is
    // called.
    adopt(m_stack.back());
    makeCurrent(m_stack.back());
    // The state is still busy here, so a push from the callback throws, while a pop is accepted.
    callback();
    // The screen or the callback may have started a pop, which then decides the state.
    if (move != m_movesStarted)
        return;
    setTakesInput(true);
    setState(STATE_READY);
}

} // namespace vq
