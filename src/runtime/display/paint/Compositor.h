#pragma once

#include "runtime/display/paint/DrawList.h"

#include <QRegion>

namespace vq {

/// Paints what lies within `parts` of the items onto `target`, whose top left pixel is at `origin`, over the ground
/// colour if there is one. A pixel comes out the same whichever part it is painted with.
void composite(QImage& target, QPoint origin, const DrawList& items, const QRegion& parts,
               std::optional<QRgb> ground = {});

} // namespace vq
