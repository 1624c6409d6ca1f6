/*
 * Stands a view at its final place first and then flies it in from an offset, 50 above for a bar
 * and 20 below for a widget, so that an interrupted entry cannot shift the resting place.
 */
#include "board/pairrace/RaceMotion.h"

#include "runtime/tween/Tween.h"
#include "ui/animation/AnimationManager.h"

namespace vq {

namespace {

constexpr Point BAR_PLACE{0, 346};
constexpr double DROP_HEIGHT = 50;
constexpr double RISE_HEIGHT = 20;

} // namespace

void putToRest(DisplayObject& view, Point place) {
    removeTweens(view);
    view.setScale(1);
    view.setPosition(place);
}

void dropIn(DisplayObject& bar, const Task& arrived) {
    putToRest(bar, BAR_PLACE);
    AnimationManager::flyViewFrom(&bar, BAR_PLACE.x, BAR_PLACE.y - DROP_HEIGHT, arrived);
}

void riseIn(DisplayObject& widget, Point place) {
    putToRest(widget, place);
    AnimationManager::flyViewFrom(&widget, place.x, place.y + RISE_HEIGHT);
}

} // namespace vq
