#include "effects/fireworks/FXFirework.h"

namespace vq {

FXFirework::FXFirework() {
    ignorePointer();
    setShowArea(addChild(make<Sprite>()), AREA);
    startSparkles();
    startFirework();
}

} // namespace vq
