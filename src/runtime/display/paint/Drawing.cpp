/*
 * Records drawing commands as a stack of layers, each a path with either a brush or a pen, and
 * paints them in that order. At most one fill and one line layer are open at a time, and every new
 * segment goes to both. Each command also enters the digest, along with the values it was given.
 * The current position is kept here and not in the paths, as a move alone adds nothing to them.
 */
#include "runtime/display/paint/Drawing.h"

#include "runtime/display/paint/BandPainter.h"
#include "runtime/display/paint/QtTypes.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace vq {

namespace {

enum class Step { Fill, EndFill, Pen, Move, Line, Curve, Figure };

// A jump between outlines may run at a slant, as nothing is drawn along it.
bool runsAlongAxes(const QPainterPath& path) {
    for (int index = 1; index < path.elementCount(); ++index) {
        const auto from = path.elementAt(index - 1);
        const auto to = path.elementAt(index);
        if (!to.isMoveTo() && from.x != to.x && from.y != to.y)
            return false;
    }
    return true;
}

} // namespace

void Drawing::beginFill(const QBrush& brush, uint64_t key) {
    endFill();
    m_digest.add(Step::Fill, key);
    // An index and not a pointer, since the vector may move its layers as it grows.
    m_openFill = m_layers.size();
    // Makes later lines start a new layer, so that they lie above this fill.
    m_openLine.reset();
    m_layers.push_back({.brush = brush});
    m_outlineStart = m_position;
}

void Drawing::endFill() {
    // Has to come before the reset, since it closes the outline only while the fill is open.
    closeFilledOutline();
    m_digest.add(Step::EndFill);
    m_openFill.reset();
}

void Drawing::setPen(std::optional<QPen> pen) {
    m_digest.add(Step::Pen, pen.has_value());
    if (pen)
        m_digest.add(pen->widthF(), pen->color().rgba(), pen->capStyle());
    // The same pen set again carries on with its layer. A different one gets a layer when
    // something is next drawn.
    if (pen != m_pen)
        m_openLine.reset();
    m_pen = std::move(pen);
}

void Drawing::moveTo(Point point) {
    m_digest.add(Step::Move, point.x, point.y);
    m_position = m_outlineStart = point;
}

void Drawing::lineTo(Point point) {
    m_digest.add(Step::Line, point.x, point.y);
    for (QPainterPath* path : openPaths()) {
        continueFromPen(*path);
        path->lineTo(toQt(point));
    }
    m_position = point;
}

void Drawing::curveTo(Point control, Point point) {
    m_digest.add(Step::Curve, control.x, control.y, point.x, point.y);
    for (QPainterPath* path : openPaths()) {
        continueFromPen(*path);
        path->quadTo(toQt(control), toQt(point));
    }
    m_position = point;
}

void Drawing::addFigure(const QPainterPath& figure) {
    m_digest.add(Step::Figure);
    for (int index = 0; index < figure.elementCount(); ++index) {
        const auto element = figure.elementAt(index);
        m_digest.add(element.type, element.x, element.y);
    }
    for (QPainterPath* path : openPaths())
        path->addPath(figure);
    m_position = m_outlineStart = {figure.currentPosition().x(), figure.currentPosition().y()};
}

void Drawing::addRectangle(const Rect& rect) {
    QPainterPath figure;
    figure.addRect(toQt(rect));
    addFigure(figure);
    // The figure has already been counted as one piece by openPaths().
    if (m_openFill)
        ++m_rectangleCount;
}

Rect Drawing::bounds() const {
    Rect all;
    for (const Layer& layer : m_layers)
        all = all.united(layer.bounds());
    return all;
}

Rect Drawing::paintedBounds() const {
    // Gives a level hairline an area, and leaves room for the corners of square caps.
    constexpr double HAIRLINE_ROOM = 0.5;
    Rect all;
    for (const Layer& layer : m_layers) {
        // The bounds already include half the pen's width. A pen of 8 gets 4 + 2 + 0.5 = 6.5, and
        // the corner of its square cap reaches 4 * 1.414, about 5.7.
        const double room = layer.pen ? HAIRLINE_ROOM + layer.pen->widthF() / 4 : 0;
        // Adding room to an empty layer would turn nothing into an area around the origin.
        if (!layer.path.isEmpty())
            all = all.united(layer.bounds().inflated(room, room));
    }
    return all;
}

bool Drawing::contains(Point point) const {
    return std::any_of(m_layers.begin(), m_layers.end(), [point](const Layer& layer) {
        // Spares building the stroke's outline for points that are far off.
        if (!layer.bounds().contains(point))
            return false;
        return (layer.pen ? QPainterPathStroker(*layer.pen).createStroke(layer.path) : layer.path)
            .contains(toQt(point));
    });
}

std::optional<uint32_t> Drawing::flatColor() const {
    if (!isRectangle() || m_layers.front().brush.style() != Qt::SolidPattern)
        return std::nullopt;
    return m_layers.front().brush.color().rgba();
}

// Also true without any layers. A gradient never counts as clear, whatever its colours.
bool Drawing::isClear() const {
    return std::ranges::all_of(m_layers, [](const Layer& layer) {
        const QBrush& brush = layer.pen ? layer.pen->brush() : layer.brush;
        return brush.style() == Qt::SolidPattern && brush.color().alpha() == 0;
    });
}

void Drawing::paint(QPainter& onImage) const {
    paintInBands(onImage, [this](QPainter& painter) {
        for (const Layer& layer : m_layers)
            layer.paint(painter);
    });
}

void Drawing::paintSilhouette(QPainter& onImage) const {
    paintInBands(onImage, [this](QPainter& painter) {
        for (const Layer& layer : m_layers) {
            // Only fills make up the silhouette, in black whatever their brush.
            if (!layer.pen)
                painter.fillPath(unshared(layer.path), Qt::black);
        }
    });
}

void Drawing::Layer::paint(QPainter& painter) const {
    // The kinds of transform are ordered, so this admits moving and scaling but no turning. Such a
    // line stays sharp without smoothing.
    const bool isCrispHairline =
        pen && pen->widthF() == 0 && painter.transform().type() <= QTransform::TxScale && runsAlongAxes(path);
    // Set for every layer, as the one before may have switched it off.
    painter.setRenderHint(QPainter::Antialiasing, !isCrispHairline);
    if (pen)
        painter.strokePath(unshared(path), *pen);
    else
        painter.fillPath(unshared(path), brush);
}

Rect Drawing::Layer::bounds() const {
    if (path.isEmpty())
        return {};
    const double reach = pen ? pen->widthF() / 2 : 0;
    return fromQt(path.boundingRect()).inflated(reach, reach);
}

std::vector<QPainterPath*> Drawing::openPaths() {
    // Counts each line, curve or figure once, however many paths receive it.
    ++m_pieceCount;
    if (m_pen && !m_openLine) {
        m_openLine = m_layers.size();
        // Must come before the pointers below are taken, as adding a layer can move the others.
        // For the same reason callers may use the pointers only until the next layer is added.
        m_layers.push_back({.pen = m_pen});
    }
    std::vector<QPainterPath*> paths;
    for (const auto& open : {m_openFill, m_openLine}) {
        if (open)
            paths.push_back(&m_layers[*open].path);
    }
    return paths;
}

// Starts a new outline only if the path ended elsewhere. Segments that follow on stay connected,
// so the pen draws joins between them and not caps.
void Drawing::continueFromPen(QPainterPath& path) const {
    if (path.isEmpty() || path.currentPosition() != toQt(m_position))
        path.moveTo(toQt(m_position));
}

void Drawing::closeFilledOutline() {
    // Goes through lineTo(), so an open pen draws the closing edge too.
    if (m_openFill && m_position != m_outlineStart)
        lineTo(m_outlineStart);
}

} // namespace vq
