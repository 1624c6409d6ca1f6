#pragma once

#include "runtime/display/Digest.h"
#include "runtime/display/Geometry.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <vector>

namespace vq {

/// The fills and lines that a Graphics has drawn, lowest first. Equal drawings have equal keys.
class Drawing {
public:
    /// `key` tells the brush from all that look different.
    void beginFill(const QBrush& brush, uint64_t key);
    void endFill();
    void setPen(std::optional<QPen> pen);

    void moveTo(Point point);
    void lineTo(Point point);
    void curveTo(Point control, Point point);
    void addFigure(const QPainterPath& figure);
    void addRectangle(const Rect& rect);

    Rect bounds() const;
    Rect paintedBounds() const;
    bool contains(Point point) const;
    bool isRectangle() const { return m_rectangleCount == 1 && m_pieceCount == 1 && m_layers.size() == 1; }
    /// The colour of a drawing that is one flat rectangle.
    std::optional<uint32_t> flatColor() const;
    uint64_t key() const { return m_digest.key(); }
    /// Whether it is there only to be hit, or to mask.
    bool isClear() const;
    void paint(QPainter& onImage) const;
    void paintSilhouette(QPainter& onImage) const;

private:
    /// A fill, or a line when it has a pen.
    struct Layer {
        QPainterPath path;
        QBrush brush;
        std::optional<QPen> pen;

        Rect bounds() const;
        void paint(QPainter& painter) const;
    };

    /// The paths that the next piece goes into: the open fill's and the open line's.
    std::vector<QPainterPath*> openPaths();
    void continueFromPen(QPainterPath& path) const;
    void closeFilledOutline();

    std::vector<Layer> m_layers;
    std::optional<size_t> m_openFill;
    std::optional<size_t> m_openLine;
    std::optional<QPen> m_pen;
    Point m_position;
    Point m_outlineStart;
    int m_pieceCount = 0;
    int m_rectangleCount = 0;
    Digest m_digest{"drawing"};
};

} // namespace vq
