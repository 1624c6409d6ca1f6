#pragma once

#include <optional>

namespace vq {

struct Point {
    double x = 0;
    double y = 0;

    double length() const;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    /// The rectangle with these two opposite corners, in either order.
    static Rect between(Point a, Point b);

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point bottomRight() const { return {right(), bottom()}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }

    /// True when it covers no area.
    bool isEmpty() const { return !(width > 0 && height > 0); }
    /// The left and top edges are inside, the right and bottom edges outside.
    bool contains(Point point) const;
    bool intersects(const Rect& other) const { return !intersected(other).isEmpty(); }
    Rect intersected(const Rect& other) const;
    /// A rectangle of size 0 by 0 adds nothing to a union.
    Rect united(const Rect& other) const;
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    Rect translated(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }
    bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise on screen.
    static Matrix rotation(double degrees);

    /// This map followed by `next`.
    Matrix then(const Matrix& next) const;
    /// Nothing when the map flattens the plane (a scale of 0).
    std::optional<Matrix> inverted() const;
    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect map(const Rect& rect) const;

    /// How much a horizontal and a vertical line grow; never negative.
    double stretchX() const;
    double stretchY() const;
    bool isUpright() const { return b == 0 && c == 0; }
    Matrix withoutTranslation() const { return {a, b, c, d, 0, 0}; }
    bool operator==(const Matrix&) const = default;
};

} // namespace vq
