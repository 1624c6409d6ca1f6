#pragma once

#include "runtime/display/paint/PictureCache.h"
#include "runtime/display/paint/QtTypes.h"

#include <QPainter>
#include <functional>

// Rasterising for a shape: a view's scale and rotation on screen, as a matrix without translation.

namespace vq {

/// How far a picture may be shrunk while it moves.
inline constexpr double MOST_SHRINKING = 0.45;

/// Rounded a little, so that arithmetic noise does not make a new picture.
Matrix shapeOf(const Matrix& toPixels);

/// The shape to draw from while a view's own keeps changing: `last` as long as it is near enough, else an upright one
/// at the next power of two.
Matrix standInShape(const Matrix& wanted, const Matrix& last, const Rect& bounds);

/// An upright rectangle on whole pixels; rectangles that touched still touch or overlap.
QRect snappedPixels(const Rect& rect);

/// Where a picture lies about its origin, and how to draw into it.
struct LeafCanvas {
    /// A very large picture is cut to `visible`, which is measured from the origin too.
    LeafCanvas(const Rect& bounds, const Matrix& shape, bool snapsToPixels, const QRect& visible);

    QRect area;
    Matrix toArea;

    /// The kept picture of what `paint` draws with a QPainter.
    template <class Paint>
    SharedPicture picture(uint64_t contentKey, const Paint& paint) const {
        return pictureCache().get(keyFor(contentKey), PictureCache::Life::Lasting, [&] { return draw(paint); });
    }

    uint64_t keyFor(uint64_t contentKey) const;
    KeptPicture draw(const std::function<void(QPainter&)>& paint) const;
};

} // namespace vq
