/*
 * Hands the container down from controller to controller, at once to the children present and on
 * arrival to those appended later.
 */
#include "ui/views/BaseController.h"

namespace vq {

BaseController::BaseController(double width, double height) : BaseView(width, height) {}

void BaseController::setRootContainer(IControllerContainer* container) {
    m_rootContainer = container;
    for (const Ref<DisplayObject>& child : children())
        callViewMethod(child, &BaseController::setRootContainer, container);
}

void BaseController::appendChild(Ref<DisplayObject> child) {
    // Has to come before the append, which moves the child away.
    callViewMethod(child, &BaseController::setRootContainer, rootContainer());
    BaseView::appendChild(std::move(child));
}

} // namespace vq
