/*
 * Keeps an arrow moving to and fro with tweens that each start the next through bounce(). The
 * constructor starts the first outward move.
 */
#include "ui/widgets/WorldLabelArrow.h"

#include "runtime/art/Symbols.h"
#include "runtime/display/Props.h"
#include "runtime/tween/Tween.h"

namespace vq {

namespace {

constexpr double AWAY = -7;
constexpr double FIRST_MOVE_SECONDS = 0.4;
constexpr double MOVE_SECONDS = 0.5;
constexpr double REST_SECONDS = 0.3;

} // namespace

WorldLabelArrow::WorldLabelArrow(int colorId, Mirrored mirrored) {
    if (mirrored == Mirrored::Yes)
        setScaleX(-1);
    const auto arrow = addChild(makeSymbol("asset_worldLabelArrow"));
    arrow->gotoAndStop(colorId + 1);
    m_arrow = arrow;
    tween(*m_arrow)
        .to(prop::x, AWAY)
        .to(prop::y, AWAY)
        .seconds(FIRST_MOVE_SECONDS)
        .ease(Ease::OutCubic)
        .then({this, &WorldLabelArrow::bounce});
}

void WorldLabelArrow::bounce() {
    // Ends the chain. The sprite needs a parent by the end of the first move, 0.4 seconds after it
    // was made, or it never bounces.
    if (!parent())
        return;
    // A move ends at 0 or at -7, so -1 tells the two apart despite rounding.
    const bool isHome = m_arrow->x() > -1;
    const double target = isHome ? AWAY : 0;
    tween(*m_arrow)
        .to(prop::x, target)
        .to(prop::y, target)
        .delay(isHome ? REST_SECONDS : 0)
        .seconds(MOVE_SECONDS)
        .ease(Ease::InOutCubic)
        .then({this, &WorldLabelArrow::bounce});
}

} // namespace vq
