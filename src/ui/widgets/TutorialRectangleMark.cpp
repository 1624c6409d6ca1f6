/*
 * Draws a rectangle edge by edge with a tween that moves a pencil. Each pencil step goes through
 * drawTo, which extends the current edge in m_edge, records the point in m_steps and drops a
 * sparkle. When an edge ends, drawNextEdge copies its steps to the lasting outline in m_shape and
 * starts the next edge, until m_path is empty.
 */
#include "ui/widgets/TutorialRectangleMark.h"

#include "runtime/base/Clock.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Tween.h"
#include "ui/animation/FXOverlay.h"
#include "ui/widgets/Sparkle.h"

namespace vq {

namespace {

constexpr double EDGE_SECONDS = 0.5;
constexpr double LINE_ALPHA = 0.8;
constexpr GlowFilter HALO{.color = 0x4183CD, .blurX = 8, .blurY = 8, .strength = 3, .quality = 3};
constexpr double SPARKLE_SECONDS = 0.3;
constexpr double SPARKLE_SCATTER = 3;

double scatter() {
    return (2 * randomFraction() - 1) * SPARKLE_SCATTER;
}

} // namespace

TutorialRectangleMark::TutorialRectangleMark(const Rect& rect, const MarkStyle& style)
    : m_shape(addChild(make<Shape>())),
      m_edge(addChild(make<Shape>())),
      m_style(style),
      m_pencil(rect.topLeft()),
      m_path{{rect.right(), rect.top()}, rect.bottomRight(), {rect.left(), rect.bottom()}, rect.topLeft()} {
    ignorePointer();
    // Both shapes get the same filters and blend mode, so an edge keeps its look when it moves
    // from one to the other.
    for (Shape* shape : {m_shape.get(), m_edge.get()}) {
        shape->setFilters(
            {GlowFilter{.color = style.color, .blurX = 4, .blurY = 4, .strength = 5, .quality = 3}, HALO});
        shape->setBlendMode(style.blendMode);
    }
    // Sets the style and start only once, since the outline is never cleared and each lineTo goes
    // on from the last point.
    m_shape->graphics().lineStyle(style.lineWidth, style.color, LINE_ALPHA).moveTo(rect.x, rect.y);
    drawNextEdge(style.delay);
}

void TutorialRectangleMark::drawNextEdge(double delay) {
    // The outline takes over the edge just drawn, in the very same steps, so that the finished mark is one line.
    for (const Point step : m_steps)
        m_shape->graphics().lineTo(step.x, step.y);
    m_steps.clear();
    m_edge->graphics().clear();
    // Comes after the copying above, so the fourth edge is still added to the outline before the
    // drawing ends.
    if (m_path.empty())
        return;
    // The clearing above also drops the line style and the pen's position, so both are set anew.
    m_edge->graphics().lineStyle(m_style.lineWidth, m_style.color, LINE_ALPHA).moveTo(m_pencil.x, m_pencil.y);
    const Point corner = m_path.front();
    m_path.erase(m_path.begin());
    tween(*this)
        .to(property<&TutorialRectangleMark::pencilX, &TutorialRectangleMark::setPencilX>, corner.x)
        .to(property<&TutorialRectangleMark::pencilY, &TutorialRectangleMark::setPencilY>, corner.y)
        .delay(delay)
        .seconds(EDGE_SECONDS)
        .ease(Ease::InOutSine)
        .then({this, [this] { drawNextEdge(0); }});
}

void TutorialRectangleMark::drawTo(Point point) {
    // The tween sets both coordinates at each step, and one of them stays the same along an edge.
    if (std::exchange(m_pencil, point) == point)
        return;
    m_edge->graphics().lineTo(point.x, point.y);
    m_steps.push_back(point);
    // Off the stage the line still grows, but without sparkles.
    if (stage())
        dropSparkle();
}

void TutorialRectangleMark::dropSparkle() {
    const auto sparkle = make<Sparkle>(SPARKLE_SECONDS, 0xFFFFFF);
    // The sparkle lives in the shared overlay, not in this mark, so its place is converted to
    // global coordinates.
    sparkle->setPosition(localToGlobal(m_pencil + Point{scatter(), scatter()}));
    FXOverlay::shared().addChild(sparkle);
}

} // namespace vq
