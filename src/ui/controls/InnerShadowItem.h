#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

/// A sunken background for rows and tracks, sized by its width and height.
class InnerShadowItem : public Sprite {
public:
    InnerShadowItem();

    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    void redraw();

    Size m_size;
};

} // namespace vq
