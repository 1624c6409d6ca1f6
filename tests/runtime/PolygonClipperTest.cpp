#include "runtime/display/paint/PolygonClipper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vq {
namespace {

enum class Strip { Rows, Columns };

QPainterPath polygon(const std::vector<QPointF>& points, Qt::FillRule rule = Qt::OddEvenFill) {
    QPainterPath path;
    path.setFillRule(rule);
    path.addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
    path.closeSubpath();
    return path;
}

/// A point that lies within a pixel of an edge of a curve may fall either way once the curve goes as lines.
bool isClearOfEdges(const QPainterPath& path, QPointF point) {
    const bool inside = path.contains(point);
    for (const QPointF step : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        if (path.contains(point + step) != inside)
            return false;
    }
    return true;
}

// Every pixel of a strip fills as by the whole path, which winding and crossing outlines included, and the strip holds
// only the edges that it sees: a band of the start screen's rays, and a column of a line of lettering.
TEST(PolygonClipper, AStripFillsAsTheWholePathAndHoldsOnlyItsOwnEdges) {
    std::vector<QPointF> manySides;
    for (int side = 0; side < 400; ++side) {
        const double angle = 2 * std::numbers::pi * side / 400;
        manySides.emplace_back(200 + 150 * std::cos(angle), 200 + 150 * std::sin(angle));
    }
    std::vector<QPointF> star;
    for (int point = 0; point < 5; ++point) {
        const double angle = 4 * std::numbers::pi * point / 5;
        star.emplace_back(100 + 90 * std::sin(angle), 100 - 90 * std::cos(angle));
    }
    QPainterPath ring;
    ring.addEllipse(QPointF(150, 100), 120, 80);
    ring.addEllipse(QPointF(150, 100), 60, 40);
    QPainterPath lettering;
    lettering.setFillRule(Qt::WindingFill);
    lettering.addRoundedRect(10, 20, 300, 60, 25, 25);
    lettering.addEllipse(QPointF(200, 50), 70, 45);
    QPainterPath open;
    open.moveTo(0, 0);
    open.lineTo(250, 40);
    open.lineTo(30, 260);

    struct Case {
        const char* name;
        QPainterPath path;
        QTransform toPixels;
        Strip strip;
        double from;
        double to;
        /// Zero where the strip has no edges to spare.
        int mostElements;
    };
    const Case cases[] = {
        {"a tall ray, scaled and moved onto the picture", polygon({{50, -400}, {58, -400}, {10, 900}, {-30, 900}}),
         QTransform(2, 0, 0, 1.5, 30, 20), Strip::Rows, 288, 312, 8},
        {"a polygon of many sides, in a thin band", polygon(manySides), {}, Strip::Rows, 196, 204, 12},
        {"the same, in a thin column", polygon(manySides), {}, Strip::Columns, 340, 348, 40},
        {"a band through two of its corners", polygon(manySides), {}, Strip::Rows, 50, 60, 0},
        {"a star that winds twice about its middle", polygon(star, Qt::WindingFill), {}, Strip::Rows, 60, 110, 0},
        {"the same star filled odd-even", polygon(star), {}, Strip::Columns, 40, 130, 0},
        {"curves of a ring with its hole, turned", ring, QTransform().rotate(20), Strip::Columns, 90, 160, 0},
        {"curves of lettering that cross each other", lettering, {}, Strip::Columns, 128, 256, 0},
        {"an outline that is left open", open, {}, Strip::Rows, 20, 150, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const PolygonClipper clipper(test.path, test.toPixels);
        const bool isRows = test.strip == Strip::Rows;
        const QPainterPath cut = isRows ? clipper.rows(test.from, test.to) : clipper.columns(test.from, test.to);
        const QPainterPath whole = test.toPixels.map(test.path);
        EXPECT_EQ(cut.fillRule(), test.path.fillRule());
        const QRectF reach = cut.controlPointRect();
        EXPECT_GE(isRows ? reach.top() : reach.left(), test.from);
        EXPECT_LE(isRows ? reach.bottom() : reach.right(), test.to);
        if (test.mostElements > 0) {
            EXPECT_LE(cut.elementCount(), test.mostElements);
        }

        const QRectF area = whole.controlPointRect().adjusted(-2, -2, 2, 2);
        int inside = 0;
        int wrong = 0;
        for (double y = std::floor(area.top()) + 0.5; y < area.bottom(); ++y) {
            for (double x = std::floor(area.left()) + 0.5; x < area.right(); ++x) {
                if ((isRows ? y : x) < test.from || (isRows ? y : x) > test.to || !isClearOfEdges(whole, {x, y}))
                    continue;
                inside += whole.contains(QPointF(x, y));
                wrong += cut.contains(QPointF(x, y)) != whole.contains(QPointF(x, y));
            }
        }
        EXPECT_GT(inside, 0);
        EXPECT_EQ(wrong, 0);
    }
}

// Curves wholly within a strip stay curves, so such a strip fills exactly as the whole; an outline that only touches a
// strip is left out.
TEST(PolygonClipper, AnOutlineWhollyWithinAStripIsKeptAsItIsAndOneBeyondItIsLeftOut) {
    QPainterPath ellipse;
    ellipse.addEllipse(QPointF(50, 50), 30, 20);
    QPainterPath both = ellipse;
    both.addRect(200, 10, 40, 40);
    const PolygonClipper clipper(both, {});

    EXPECT_EQ(clipper.columns(0, 100), ellipse);
    EXPECT_TRUE(clipper.columns(80, 200).isEmpty());
    EXPECT_TRUE(clipper.rows(70, 300).isEmpty());
}

} // namespace
} // namespace vq
