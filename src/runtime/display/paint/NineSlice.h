#pragma once

#include "runtime/display/DisplayObject.h"

namespace vq {

/// Fills `target` with the source's local bounds, stretching only the centre `grid`. Corners that do not fit shrink.
void paintNineSlice(QPainter& painter, const DisplayObject& source, const Rect& grid, const Rect& target);

} // namespace vq
