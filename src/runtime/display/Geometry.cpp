/*
 * Does the plane geometry behind placing, measuring and hit testing views. Rectangles are combined
 * through Rect::between(), and matrices are chained with then(), undone with inverted() and
 * applied with map().
 */
#include "runtime/display/Geometry.h"

#include "runtime/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace vq {

double Point::length() const {
    return std::hypot(x, y);
}

Rect Rect::between(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Rect::contains(Point point) const {
    // Of two rectangles that share an edge, only one contains a point on it.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::intersected(const Rect& other) const {
    const Point from{std::max(x, other.x), std::max(y, other.y)};
    const Point to{std::min(right(), other.right()), std::min(bottom(), other.bottom())};
    // The test must come first, as between() accepts corners in either order: spans 0..10 and
    // 15..20 would otherwise yield the gap 10..15.
    return from.x < to.x && from.y < to.y ? between(from, to) : Rect{};
}

Rect Rect::united(const Rect& other) const {
    // Without this an empty rectangle at 0, 0 would stretch the union to the origin. A line, 0 in
    // one direction only, still counts.
    if (other.size() == Size{})
        return *this;
    if (size() == Size{})
        return other;
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Matrix Matrix::rotation(double degrees) {
    const double radians = std::fmod(degrees, 360) * PI / 180;
    double sine = std::sin(radians);
    double cosine = std::cos(radians);
    // Quarter turns are exact, so that they measure in whole numbers and count as upright.
    if (std::fmod(degrees, 90) == 0) {
        sine = std::round(sine);
        cosine = std::round(cosine);
    }
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::then(const Matrix& next) const {
    // Order matters: a shift by 10 followed by a scale of 2 shifts by 20, the reverse by 10.
    const Point origin = next.map(Point{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // This also turns away NaN, infinity and determinants too tiny to divide by.
    if (!std::isnormal(determinant))
        return std::nullopt;
    Matrix inverse{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    const Point origin = inverse.map(Point{-tx, -ty});
    inverse.tx = origin.x;
    inverse.ty = origin.y;
    return inverse;
}

Rect Matrix::map(const Rect& rect) const {
    const Point corner = map(rect.topLeft());
    // The two edges are mapped as vectors, and their negative parts move the corner. A quarter
    // turn of 100 by 20 at the origin gives x = -20, width 20 and height 100.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

double Matrix::stretchX() const {
    return b == 0 ? std::abs(a) : std::hypot(a, b);
}

double Matrix::stretchY() const {
    return c == 0 ? std::abs(d) : std::hypot(c, d);
}

} // namespace vq
