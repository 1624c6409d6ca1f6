#pragma once

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Filters.h"

#include <QImage>

// `scale` is the number of pixels to one unit of a filter's lengths.

namespace vq {

/// The transparent border that applyFilters() needs around the picture.
QMargins filterMargins(const Filters& filters, double scale);
/// How many rows above and below a pixel have a say in it.
int filterReachInRows(const Filters& filters, double scale);
void applyFilters(QImage& image, const Filters& filters, double scale);

/// Whether the filters are one glow or shadow that lies wholly behind the picture.
bool isBackdrop(const Filters& filters);
/// Replaces the picture with that glow or shadow alone.
void makeBackdrop(QImage& image, const Filters& filters, double scale);

/// A copy with the colours changed, not the alpha.
QImage colorTransformed(const QImage& image, const ColorTransform& color);

} // namespace vq
