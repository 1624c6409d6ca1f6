#pragma once

#include "runtime/display/Geometry.h"

class QImage;

namespace vq {

/// Fills a blank, premultiplied `target` with smoothly sampled pixels of `source`; `toSource` leads from the one's
/// pixels to the other's. Qt shares this work out to its threads in slivers, which costs more than the work itself.
void sampleAffine(QImage& target, const QImage& source, const Matrix& toSource);

} // namespace vq
