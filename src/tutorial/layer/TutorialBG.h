#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/tween/Ease.h"

namespace vq {

class Shape;

/// The tutorial's dimming, with a rounded hole over the part being explained. It takes no clicks, and draws itself at
/// most once a frame.
class TutorialBG : public Sprite {
public:
    /// The diameter of the hole's corners.
    static constexpr double HIGHLIGHT_CORNERS_RADIUS = 43;

    TutorialBG(double width, double height, uint32_t color = 0, double bgAlpha = 0.7);

    /// The size of the dimming before any scale.
    double width() const override { return m_size.width; }
    void setWidth(double width) override { change(m_size.width, width); }
    double height() const override { return m_size.height; }
    void setHeight(double height) override { change(m_size.height, height); }

    double bgAlpha() const;
    void setBgAlpha(double alpha);
    uint32_t color() const { return m_color; }
    void setColor(uint32_t color) { change(m_color, color); }

    /// Whether the hole is cut, and whether it is outlined.
    bool enableHighlight() const { return m_enableHighlight; }
    void setEnableHighlight(bool enable) { change(m_enableHighlight, enable); }
    bool enableHighlightMark() const { return m_enableHighlightMark; }
    void setEnableHighlightMark(bool enable) { change(m_enableHighlightMark, enable); }

    double highlightX() const { return m_highlight.x; }
    void setHighlightX(double x) { change(m_highlight.x, x); }
    double highlightY() const { return m_highlight.y; }
    void setHighlightY(double y) { change(m_highlight.y, y); }
    double highlightWidth() const { return m_highlight.width; }
    void setHighlightWidth(double width) { change(m_highlight.width, width); }
    double highlightHeight() const { return m_highlight.height; }
    void setHighlightHeight(double height) { change(m_highlight.height, height); }

    /// Grows the hole out of the rectangle's top left corner. Times are seconds.
    void apearHighlightAt(const Rect& rect, double time = 1, Ease transition = Ease::OutElastic);
    /// Ends every other animation of the dimming.
    void moveHighlightTo(const Rect& rect, double time = 1, Ease transition = Ease::OutCubic);
    void hideHighlight();

    /// The opacity that the layer fades to.
    double targetAlpha;

private:
    template <class T>
    void change(T& field, T value) {
        field = value;
        scheduleRedraw();
    }
    void scheduleRedraw();
    void redraw();
    void drawRectHole(Graphics& pen) const;
    void resizeHighlight(Size size, double time, Ease transition);

    Ref<Shape> m_bg;
    Ref<Shape> m_highlightMark;
    Size m_size;
    uint32_t m_color;
    Rect m_highlight;
    bool m_enableHighlight = false;
    bool m_enableHighlightMark = false;
};

} // namespace vq
