#pragma once

#include "runtime/display/DisplayObject.h"

namespace vq {

/// Darkens a button's art, to serve as the down state of a button that has no picture for it. Returns the art.
inline Ref<DisplayObject> pressedLook(Ref<DisplayObject> art) {
    art->setColorTransform({.redMultiplier = 0.68, .greenMultiplier = 0.68, .blueMultiplier = 0.74});
    return art;
}

} // namespace vq
