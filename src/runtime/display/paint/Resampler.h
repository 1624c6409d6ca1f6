#pragma once

#include "runtime/display/Geometry.h"

#include <QImage>

// Bilinear copies of an image; `toSource` leads from the copy's pixels to the source's. Qt can do this too, but it
// spreads even a spark over its thread pool, which takes several times as long.

namespace vq {

/// For an upright matrix. The source's outermost pixels go on beyond its edges, so the copy is filled completely.
QImage stretchedImage(const QImage& source, QSize size, const Matrix& toSource);

/// For any matrix. It is transparent beyond the source's edges, which smooths them.
QImage rotatedImage(const QImage& source, QSize size, const Matrix& toSource);

} // namespace vq
