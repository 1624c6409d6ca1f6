/*
 * Draws the dimming and its outline as two shapes and animates the hole in them. The setters in
 * the header write a field and ask for a redraw at the next frame, and the tweens reach the hole
 * through those same setters, so x, y, width and height that change together cost one drawing. The
 * alpha bypasses this and acts on the shape directly.
 */
#include "tutorial/layer/TutorialBG.h"

#include "runtime/display/Shape.h"
#include "runtime/tween/Tween.h"

namespace vq {

namespace {

constexpr double MARK_THICKNESS = 3;
constexpr double MARK_ALPHA = 0.3;
constexpr double HIDE_SECONDS = 0.7;

} // namespace

TutorialBG::TutorialBG(double width, double height, uint32_t color, double bgAlpha)
    : targetAlpha(bgAlpha),
      m_bg(addChild(make<Shape>())),
      m_highlightMark(addChild(make<Shape>())),
      m_size{width, height},
      m_color(color) {
    ignorePointer();
    setBgAlpha(bgAlpha);
    redraw();
}

double TutorialBG::bgAlpha() const {
    return m_bg->alpha();
}

// A fade changes only the shape's alpha, so the screen-sized picture is drawn once for all of it.
void TutorialBG::setBgAlpha(double alpha) {
    m_bg->setAlpha(alpha);
}

void TutorialBG::scheduleRedraw() {
    addEventListener(Event::ENTER_FRAME, {this, &TutorialBG::redraw});
}

void TutorialBG::redraw() {
    // Taking the listener off first makes each request good for a single drawing; the
    // constructor's direct call has none to take off.
    removeEventListener(Event::ENTER_FRAME, {this, &TutorialBG::redraw});
    Graphics& dimming = m_bg->graphics().clear().beginFill(m_color).drawRect(0, 0, m_size.width, m_size.height);
    // A second outline within the same fill cuts a hole instead of adding to it, so this has to
    // come before endFill().
    if (m_enableHighlight)
        drawRectHole(dimming);
    dimming.endFill();
    if (m_enableHighlightMark)
        drawRectHole(m_highlightMark->graphics().clear().lineStyle(MARK_THICKNESS, 0xFFFFFF, MARK_ALPHA));
}

void TutorialBG::drawRectHole(Graphics& pen) const {
    if (!m_highlight.isEmpty())
        pen.drawRoundRect(m_highlight.x, m_highlight.y, m_highlight.width, m_highlight.height,
                          HIGHLIGHT_CORNERS_RADIUS);
}

void TutorialBG::apearHighlightAt(const Rect& rect, double time, Ease transition) {
    // The hole starts with no size at the corner, and drawRectHole() skips it until a tween step
    // gives it an area.
    change(m_highlight, Rect{rect.x, rect.y, 0, 0});
    resizeHighlight(rect.size(), time, transition);
}

void TutorialBG::moveHighlightTo(const Rect& rect, double time, Ease transition) {
    removeTweens(*this);
    tween(*this)
        .to(property<&TutorialBG::highlightX, &TutorialBG::setHighlightX>, rect.x)
        .to(property<&TutorialBG::highlightY, &TutorialBG::setHighlightY>, rect.y)
        .seconds(time)
        .ease(transition);
    resizeHighlight(rect.size(), time, transition);
}

void TutorialBG::hideHighlight() {
    if (m_enableHighlight)
        resizeHighlight({0, 0}, HIDE_SECONDS, Ease::InBack);
}

void TutorialBG::resizeHighlight(Size size, double time, Ease transition) {
    tween(*this)
        .to(property<&TutorialBG::highlightWidth, &TutorialBG::setHighlightWidth>, size.width)
        .to(property<&TutorialBG::highlightHeight, &TutorialBG::setHighlightHeight>, size.height)
        .seconds(time)
        .ease(transition);
}

} // namespace vq
