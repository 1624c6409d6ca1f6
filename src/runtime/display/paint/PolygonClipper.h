#pragma once

#include <QPainterPath>
#include <QTransform>

#include <optional>
#include <utility>
#include <vector>

namespace vq {

/// Cuts a path, where it lies in pixels, to a strip between two rows or two columns of pixels. Qt's antialiased fill
/// walks every edge of a path, however few of them cross the pixels that it fills, so a large or detailed path costs a
/// band, or a column, nearly as much as the whole picture; its strip holds only the edges that the strip sees. What
/// lies beyond a cut is laid flat on it, which keeps the winding of every point in the strip, so its pixels fill as by
/// the whole path, but where a curve across a cut goes as lines, as fine as Qt draws curves. Any thread may use one.
class PolygonClipper {
public:
    /// Each outline of the path is closed, as a fill closes it.
    PolygonClipper(const QPainterPath& path, const QTransform& toPixels);

    /// What lies between the two rows, counted down from the top.
    QPainterPath rows(double top, double bottom) const;
    /// What lies between the two columns, counted from the left.
    QPainterPath columns(double left, double right) const;

private:
    /// A piece of an outline: a line, or a curve with its two control points.
    struct Segment {
        QPointF from;
        QPointF to;
        std::optional<std::pair<QPointF, QPointF>> controls;
    };
    using Outline = std::vector<Segment>;
    struct Side;

    QPainterPath strip(const Side& from, const Side& to) const;
    static Outline cutAlong(const Outline& outline, const Side& side);

    std::vector<Outline> m_outlines;
    std::vector<QRectF> m_reaches;
    Qt::FillRule m_fillRule;
};

} // namespace vq
