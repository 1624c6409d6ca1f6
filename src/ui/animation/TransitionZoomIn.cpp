/*
 * Gives the base class the end points of the zoom: the old screen fades out on its way to
 * FAR_SCALE, while the new one goes from NEAR_AND_CLEAR to the default motion values.
 */
#include "ui/animation/TransitionZoomIn.h"

namespace vq {

void TransitionZoomIn::forward(DisplayObject* removed, DisplayObject* revealed, const Task& callback) {
    const Motion leaving{.from = {}, .to = {.scale = FAR_SCALE, .alpha = 0}};
    play(removed, leaving, revealed, {.from = NEAR_AND_CLEAR, .to = {}}, Above::Revealed, callback);
}

void TransitionZoomIn::backwards(DisplayObject* removed, DisplayObject* revealed, const Task& callback) {
    zoomBackwards(removed, revealed, 1, callback);
}

} // namespace vq
