#pragma once

#include "runtime/display/paint/DrawList.h"

#include <QTransform>

// Pictures made from other pictures. Each is kept, so asking again costs a look-up.

namespace vq {

class PictureBatch;

/// The items as one picture, with the filters applied at `filterScale` pixels to a unit.
/// Null when the batch has taken the work on.
SharedPicture flattened(const DrawList& items, const Filters& filters = {}, double filterScale = 1,
                        PictureBatch* batch = nullptr);

/// The items' glow or shadow alone (see isBackdrop()). It stays the same while things change on an opaque ground.
SharedPicture backdropOf(const DrawList& items, const Filters& filters, double filterScale);

SharedPicture recolored(const SharedPicture& picture, const ColorTransform& color);

/// The picture drawn through a transform (which may be a perspective), as far as it falls within `clip`. A frame is
/// only ever repainted from such a finished picture, so that no pixel depends on the area repainted.
SharedPicture warped(const SharedPicture& picture, const QTransform& transform, const QRect& clip);

/// A rectangle of one colour, given as 0xAARRGGBB. It cannot be warped or recoloured.
SharedPicture flatRectangle(QRgb color, const QRect& area);

/// A bitmap just as it is.
SharedPicture ownPixelsOf(const BitmapData& data);

} // namespace vq
