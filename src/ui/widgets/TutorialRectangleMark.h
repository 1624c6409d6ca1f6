#pragma once

#include "ui/widgets/TutorialWidget.h"

namespace vq {

class Shape;

struct MarkStyle {
    double delay = 0; ///< Seconds before the first edge.
    uint32_t color = 0xFFFFFF;
    BlendMode blendMode = BlendMode::Add;
    double lineWidth = 1;
};

/// Draws a glowing outline clockwise around a rectangle of its container, shedding sparkles, and leaves it there.
class TutorialRectangleMark : public TutorialWidget {
public:
    explicit TutorialRectangleMark(const Rect& rect, const MarkStyle& style = {});

    /// Moving the pencil extends the line and drops a sparkle.
    double pencilX() const { return m_pencil.x; }
    void setPencilX(double x) { drawTo({x, m_pencil.y}); }
    double pencilY() const { return m_pencil.y; }
    void setPencilY(double y) { drawTo({m_pencil.x, y}); }

private:
    void drawNextEdge(double delay);
    void drawTo(Point point);
    void dropSparkle();

    /// The edges drawn so far. The edge being drawn glows by itself, so that each step blurs only that edge again.
    Ref<Shape> m_shape;
    Ref<Shape> m_edge;
    std::vector<Point> m_steps;
    MarkStyle m_style;
    Point m_pencil;
    std::vector<Point> m_path; ///< The corners still to visit.
};

} // namespace vq
