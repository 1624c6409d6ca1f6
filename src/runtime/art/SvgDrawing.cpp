#include "runtime/art/SvgDrawing.h"

#include "runtime/display/paint/BandPainter.h"
#include "runtime/display/paint/PolygonClipper.h"

#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <optional>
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
    // The stroker notes things down in the path it reads, which other threads may be painting.
    return stroker.createStroke(unshared(figure.path));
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

/// A figure cut in columns of pixels on the image, each drawn as a path of its own.
struct Columns {
    struct Piece {
        QPainterPath path;
        QRectF bounds;
    };
    std::vector<Piece> fill;
    QBrush fillBrush;
    std::vector<Piece> outline;
    QBrush outlineBrush;
};

/// Qt's antialiased fill costs far more than its pixels when many edges cross each row, as in a wide line of lettering
/// and its outlines, and much of that again in each band. So such a figure is cut once for the whole image in columns
/// (PolygonClipper), each of which sees only its own edges. The cuts lie between pixels.
std::optional<Columns> columnsOf(const SvgDrawing::Figure& figure, const QTransform& toImage, const QRect& image) {
    constexpr double COLUMN = 128;
    constexpr int DETAILED = 40;
    const bool hasFill = figure.brush.style() != Qt::NoBrush;
    const bool hasOutline = figure.pen.style() != Qt::NoPen;
    const QTransform transform = figure.transform * toImage;
    const QRectF area = toImage.mapRect(figure.bounds) & QRectF(image);
    const auto isPlain = [](const QBrush& brush) { return brush.style() == Qt::SolidPattern; };
    // Qt's outline of a path lies where its painter strokes but for the spikes of mitred corners.
    const bool hasRoundOutline = figure.pen.joinStyle() == Qt::RoundJoin && figure.pen.capStyle() == Qt::RoundCap;
    if (area.width() < 2 * COLUMN || figure.path.elementCount() < DETAILED || (hasFill && !isPlain(figure.brush)) ||
        (hasOutline && (!isPlain(figure.pen.brush()) || figure.pen.isCosmetic() || !hasRoundOutline)))
        return std::nullopt;

    Columns columns;
    const auto cut = [&](const QPainterPath& path, std::vector<Columns::Piece>& pieces) {
        const PolygonClipper clipper(path, transform);
        for (double left = std::floor(area.left()); left < area.right(); left += COLUMN) {
            const QPainterPath piece = clipper.columns(left, left + COLUMN);
            if (!piece.isEmpty())
                pieces.push_back({piece, piece.controlPointRect()});
        }
    };
    const auto placed = [&](QBrush brush) {
        brush.setTransform(brush.transform() * transform);
        return brush;
    };
    if (hasFill) {
        cut(figure.path, columns.fill);
        columns.fillBrush = placed(figure.brush);
    }
    if (hasOutline) {
        QPainterPathStroker stroker(figure.pen);
        QPainterPath outline = stroker.createStroke(unshared(figure.path));
        outline.setFillRule(Qt::WindingFill);
        cut(outline, columns.outline);
        columns.outlineBrush = placed(figure.pen.brush());
    }
    return columns;
}

/// As Qt draws a path: its fill, then its outline.
void paintColumns(QPainter& painter, const SvgDrawing::Figure& figure, const Columns& columns, const QTransform& toBand,
                  const QRect& band) {
    painter.setTransform(toBand);
    painter.setOpacity(figure.opacity);
    painter.setPen(Qt::NoPen);
    for (const auto& [pieces, brush] :
         {std::pair(&columns.fill, &columns.fillBrush), std::pair(&columns.outline, &columns.outlineBrush)}) {
        painter.setBrush(*brush);
        for (const Columns::Piece& piece : *pieces) {
            if (toBand.mapRect(piece.bounds).intersects(band))
                painter.drawPath(unshared(piece.path));
        }
    }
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
        painter.drawPath(PolygonClipper(figure.path, transform).rows(band.top(), band.bottom() + 1));
        return;
    }
    painter.setTransform(transform);
    painter.setBrush(figure.brush);
    painter.drawPath(unshared(figure.path));
}

void paintFigures(const std::vector<SvgDrawing::Figure>& figures, const QPainter& onImage) {
    if (!onImage.isActive())
        return;
    const QTransform toImage = settled(onImage.transform());
    std::vector<std::optional<Columns>> inColumns;
    inColumns.reserve(figures.size());
    for (const SvgDrawing::Figure& figure : figures)
        inColumns.push_back(
            columnsOf(figure, toImage, QRect(0, 0, onImage.device()->width(), onImage.device()->height())));
    paintInBands(onImage, [&](QPainter& painter) {
        constexpr int MARGIN = 2;
        const QTransform toPixels = painter.transform();
        const QTransform toBand = toImage.inverted() * toPixels;
        const QRect band = painter.window() + (QMargins() + MARGIN);
        painter.setRenderHint(QPainter::Antialiasing);
        for (size_t index = 0; index < figures.size(); ++index) {
            const SvgDrawing::Figure& figure = figures[index];
            if (!toPixels.mapRect(figure.bounds).intersects(band))
                continue;
            if (inColumns[index])
                paintColumns(painter, figure, *inColumns[index], toBand, band);
            else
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
        // A path works out its bounds, and a transform its kind, when first asked and notes them down, so that is
        // done before threads share them.
        figure.path.controlPointRect();
        figure.transform = settled(figure.transform);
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
