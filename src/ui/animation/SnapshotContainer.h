#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class Bitmap;

/// Holds a still copy of a view, at least 100 by 100, that can be blurred.
class SnapshotContainer : public Sprite {
public:
    explicit SnapshotContainer(const DisplayObject& view);
    /// Draws what the copy of that view needs within the frame's drawing budget (BitmapData::prepareSnapshot), so that
    /// making the container later costs little. True when all of it is drawn.
    static bool prepare(const DisplayObject& view);

    const Ref<Bitmap>& bitmap() const { return m_bitmap; }
    double blurAmount() const { return m_blurAmount; }
    /// 0 or less changes nothing.
    void setBlurAmount(double amount);
    void destroy();

private:
    Ref<Bitmap> m_bitmap;
    double m_blurAmount = 0;
};

} // namespace vq
