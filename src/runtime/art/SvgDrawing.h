#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <vector>

class QPainter;

namespace vq {

/// A still piece of art, as the list of paths that Qt's SVG renderer draws for it. Keeping the paths in place of the
/// renderer gives true bounds and hit tests by shape. Internal to the runtime.
class SvgDrawing {
public:
    struct Figure {
        QPainterPath path;
        QBrush brush;
        QPen pen;
        QTransform transform;
        double opacity;
        QRectF bounds;
        /// Whether the path has only straight edges.
        bool isStraight = false;
    };

    /// Takes a document of `SvgFile::documentFor`. Throws std::runtime_error when Qt refuses it.
    explicit SvgDrawing(const QByteArray& document);

    QRectF bounds() const { return m_bounds; }
    /// Whether a fill or an outline covers the point, however transparent it is.
    bool contains(QPointF point) const;
    /// Whether it is there only to be hit.
    bool isClear() const { return m_isClear; }
    /// Paints onto the painter's image, of whose state only the transform counts.
    void paint(QPainter& painter) const;
    /// Paints every fill and outline opaque, for use as a mask.
    void paintSilhouette(QPainter& painter) const;

private:
    std::vector<Figure> m_figures;
    QRectF m_bounds;
    bool m_isClear = false;
};

} // namespace vq
