#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

/// A filled rectangle whose origin is its top left corner.
inline Ref<Sprite> makeBox(const Rect& place, uint32_t color = 0xFFFFFF, double alpha = 1) {
    const auto box = make<Sprite>();
    box->graphics().beginFill(color, alpha).drawRect(0, 0, place.width, place.height);
    box->setPosition(place.topLeft());
    return box;
}

} // namespace vq
