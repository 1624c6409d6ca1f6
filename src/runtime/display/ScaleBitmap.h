#pragma once

#include "runtime/display/DisplayObject.h"

namespace vq {

/// A nine-slice picture of another view (an art symbol, a Bitmap): writing its width or height stretches only the
/// centre `grid` and leaves the scale alone, so a scale of -1 still mirrors it. It starts at the source's size, with
/// its top left corner at the origin, and its whole rectangle is hit.
class ScaleBitmap : public DisplayObject {
public:
    /// The source stays off the stage, is taken to be still, and may serve several. `grid` is in its coordinates.
    ScaleBitmap(Ref<DisplayObject> source, const Rect& grid);

    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    Rect contentBounds() const override { return {0, 0, m_size.width, m_size.height}; }
    uint64_t contentKey() const override;
    void paintContent(QPainter& painter) const override;
    bool snapsToPixels() const override { return true; }

private:
    void resize(double& side, double length, double scale);

    Ref<DisplayObject> m_source;
    Rect m_grid;
    Size m_size;
};

} // namespace vq
