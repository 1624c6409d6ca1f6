#pragma once

#include "effects/fireworks/FireworkShow.h"

namespace vq {

/// A column of rockets and twinkles over a panel whose side game is won. It runs from its creation, and the pointer
/// goes through it.
class FXFirework : public Sprite, public FireworkShow {
public:
    static constexpr Size AREA{170, 625};

    FXFirework();
};

} // namespace vq
