/*
 * Joins a display object to a pen: callers draw through graphics(), and the protected overrides
 * read the result back for the runtime.
 */
#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace vq {

/// A vector drawing without children or pointer events of its own.
class Shape : public DisplayObject {
public:
    Shape();

    // The reference is to a member, so it must not be kept beyond the shape's life.
    Graphics& graphics() { return m_graphics; }

protected:
    Rect contentBounds() const override;
    Rect paintedBounds() const override;
    bool hitsContent(Point local) const override;
    uint64_t contentKey() const override;
    void paintContent(QPainter& painter) const override;
    void paintSilhouette(QPainter& painter) const override;
    bool contentIsRectangle() const override;
    std::optional<uint32_t> contentColor() const override;
    bool contentIsClear() const override;
    bool paintsOnAnyThread() const override { return true; }

private:
    Graphics m_graphics;
};

} // namespace vq
