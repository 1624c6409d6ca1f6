/*
 * Places overlays in an area 500 high and paints a cover beneath them. The cover is a child from
 * construction on, so screens are added above it, and only its background changes afterwards.
 * Showing an overlay sets its position and the cover before the base class starts the move;
 * removing one clears the cover first as well.
 */
#include "ui/containers/ControllerContainerSingleWithCover.h"

#include "runtime/base/Error.h"
#include "runtime/display/Stage.h"
#include "ui/views/DesignSize.h"

#include <algorithm>

namespace vq {

namespace {

constexpr double HEIGHT = 500;
constexpr double HIGHEST_OVERLAY_Y = 30;
constexpr double COVER_ALPHA = 0.7;

} // namespace

ControllerContainerSingleWithCover::ControllerContainerSingleWithCover(std::string_view transitionKind)
    : ControllerContainerSingle(DESIGN_WIDTH, HEIGHT, transitionKind), m_cover(addChild(make<BaseView>())) {
    addEventListener(Event::ADDED_TO_STAGE, {this, &ControllerContainerSingleWithCover::fitCoverToStage});
}

void ControllerContainerSingleWithCover::fitCoverToStage() {
    // Runs once: the cover keeps the stage size found on the first adding.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &ControllerContainerSingleWithCover::fitCoverToStage});
    m_cover->setSize(stage()->stageWidth(), stage()->stageHeight());
}

void ControllerContainerSingleWithCover::addOverlay(Ref<DisplayObject> controller, Animate animate,
                                                    const Task& callback, OverlayOptions options) {
    finishRunningTransition();
    // Showing the current overlay again is ignored, with its callback, where the base class would
    // throw.
    if (controller == currentController())
        return;
    // An overlay 400 high goes to y 50; one 480 high would come to 10 and is held at 30.
    if (options.centered)
        controller->setPosition((width() - controller->width()) / 2,
                                std::max((HEIGHT - controller->height()) / 2, HIGHEST_OVERLAY_Y));
    if (options.withCover)
        m_cover->setBackgroundColor(0, COVER_ALPHA);
    // Qualified because this class's own addController() throws.
    ControllerContainerSingle::addController(controller, animate, callback);
}

void ControllerContainerSingleWithCover::removeOverlay(DisplayObject* controller, Animate animate,
                                                       const Task& callback) {
    removeController(controller, animate, callback);
}

void ControllerContainerSingleWithCover::addController(Ref<DisplayObject>, Animate, const Task&) {
    throw Error("Not allowed");
}

void ControllerContainerSingleWithCover::removeController(DisplayObject* controller, Animate animate,
                                                          const Task& callback) {
    finishRunningTransition();
    if (controller != currentController())
        return;
    // The base class's clear() arrives through this override too, so it also takes the cover away.
    m_cover->setBackgroundColor(NOT_A_NUMBER);
    ControllerContainerSingle::removeController(controller, animate, callback);
}

} // namespace vq
