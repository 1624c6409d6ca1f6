#include "effects/fireworks/FXFirework.h"

#include "runtime/display/Shape.h"

#include <algorithm>

namespace vq {

namespace {

/// Bursts may spread this far to either side of the column; only their reach upwards is cut.
constexpr double SIDEWAYS_REACH = FXFirework::AREA.width;

} // namespace

FXFirework::FXFirework() : m_showLayer(addChild(make<Sprite>())), m_clip(addChild(make<Shape>())) {
    ignorePointer();
    m_showLayer->setMask(m_clip);
    startShow();
}

void FXFirework::setTop(double top) {
    top = std::clamp(top, 0.0, AREA.height);
    if (top == y())
        return;
    setY(top);
    startShow();
}

void FXFirework::startShow() {
    const Size area{AREA.width, AREA.height - y()};
    m_clip->graphics().clear();
    m_clip->graphics()
        .beginFill(0)
        .drawRect(-SIDEWAYS_REACH, 0, area.width + 2 * SIDEWAYS_REACH, area.height)
        .endFill();
    setShowArea(m_showLayer, area);
    startSparkles();
    startFirework();
}

} // namespace vq
