/*
 * Turns a path into closed outlines of lines and curves in pixels, and cuts them to strips on
 * request. Each strip is bounded by two sides, one that keeps what comes after it and one that
 * keeps what comes before. The box around an outline decides whether it is skipped, taken whole or
 * cut by one side and then the other. The outlines do not change after construction, so strips can
 * be cut in any order.
 */
#include "runtime/display/paint/PolygonClipper.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace vq {

/// Which side of a line of pixels, across or down, to keep.
struct PolygonClipper::Side {
    bool isColumn;
    double at;
    bool keepsAfter;

    double along(QPointF point) const { return isColumn ? point.x() : point.y(); }
    // Points exactly on the line count as kept, whichever side is kept.
    bool keeps(QPointF point) const { return keepsAfter ? along(point) >= at : along(point) <= at; }
    bool isOn(const Segment& segment) const {
        // Exact comparison works here because flat() and crossing() write `at` itself into the
        // point.
        return !segment.controls && along(segment.from) == at && along(segment.to) == at;
    }
    QPointF flat(QPointF point) const { return isColumn ? QPointF(at, point.y()) : QPointF(point.x(), at); }
    QPointF crossing(QPointF from, QPointF to) const {
        // Needs one end kept and the other not; the two then differ along the axis, so the divisor
        // is not zero.
        const double share = (at - along(from)) / (along(to) - along(from));
        return isColumn ? QPointF(at, from.y() + (to.y() - from.y()) * share)
                        : QPointF(from.x() + (to.x() - from.x()) * share, at);
    }
    double low(const QRectF& reach) const { return isColumn ? reach.left() : reach.top(); }
    double high(const QRectF& reach) const { return isColumn ? reach.right() : reach.bottom(); }
};

namespace {

QRectF reachOf(const auto& outline) {
    if (outline.empty())
        return {};
    double left = outline.front().from.x();
    double right = left;
    double top = outline.front().from.y();
    double bottom = top;
    const auto add = [&](QPointF point) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    };
    // Control points count too: a curve stays within the hull of its four points, so the box may
    // be larger than the curve but never cuts it short. Each segment begins where the last one
    // ended, so adding the ends is enough.
    for (const auto& segment : outline) {
        add(segment.to);
        if (segment.controls) {
            add(segment.controls->first);
            add(segment.controls->second);
        }
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void addTo(QPainterPath& path, const auto& outline) {
    if (outline.empty())
        return;
    path.moveTo(outline.front().from);
    for (const auto& segment : outline) {
        if (segment.controls)
            path.cubicTo(segment.controls->first, segment.controls->second, segment.to);
        else
            path.lineTo(segment.to);
    }
    path.closeSubpath();
}

} // namespace

PolygonClipper::PolygonClipper(const QPainterPath& path, const QTransform& toPixels) : m_fillRule(path.fillRule()) {
    QPointF start;
    QPointF at;
    const auto close = [&] {
        // The closing line is a segment of its own, so that cutting treats it like the others. It
        // is left out when the outline already ends at its start.
        if (!m_outlines.empty() && at != start)
            m_outlines.back().push_back({at, start, {}});
    };
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        const QPointF point = toPixels.map(QPointF(element));
        if (element.isMoveTo()) {
            close();
            m_outlines.emplace_back();
            start = at = point;
        } else if (m_outlines.empty()) {
            continue;
        } else if (element.isLineTo()) {
            m_outlines.back().push_back({at, point, {}});
            at = point;
        } else if (element.isCurveTo() && index + 2 < path.elementCount()) {
            const QPointF second = toPixels.map(QPointF(path.elementAt(index + 1)));
            const QPointF to = toPixels.map(QPointF(path.elementAt(index + 2)));
            m_outlines.back().push_back({at, to, std::pair(point, second)});
            at = to;
            // A curve takes up three elements, the first control point and two more that are read
            // ahead here.
            index += 2;
        }
    }
    close();
    for (const Outline& outline : m_outlines)
        m_reaches.push_back(reachOf(outline));
}

QPainterPath PolygonClipper::rows(double top, double bottom) const {
    return strip({false, top, true}, {false, bottom, false});
}

QPainterPath PolygonClipper::columns(double left, double right) const {
    return strip({true, left, true}, {true, right, false});
}

QPainterPath PolygonClipper::strip(const Side& from, const Side& to) const {
    QPainterPath strip;
    strip.setFillRule(m_fillRule);
    for (size_t index = 0; index < m_outlines.size(); ++index) {
        const QRectF& reach = m_reaches[index];
        // An outline wholly beyond one side would be laid flat on that line and enclose nothing,
        // so it can go without changing any winding inside the strip.
        if (from.high(reach) <= from.at || from.low(reach) >= to.at)
            continue;
        if (from.low(reach) >= from.at && from.high(reach) <= to.at)
            addTo(strip, m_outlines[index]);
        else
            addTo(strip, cutAlong(cutAlong(m_outlines[index], from), to));
    }
    return strip;
}

/// What lies beyond the line is laid flat on it. The lines that then follow each other on it go as one, so that a strip
/// holds no more edges than the part of the outline that it sees.
PolygonClipper::Outline PolygonClipper::cutAlong(const Outline& outline, const Side& side) {
    Outline cut;
    const auto addLine = [&](QPointF from, QPointF to) {
        const Segment line{from, to, {}};
        if (side.isOn(line) && !cut.empty() && side.isOn(cut.back()))
            cut.back().to = to;
        else
            cut.push_back(line);
    };
    const auto addCut = [&](QPointF from, QPointF to) {
        if (side.keeps(from) && side.keeps(to)) {
            addLine(from, to);
        } else if (!side.keeps(from) && !side.keeps(to)) {
            addLine(side.flat(from), side.flat(to));
        } else {
            const QPointF crossing = side.crossing(from, to);
            // The part beyond the line becomes a run along it. Keeping what lies below row 10, a
            // line from (0, 0) to (20, 20) crosses at (10, 10) and becomes (0, 10) to (10, 10),
            // then (10, 10) to (20, 20).
            addLine(side.keeps(from) ? from : side.flat(from), crossing);
            addLine(crossing, side.keeps(to) ? to : side.flat(to));
        }
    };
    const auto keeps = [&](QPointF point) { return side.keeps(point); };
    for (const Segment& segment : outline) {
        if (!segment.controls) {
            addCut(segment.from, segment.to);
            continue;
        }
        const auto [first, second] = *segment.controls;
        const QPointF points[] = {segment.from, first, second, segment.to};
        if (std::ranges::all_of(points, keeps)) {
            // With all four points kept, the hull and so the whole curve is on the kept side, and
            // it can stay a curve.
            cut.push_back(segment);
        } else if (std::ranges::none_of(points, keeps)) {
            // A curve wholly beyond would only run to and fro on the line, so a straight run
            // between its flattened ends gives the same winding.
            addLine(side.flat(segment.from), side.flat(segment.to));
        } else {
            // A curve across the line goes as lines, as fine as Qt draws curves.
            const double length = QLineF(segment.from, first).length() + QLineF(first, second).length() +
                                  QLineF(second, segment.to).length();
            // The control polygon's length, which is at least the curve's, sets the count: 50
            // pixels give 10 lines, and from 5000 on it stays at 100.
            const int steps = std::clamp(static_cast<int>(std::ceil(std::sqrt(2 * length))), 2, 100);
            QPointF last = segment.from;
            for (int step = 1; step <= steps; ++step) {
                const double t = double(step) / steps;
                const double u = 1 - t;
                // The last step takes the end point itself, as rounding in the formula could leave
                // a gap before the next segment.
                const QPointF next = step == steps ? segment.to
                                                   : segment.from * (u * u * u) + first * (3 * u * u * t) +
                                                         second * (3 * u * t * t) + segment.to * (t * t * t);
                addCut(last, next);
                last = next;
            }
        }
    }
    // The outline is closed, so a run along the line may go on from its end to its beginning.
    if (cut.size() > 1 && side.isOn(cut.front()) && side.isOn(cut.back())) {
        // The last run takes over the end of the first, which is then removed, so the outline
        // stays closed but now starts at the second segment.
        cut.back().to = cut.front().to;
        cut.erase(cut.begin());
    }
    // An outline with every segment on the line has no area. This also holds for an empty one, so
    // the second cut may receive what the first left empty.
    if (std::ranges::all_of(cut, [&](const Segment& segment) { return side.isOn(segment); }))
        return {};
    return cut;
}

} // namespace vq
