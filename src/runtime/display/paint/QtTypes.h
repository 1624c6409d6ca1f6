#pragma once

#include "runtime/display/Geometry.h"

#include <QColor>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <cmath>

// Conversions between the display list's values and Qt's. None of them can overflow, whatever the game computed.

namespace vq {

/// Pixel coordinates stay within this distance of the origin.
inline constexpr double PIXEL_LIMIT = 1 << 24;

/// Like std::clamp, but NaN gives `low`.
inline double limited(double value, double low, double high) {
    return value > low ? std::min(value, high) : low;
}

/// Halves go up on both sides of 0, so that two pieces that meet across the origin still touch.
inline int nearestPixel(double coordinate) {
    const double safe = limited(coordinate, -PIXEL_LIMIT, PIXEL_LIMIT);
    return static_cast<int>(std::floor(safe + 0.5));
}

inline QPoint nearestPixel(Point point) {
    return {nearestPixel(point.x), nearestPixel(point.y)};
}

/// The whole pixels that a length needs, forgiving rounding errors.
inline int pixelsFor(double length) {
    return std::max(1, nearestPixel(std::ceil(length - 0.01)));
}

inline int64_t pixelsIn(const QRect& rect) {
    return int64_t{rect.width()} * rect.height();
}

inline QRect pixelsAround(const Rect& rect) {
    return {QPoint(nearestPixel(std::floor(rect.x)), nearestPixel(std::floor(rect.y))),
            QPoint(nearestPixel(std::ceil(rect.right())) - 1, nearestPixel(std::ceil(rect.bottom())) - 1)};
}

inline QPointF toQt(Point point) {
    return {point.x, point.y};
}

inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline QTransform toQt(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

inline QColor toQt(uint32_t color, double alpha) {
    return QColor(qRed(color), qGreen(color), qBlue(color), nearestPixel(255 * limited(alpha, 0, 1)));
}

inline Rect fromQt(const QRectF& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

inline Matrix fromQt(const QTransform& transform) {
    return {transform.m11(), transform.m12(), transform.m21(), transform.m22(), transform.dx(), transform.dy()};
}

} // namespace vq
