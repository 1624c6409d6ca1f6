/*
 * Answers a view's questions about bounds, hits, colour and painting by passing them to the
 * Drawing that its pen has filled. Nothing is cached here, so each answer reflects the drawing as
 * it stands at the call.
 */
#include "runtime/display/Shape.h"

#include "runtime/display/paint/Drawing.h"

namespace vq {

// The pen keeps a reference to this shape as its owner, so it belongs to this one object.
Shape::Shape() : m_graphics(*this) {}

Rect Shape::contentBounds() const {
    return m_graphics.drawing().bounds();
}

Rect Shape::paintedBounds() const {
    return m_graphics.drawing().paintedBounds();
}

bool Shape::hitsContent(Point local) const {
    return m_graphics.drawing().contains(local);
}

uint64_t Shape::contentKey() const {
    return m_graphics.drawing().key();
}

void Shape::paintContent(QPainter& painter) const {
    m_graphics.drawing().paint(painter);
}

void Shape::paintSilhouette(QPainter& painter) const {
    m_graphics.drawing().paintSilhouette(painter);
}

std::optional<uint32_t> Shape::contentColor() const {
    return m_graphics.drawing().flatColor();
}

bool Shape::contentIsClear() const {
    return m_graphics.drawing().isClear();
}

bool Shape::contentIsRectangle() const {
    return m_graphics.drawing().isRectangle();
}

} // namespace vq
