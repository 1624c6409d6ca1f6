#pragma once

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Digest.h"
#include "runtime/display/Filters.h"
#include "runtime/display/Geometry.h"

// The display list's values as parts of a picture's key.

namespace vq {

uint64_t keyOf(const Rect& rect);
uint64_t keyOf(const Matrix& matrix);
uint64_t keyOf(const ColorTransform& color);
uint64_t keyOf(const Filters& filters);

} // namespace vq
