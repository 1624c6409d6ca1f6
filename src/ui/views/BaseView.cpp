/*
 * Gives a view a stored size, a background and an optional mask. A change of size asks for one
 * draw on the next frame, while a change of color or corners redraws the background at once. The
 * background is a real child at the bottom, so the index methods shift by one between the caller's
 * count and Sprite's.
 */
#include "ui/views/BaseView.h"

#include "runtime/base/Error.h"
#include "runtime/display/Shape.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr int HIDDEN_CHILDREN = 1;

/// A negative index must not reach the background layer.
int realIndex(int index) {
    // Index 0 becomes 1, the first place above the background.
    return index < 0 ? -1 : index + HIDDEN_CHILDREN;
}

} // namespace

BaseView::BaseView(double width, double height)
    : m_size{std::isnan(width) ? 0 : width, std::isnan(height) ? 0 : height}, m_backgroundLayer(make<Shape>()) {
    // Has to be the first child, since the index shift counts on it being at real index 0.
    Sprite::appendChild(m_backgroundLayer);
    if (m_size.width != 0 && m_size.height != 0)
        needsDrawing();
}

void BaseView::setWidth(double width) {
    m_size.width = width;
    needsDrawing();
}

void BaseView::setHeight(double height) {
    m_size.height = height;
    needsDrawing();
}

void BaseView::needsDrawing() {
    // The listener itself marks a pending draw, so setWidth() followed by setHeight() in one frame
    // draws once.
    if (!hasEventListener(Event::ENTER_FRAME))
        addEventListener(Event::ENTER_FRAME, {this, &BaseView::drawOnFrame});
}

void BaseView::drawOnFrame() {
    // Removed before drawing, so that a draw() that changes the size can ask for another frame
    // without losing that request.
    removeEventListener(Event::ENTER_FRAME, {this, &BaseView::drawOnFrame});
    draw();
}

void BaseView::draw() {
    drawBackground();
    // The shape outlives setMaskToBounds(false), so its existence alone does not mean that the
    // view is masked.
    if (m_maskShape && mask() == m_maskShape)
        drawMask();
}

void BaseView::setBackgroundColor(double color, double alpha, uint32_t strokeColor, double strokeDepth) {
    m_backgroundColor = color;
    m_backgroundAlpha = std::isnan(alpha) ? 1 : alpha;
    m_borderColor = strokeColor;
    m_borderDepth = isTruthy(strokeDepth) ? strokeDepth : 0;
    drawBackground();
}

void BaseView::clearBackground() {
    m_backgroundLayer->graphics().clear();
}

void BaseView::setCornerRadius(double radius) {
    // NOT_A_NUMBER differs from everything, itself included, so the first radius set always
    // redraws.
    if (std::exchange(m_cornerRadius, radius) != radius)
        drawBackground();
}

void BaseView::drawBackground() {
    clearBackground();
    if (std::isnan(m_backgroundColor))
        return;
    Graphics& pen = m_backgroundLayer->graphics().beginFill(toInt(m_backgroundColor), m_backgroundAlpha);
    if (m_borderDepth != 0)
        pen.lineStyle(m_borderDepth, m_borderColor);
    // A stroke is centered on its path. With a width of 100 and a depth of 4 the path runs from 2
    // to 98, and the stroke covers 0 to 100.
    drawOutline(pen, m_borderDepth / 2);
}

void BaseView::drawOutline(Graphics& pen, double inset) const {
    const Rect area = Rect{0, 0, m_size.width, m_size.height}.inflated(-inset, -inset);
    if (isTruthy(m_cornerRadius))
        pen.drawRoundRect(area.x, area.y, area.width, area.height, m_cornerRadius);
    else
        pen.drawRect(area.x, area.y, area.width, area.height);
    pen.endFill();
}

void BaseView::setMaskToBounds(bool masked) {
    if (masked)
        drawMask();
    else
        setMask(nullptr);
}

void BaseView::drawMask() {
    if (!m_maskShape)
        m_maskShape = make<Shape>();
    drawOutline(m_maskShape->graphics().clear().beginFill(0, 0), 0);
    // The qualified call passes by the overrides of appendChild(), as the one in BaseController.
    Sprite::appendChild(m_maskShape);
    setMask(m_maskShape);
}

void BaseView::stretchToSubView() {
    if (numChildren() > 0)
        stretchTo(children());
}

void BaseView::stretchTo(const std::vector<Ref<DisplayObject>>& views) {
    Size extent;
    for (const Ref<DisplayObject>& view : views) {
        // Only right and bottom edges count: views at x 20, 50 wide, and at x 40, 60 wide, give a
        // width of 100.
        extent.width = std::max(extent.width, view->x() + view->width());
        extent.height = std::max(extent.height, view->y() + view->height());
    }
    setSize(extent.width, extent.height);
}

void BaseView::addChildAt(Ref<DisplayObject> child, int index) {
    Sprite::addChildAt(std::move(child), realIndex(index));
}

Ref<DisplayObject> BaseView::removeChildAt(int index) {
    return Sprite::removeChildAt(realIndex(index));
}

int BaseView::numChildren() const {
    return Sprite::numChildren() - HIDDEN_CHILDREN;
}

DisplayObject* BaseView::getChildAt(int index) const {
    return Sprite::getChildAt(realIndex(index));
}

int BaseView::getChildIndex(const DisplayObject* child) const {
    return Sprite::getChildIndex(child) - HIDDEN_CHILDREN;
}

void BaseView::setChildIndex(DisplayObject* child, int index) {
    Sprite::setChildIndex(child, realIndex(index));
}

} // namespace vq
