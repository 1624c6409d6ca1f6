#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

/// An arrow that bounces at a world's label, its tip at the origin, until it has lost its parent.
class WorldLabelArrow : public Sprite {
public:
    enum class Mirrored { No, Yes };

    explicit WorldLabelArrow(int colorId, Mirrored mirrored = Mirrored::No);

private:
    void bounce();

    Ref<DisplayObject> m_arrow;
};

} // namespace vq
