#pragma once

#include "effects/fireworks/FireworkShow.h"

namespace vq {

class Shape;

/// A column of rockets and twinkles over a panel whose side game is won. It runs from its creation, and the pointer
/// goes through it.
class FXFirework : public Sprite, public FireworkShow {
public:
    static constexpr Size AREA{170, 625};

    FXFirework();

    /// Moves the column's top this far down the area, where the panel begins, and cuts off what would burst above it,
    /// so that the bars over the board keep their figures readable. The column still ends at the foot of the area.
    void setTop(double top);

private:
    void startShow();

    Ref<Sprite> m_showLayer;
    Ref<Shape> m_clip;
};

} // namespace vq
