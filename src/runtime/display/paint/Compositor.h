#pragma once

#include "runtime/display/paint/DrawList.h"

#include <span>

namespace vq {

/// Paints what lies within `part` of the items onto `target`, whose top left pixel is at `origin`. A pixel comes out
/// the same whichever part it is painted with.
void composite(QImage& target, QPoint origin, std::span<const DrawItem> items, const QRect& part);

} // namespace vq
