#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace vq {

/// Shows a BitmapData, always smoothed. Its whole rectangle is hit.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Ref<BitmapData> data = nullptr);

    const Ref<BitmapData>& bitmapData() const { return m_data; }
    void setBitmapData(Ref<BitmapData> data);

protected:
    Rect contentBounds() const override;
    uint64_t contentKey() const override;
    void paintContent(QPainter& painter) const override;
    void paintSilhouette(QPainter& painter) const override;
    bool contentIsRectangle() const override { return true; }
    /// As for the copy of a view that shows nothing: one transparent pixel.
    bool contentIsClear() const override;
    const BitmapData* contentPicture() const override { return m_data; }

private:
    Ref<BitmapData> m_data;
};

} // namespace vq
