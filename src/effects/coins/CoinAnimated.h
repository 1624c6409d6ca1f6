#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

/// One flying coin or star. It carries the piece's size and place; the art inside it swells and spins.
class CoinAnimated : public Sprite {
public:
    explicit CoinAnimated(std::string_view symbolName);

    /// Swells toward the viewer and shrinks back during a flight of that length.
    void animateHeight(double flightSeconds);

private:
    void shrink(double seconds);
    void updateShadow();
    void throwSparkle();

    Ref<DisplayObject> m_coin;
};

} // namespace vq
