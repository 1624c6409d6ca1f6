#include "runtime/art/SvgDrawing.h"

#include "runtime/display/paint/BandPainter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <stdexcept>

namespace vq {

namespace {

constexpr int NOMINAL_DPI = 96;

/// Notes down paths in place of painting them. Qt turns rectangles, ellipses and text into paths for it.
class RecordingEngine : public QPaintEngine {
public:
    explicit RecordingEngine(std::vector<SvgDrawing::Figure>& figures)
        : QPaintEngine(AllFeatures), m_figures(figures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    void drawPath(const QPainterPath& path) override { record(path, painter()->brush()); }

    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QList<QPointF>(points, points + count));
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        if (mode != PolylineMode)
            path.closeSubpath();
        record(path, mode == PolylineMode ? QBrush() : painter()->brush());
    }

private:
    void record(const QPainterPath& path, const QBrush& brush) {
        const QPen& pen = painter()->pen();
        const bool isStroked = pen.style() != Qt::NoPen && pen.brush().style() != Qt::NoBrush && pen.widthF() > 0;
        if (isStroked || brush.style() != Qt::NoBrush)
            m_figures.push_back(
                {path, brush, isStroked ? pen : Qt::NoPen, painter()->transform(), painter()->opacity()});
    }

    std::vector<SvgDrawing::Figure>& m_figures;
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(std::vector<SvgDrawing::Figure>& figures) : m_engine(figures) {}

    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        if (metric == PdmDevicePixelRatioScaled)
            return int(devicePixelRatioFScale());
        const bool isDpi = metric >= PdmDpiX && metric <= PdmPhysicalDpiY;
        return isDpi ? NOMINAL_DPI : 1;
    }

private:
    mutable RecordingEngine m_engine;
};

QPainterPath outlineOf(const SvgDrawing::Figure& figure) {
    QPainterPathStroker stroker(figure.pen);
    stroker.setDashPattern(Qt::SolidLine);
    return stroker.createStroke(figure.path);
}

bool shows(const SvgDrawing::Figure& figure) {
    return figure.opacity > 0 && (figure.pen.style() != Qt::NoPen || figure.brush != Qt::transparent);
}

QRectF boundsOf(const SvgDrawing::Figure& figure) {
    const bool isStroked = figure.pen.style() != Qt::NoPen;
    return figure.transform.map(isStroked ? outlineOf(figure) : figure.path).boundingRect();
}

bool covers(const SvgDrawing::Figure& figure, QPointF point) {
    const QPointF local = figure.transform.inverted().map(point);
    const double reach = figure.pen.widthF();
    if (!figure.path.controlPointRect().adjusted(-reach, -reach, reach, reach).contains(local))
        return false;
    if (figure.brush.style() != Qt::NoBrush && figure.path.contains(local))
        return true;
    return figure.pen.style() != Qt::NoPen && outlineOf(figure).contains(local);
}

bool isStraight(const QPainterPath& path) {
    for (int index = 0; index < path.elementCount(); ++index) {
        if (path.elementAt(index).isCurveTo())
            return false;
    }
    return true;
}

/// Whether the brush lies where the painter's transform puts it, whatever the path.
bool isPlaced(const QBrush& brush) {
    if (const QGradient* gradient = brush.gradient())
        return gradient->coordinateMode() == QGradient::LogicalMode;
    return brush.style() == Qt::SolidPattern;
}

/// The part of a polygon between two rows of pixels, where it lies on the image: each closed outline is cut along
/// the two rows, which keeps every edge that the rows between them see, and the winding of every point there.
QPainterPath rowsOf(const QPainterPath& path, const QTransform& toPixels, double top, double bottom) {
    QPainterPath rows;
    rows.setFillRule(path.fillRule());
    std::vector<QPointF> outline;
    std::vector<QPointF> cut;
    const auto cutAlong = [&](double y, bool keepsBelow) {
        cut.clear();
        const auto keeps = [&](QPointF point) { return keepsBelow ? point.y() >= y : point.y() <= y; };
        for (size_t index = 0; index < outline.size(); ++index) {
            const QPointF from = outline[index];
            const QPointF to = outline[(index + 1) % outline.size()];
            if (keeps(from))
                cut.push_back(from);
            if (keeps(from) != keeps(to)) {
                const double along = (y - from.y()) / (to.y() - from.y());
                cut.emplace_back(from.x() + (to.x() - from.x()) * along, y);
            }
        }
        std::swap(outline, cut);
    };
    const auto addOutline = [&] {
        cutAlong(top, true);
        cutAlong(bottom, false);
        if (outline.size() < 3)
            return;
        rows.moveTo(outline.front());
        for (size_t index = 1; index < outline.size(); ++index)
            rows.lineTo(outline[index]);
        rows.closeSubpath();
    };
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        if (element.isMoveTo() && !outline.empty()) {
            addOutline();
            outline.clear();
        }
        outline.push_back(toPixels.map(QPointF(element)));
    }
    if (!outline.empty())
        addOutline();
    return rows;
}

void paintFigure(QPainter& painter, const SvgDrawing::Figure& figure, const QTransform& toPixels, const QRect& band) {
    const QTransform transform = figure.transform * toPixels;
    painter.setOpacity(figure.opacity);
    painter.setPen(figure.pen);
    // Qt's antialiased fill walks every edge of a path in full, however little of it lies in the band, so a large
    // polygon would cost each band nearly as much as the whole picture.
    constexpr double LARGE = 2;
    if (figure.isStraight && figure.pen.style() == Qt::NoPen && isPlaced(figure.brush) &&
        transform.mapRect(figure.path.controlPointRect()).height() > LARGE * band.height()) {
        QBrush brush = figure.brush;
        brush.setTransform(figure.brush.transform() * transform);
        painter.setTransform(QTransform());
        painter.setBrush(brush);
        painter.drawPath(rowsOf(figure.path, transform, band.top(), band.bottom() + 1));
        return;
    }
    painter.setTransform(transform);
    painter.setBrush(figure.brush);
    painter.drawPath(unshared(figure.path));
}

void paintFigures(const std::vector<SvgDrawing::Figure>& figures, const QPainter& onImage) {
    paintInBands(onImage, [&figures](QPainter& painter) {
        constexpr int MARGIN = 2;
        const QTransform toPixels = painter.transform();
        const QRect band = painter.window() + (QMargins() + MARGIN);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const SvgDrawing::Figure& figure : figures) {
            if (toPixels.mapRect(figure.bounds).intersects(band))
                paintFigure(painter, figure, toPixels, band);
        }
    });
}

} // namespace

SvgDrawing::SvgDrawing(const QByteArray& document) {
    QSvgRenderer renderer(document);
    if (!renderer.isValid())
        throw std::runtime_error("The art cannot be drawn");
    RecordingDevice device(m_figures);
    QPainter painter(&device);
    renderer.render(&painter, QRectF(0, 0, 1, 1));
    for (Figure& figure : m_figures) {
        figure.bounds = boundsOf(figure);
        figure.isStraight = isStraight(figure.path);
        m_bounds |= figure.bounds;
    }
    m_isClear = std::ranges::none_of(m_figures, shows);
}

bool SvgDrawing::contains(QPointF point) const {
    return m_bounds.contains(point) &&
           std::ranges::any_of(m_figures, [point](const Figure& figure) { return covers(figure, point); });
}

void SvgDrawing::paint(QPainter& painter) const {
    paintFigures(m_figures, painter);
}

void SvgDrawing::paintSilhouette(QPainter& painter) const {
    std::vector<Figure> figures = m_figures;
    for (Figure& figure : figures) {
        figure.opacity = 1;
        figure.pen.setBrush(Qt::black);
        if (figure.brush.style() != Qt::NoBrush)
            figure.brush = Qt::black;
    }
    paintFigures(figures, painter);
}

} // namespace vq
