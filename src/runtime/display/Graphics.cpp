/*
 * Turns drawing calls into the figures, fills and pen of a Drawing that belongs to one view. Input
 * is checked here, so that NaN and huge coordinates do not reach the Qt paths. A fill is handed
 * over with a Digest key made from the values that define it. Calls that alter the picture end in
 * changed(), which tells the owner to drop what it remembers of its content; the owner is held by
 * reference and must outlive this object.
 */
#include "runtime/display/Graphics.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/paint/Drawing.h"
#include "runtime/display/paint/Keys.h"
#include "runtime/display/paint/QtTypes.h"

#include <QImage>

namespace vq {

namespace {

constexpr double MAX_THICKNESS = 255;

template <class... Numbers>
bool areUsable(Numbers... numbers) {
    // Comparisons with NaN are false, so NaN fails here along with infinity and numbers that are
    // too large.
    return ((std::abs(numbers) < PIXEL_LIMIT) && ...);
}

Point onCircle(Point center, double radius, double degrees) {
    // Angle 0 points right and, as y grows downwards, 90 points down.
    return center + Matrix::rotation(degrees).map(Point{radius, 0});
}

Qt::PenCapStyle capStyleOf(LineCaps caps) {
    return caps == LineCaps::Round ? Qt::RoundCap : caps == LineCaps::Square ? Qt::SquareCap : Qt::FlatCap;
}

// The digest arrives already holding the gradient's geometry and takes in each stop as it is
// finally placed, so the key matches what is painted.
void beginGradient(Drawing& drawing, QGradient gradient, const std::vector<GradientStop>& stops, Digest digest) {
    // Qt keeps one colour for a position, so two stops that make a hard edge are moved a hair apart.
    constexpr double LEAST_GAP = 1e-6;
    double earliest = 0;
    for (const GradientStop& stop : stops) {
        // Stops are expected in ascending order. Two at 0.5 land on 0.5 and 0.500001. After a stop
        // at 1, `earliest` lies just above 1, and the outer min() brings the next position back
        // into the 0..1 that Qt accepts.
        const double position = std::min(limited(stop.position, earliest, 1), 1.0);
        gradient.setColorAt(position, toQt(stop.color, stop.alpha));
        digest.add(position, stop.color, stop.alpha);
        earliest = position + LEAST_GAP;
    }
    drawing.beginFill(gradient, digest.key());
}

} // namespace

Graphics::Graphics(DisplayObject& owner) : m_owner(owner), m_drawing(std::make_unique<Drawing>()) {}

// Defined where Drawing is a complete type, which its deletion needs.
Graphics::~Graphics() = default;

Graphics& Graphics::clear() {
    *m_drawing = {};
    return changed();
}

Graphics& Graphics::beginFill(uint32_t color, double alpha) {
    // The kind "solid" keeps this key apart from gradients and tiles that happen to feed in the
    // same numbers.
    m_drawing->beginFill(toQt(color, alpha), Digest("solid").add(color, alpha).key());
    return changed();
}

Graphics& Graphics::beginLinearGradientFill(Point from, Point to, const std::vector<GradientStop>& stops) {
    // An unusable gradient ends the current fill, so the figures that follow do not go on using
    // the previous one.
    if (!areUsable(from.x, from.y, to.x, to.y))
        return endFill();
    beginGradient(*m_drawing, QLinearGradient(toQt(from), toQt(to)), stops,
                  Digest("linear").add(from.x, from.y, to.x, to.y));
    return changed();
}

Graphics& Graphics::beginRadialGradientFill(Point center, double radius, const std::vector<GradientStop>& stops) {
    if (!areUsable(center.x, center.y, radius))
        return endFill();
    beginGradient(*m_drawing, QRadialGradient(toQt(center), radius), stops,
                  Digest("radial").add(center.x, center.y, radius));
    return changed();
}

Graphics& Graphics::beginBitmapFill(const BitmapData& tile, const Matrix& placement) {
    const QImage& image = tile.image();
    // Brush pixels are first brought to the tile's own size, so `placement` works in tile units
    // whatever the image's resolution: 100 pixels for a tile 200 wide are scaled by 2.
    const Matrix fromPixels = Matrix::scaling(tile.width() / image.width(), tile.height() / image.height());
    QBrush brush(image);
    brush.setTransform(toQt(fromPixels.then(placement)));
    m_drawing->beginFill(brush, Digest("tile").add(tile.key(), keyOf(placement)).key());
    return changed();
}

Graphics& Graphics::endFill() {
    m_drawing->endFill();
    return changed();
}

Graphics& Graphics::lineStyle(double thickness, uint32_t color, double alpha, LineCaps caps) {
    if (std::isnan(thickness))
        return noLine();
    // The pen alone shows nothing, so changed() is left to the later call that draws with it.
    m_drawing->setPen(
        QPen(toQt(color, alpha), limited(thickness, 0, MAX_THICKNESS), Qt::SolidLine, capStyleOf(caps), Qt::RoundJoin));
    return *this;
}

Graphics& Graphics::noLine() {
    m_drawing->setPen(std::nullopt);
    return *this;
}

Graphics& Graphics::moveTo(double x, double y) {
    // An unusable point is skipped and the current position stays where it was.
    if (areUsable(x, y))
        m_drawing->moveTo({x, y});
    return *this;
}

Graphics& Graphics::lineTo(double x, double y) {
    if (areUsable(x, y))
        m_drawing->lineTo({x, y});
    return changed();
}

Graphics& Graphics::curveTo(double controlX, double controlY, double x, double y) {
    if (areUsable(controlX, controlY, x, y))
        m_drawing->curveTo({controlX, controlY}, {x, y});
    return changed();
}

Graphics& Graphics::drawRect(double x, double y, double width, double height) {
    if (areUsable(x, y, width, height))
        m_drawing->addRectangle({x, y, width, height});
    return changed();
}

Graphics& Graphics::drawRoundRect(double x, double y, double width, double height, double cornerDiameter) {
    // Corners that are too large stay round, which makes a pill rather than an ellipse.
    const double diameter = std::min({cornerDiameter, std::abs(width), std::abs(height)});
    return drawRoundRect(x, y, width, height, diameter, diameter);
}

Graphics& Graphics::drawRoundRect(double x, double y, double width, double height, double cornerWidth,
                                  double cornerHeight) {
    // Written as a negation so that NaN corners also give a plain rectangle.
    if (!(cornerWidth > 0 && cornerHeight > 0))
        return drawRect(x, y, width, height);
    if (!areUsable(x, y, width, height))
        return *this;
    QPainterPath figure;
    // Qt takes radii here, hence the halves.
    figure.addRoundedRect(x, y, width, height, cornerWidth / 2, cornerHeight / 2);
    m_drawing->addFigure(figure);
    return changed();
}

Graphics& Graphics::drawCircle(double centerX, double centerY, double radius) {
    // A NaN or infinite radius carries over into the width, where drawEllipse() rejects it.
    return drawEllipse(centerX - radius, centerY - radius, 2 * radius, 2 * radius);
}

Graphics& Graphics::drawEllipse(double x, double y, double width, double height) {
    if (!areUsable(x, y, width, height))
        return *this;
    QPainterPath figure;
    figure.addEllipse(x, y, width, height);
    m_drawing->addFigure(figure);
    return changed();
}

Graphics& Graphics::drawPolygon(const std::vector<Point>& corners) {
    QPolygonF polygon;
    for (const Point corner : corners) {
        // The drawing is touched only after the last corner has passed, so one bad corner drops
        // the whole polygon rather than leaving part of it.
        if (!areUsable(corner.x, corner.y))
            return *this;
        polygon << toQt(corner);
    }
    QPainterPath figure;
    figure.addPolygon(polygon);
    // addPolygon() leaves the path open, and the outline would lack its last edge.
    figure.closeSubpath();
    m_drawing->addFigure(figure);
    return changed();
}

Graphics& Graphics::drawStar(Point center, int points, double innerRadius, double outerRadius, double startAngle) {
    std::vector<Point> corners;
    // Outer and inner corners alternate, the inner ones half a step on: with 5 points the outer
    // ones stand at 0, 72, 144 and so on, the inner ones at 36, 108 and so on. With no points the
    // loop, and so the division, is never reached.
    for (int index = 0; index < points; ++index) {
        corners.push_back(onCircle(center, outerRadius, startAngle + index * 360.0 / points));
        corners.push_back(onCircle(center, innerRadius, startAngle + (index + 0.5) * 360.0 / points));
    }
    return drawPolygon(corners);
}

Graphics& Graphics::drawWedge(Point center, double radius, double startAngle, double arc) {
    if (!areUsable(center.x, center.y, radius, startAngle, arc) || arc == 0)
        return *this;
    // A full turn becomes a circle, since a wedge would show its two straight sides in the
    // outline.
    if (std::abs(arc) >= 360)
        return drawCircle(center.x, center.y, radius);
    QPainterPath figure(toQt(center));
    // Qt measures arcs counter-clockwise, hence the minus signs: start 0 and arc 90 sweep from the
    // right to the bottom. The path begins at the centre, so arcTo() draws the first straight side
    // and closing it draws the second.
    figure.arcTo(center.x - radius, center.y - radius, 2 * radius, 2 * radius, -startAngle, -arc);
    figure.closeSubpath();
    m_drawing->addFigure(figure);
    return changed();
}

Graphics& Graphics::changed() {
    // This discards the owner's content key and, up to the root, the cached bounds, so it must
    // come after the drawing has been altered.
    m_owner.contentChanged();
    return *this;
}

} // namespace vq
