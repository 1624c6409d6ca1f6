/*
 * Replaces or removes the one screen through moveTo(), where a null target means removal. Without
 * animation the move finishes at once; otherwise the state is busy until the transition's end
 * calls finishMove(), which makes the target current.
 */
#include "ui/containers/ControllerContainerSingle.h"

#include "runtime/base/Error.h"
#include "ui/animation/BaseTransition.h"
#include "ui/views/ViewHooks.h"

namespace vq {

ControllerContainerSingle::ControllerContainerSingle(double width, double height, std::string_view transitionKind)
    : ControllerContainer(width, height, transitionKind, "") {}

void ControllerContainerSingle::addController(Ref<DisplayObject> controller, Animate animate, const Task& callback) {
    // Comes first because ending a transition can change the current screen, which the check below
    // compares with.
    finishRunningTransition();
    if (!controller || controller == currentController())
        throw Error("Item already in stack");
    setMouseEnabled(true);
    makeCurrent(currentController());
    adopt(controller);
    moveTo(controller, animate, callback);
}

void ControllerContainerSingle::removeController(DisplayObject* controller, Animate animate, const Task& callback) {
    finishRunningTransition();
    if (!controller || controller != currentController())
        return;
    setTakesInput(false);
    moveTo(nullptr, animate, callback);
}

void ControllerContainerSingle::clear(Animate animate, const Task& callback) {
    // Must run before currentController() is read below, or the screen passed on could be one that
    // has just been replaced.
    finishRunningTransition();
    removeController(currentController(), animate, callback);
}

void ControllerContainerSingle::moveTo(Ref<DisplayObject> target, Animate animate, const Task& callback) {
    if (animate == Animate::No)
        return finishMove(target, callback);
    // Held in a local, since resign() may lead to another screen becoming current.
    const Ref<DisplayObject> leaving = currentController();
    setState(STATE_BUSY);
    startTransition(target ? Direction::Forward : Direction::Backwards, target,
                    {this, [this, target, callback] { finishMove(target, callback); }});
    callViewMethod(leaving, &IResumable::resign);
    // If resign() ended the move, the current screen is already the new one and has to stay on.
    if (leaving == currentController())
        takeLeavingOff();
}

void ControllerContainerSingle::finishMove(Ref<DisplayObject> target, const Task& callback) {
    setTakesInput(true);
    makeCurrent(std::move(target));
    // Set before the callback, so that a callback which starts an animated move does not have its
    // busy state overwritten.
    setState(STATE_READY);
    callback();
}

} // namespace vq
