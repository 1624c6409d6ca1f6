/*
 * Draws a bubble whose arrow points at its own origin, and fades it in at an anchor point.
 * present() settles text, direction and offset, then calls layOut(), where a subclass calls
 * shapeBody() and arranges its content in the rectangle it gets back. The art is stretched as if
 * the bubble stood above the anchor and then rotated as a whole, while the text field stays
 * upright because it is no child of the background.
 */
#include "ui/tooltips/TooltipBubble.h"

#include "runtime/art/Symbols.h"
#include "runtime/base/Error.h"
#include "runtime/display/Props.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"

#include <algorithm>

namespace vq {

namespace {

using enum TooltipData::Direction;

constexpr double MARGIN = 12;
constexpr double EDGE_ZONE = 3 * MARGIN;
constexpr double TIP_DISTANCE = 2;
/// A bubble below the anchor makes room for the mouse pointer.
constexpr double POINTER_HEIGHT = 18;

} // namespace

TooltipBubble::TooltipBubble(Sprite* container, const Rect& area, const Skin& skin, Ref<TextField> textField)
    : m_container(container), m_area(area), m_skin(skin) {
    if (!container)
        throw Error("Need Container for Tooltip");
    // The pieces leave their clip, whose own box would stay part of the bubble's bounds.
    const auto art = makeSymbol(skin.symbol);
    m_background = addChild(make<Sprite>());
    for (const char* piece : {"left", "right", "center"})
        m_background->addChild(art->child(piece));
    m_textField = addChild(textField);
    m_textField->setWordWrap(true);
    m_textField->setAutoSize(AutoSize::Left);
}

const std::string& TooltipBubble::text() const {
    return m_textField->text();
}

void TooltipBubble::setText(std::string text) {
    writeText(std::move(text));
    layOut();
}

void TooltipBubble::writeText(std::string text) {
    m_textField->setText(std::move(text));
}

void TooltipBubble::present(const TooltipData& data, double fadeSeconds) {
    if (!m_container)
        return;
    // The order matters: chooseDirection measures the new text, chooseOffset reads m_direction,
    // and the layout needs both.
    writeText(data.text);
    const Point anchor = data.position.value_or(Point{m_container->pointerX(), m_container->pointerY()});
    m_direction = data.direction == AUTOMATIC ? chooseDirection(anchor) : data.direction;
    m_offset = data.offset < 0 ? chooseOffset(anchor) : data.offset;
    layOut();
    placeAt(anchor);
    if (!stage())
        m_container->addChild(this);
    // The fade restarts at each call, even for a bubble already on the stage, which is moved but
    // not added again.
    setAlpha(0);
    tween(*this).to(prop::alpha, 1).seconds(fadeSeconds);
}

TooltipData::Direction TooltipBubble::chooseDirection(Point anchor) const {
    if (anchor.x > m_area.right() - EDGE_ZONE)
        return LEFT;
    if (anchor.x < m_area.left() + EDGE_ZONE)
        return RIGHT;
    // The side edges were tested first, so they win in a corner. With a text 40 high, the bubble
    // goes below for anchors less than 36 + 40 + 12 = 88 from the top.
    return anchor.y < m_area.top() + EDGE_ZONE + m_textField->textHeight() + MARGIN ? BELOW : ABOVE;
}

double TooltipBubble::chooseOffset(Point anchor) const {
    const double along = isSideways() ? anchor.y / m_area.height : anchor.x / m_area.width;
    // The rotated art runs backwards for BELOW and LEFT, so the share is mirrored: x 200 with an
    // area 800 wide is 0.25 above and 0.75 below.
    return m_direction == ABOVE || m_direction == RIGHT ? along : 1 - along;
}

bool TooltipBubble::isSideways() const {
    return m_direction == RIGHT || m_direction == LEFT;
}

Rect TooltipBubble::shapeBody(Size size) {
    const auto [arrowWidth, arrowHeight] = m_skin.arrow;
    const double thickness = isSideways() ? size.width : size.height;
    // `beside` is the body's length without the arrow, and at least two corners. For a length of
    // 200, an arrow 47 wide, a corner of 27 and an offset of 0.25 it is 153; the left piece takes
    // 38.25 and the right one 114.75. The clamp keeps both at least a corner wide.
    const double beside = std::max((isSideways() ? size.height : size.width) - arrowWidth, 2 * m_skin.corner);
    const double leftWidth = clampNumber(m_offset * beside, m_skin.corner, beside - m_skin.corner);
    const Rect body{-leftWidth - arrowWidth / 2, -thickness - arrowHeight - TIP_DISTANCE, beside + arrowWidth,
                    thickness};

    const auto stretch = [&](std::string_view name, double x, double width, double height) {
        const Ref<DisplayObject> piece = m_background->child(name);
        piece->setPosition(x, body.y);
        piece->setSize(width, height);
    };
    stretch("left", body.x, leftWidth, thickness);
    stretch("center", -arrowWidth / 2, arrowWidth, thickness + arrowHeight);
    stretch("right", arrowWidth / 2, beside - leftWidth, thickness);
    m_background->setRotation(90 * m_direction);
    // Mapped through the rotation, so the caller gets the body where it appears, in the bubble's
    // own coordinates.
    return m_background->matrix().map(body);
}

void TooltipBubble::placeAt(Point anchor) {
    const Rect allowed = m_direction == ABOVE ? m_area.inflated(-MARGIN, 0) : m_area.inflated(0, -MARGIN);
    setX(toInt(clampNumber(anchor.x, allowed.left(), allowed.right())));
    // The pointer's height is added after the clamp, so the clamp can't take that room away.
    setY(toInt(clampNumber(anchor.y, allowed.top(), allowed.bottom())) + (m_direction == BELOW ? POINTER_HEIGHT : 0));
}

} // namespace vq
