/*
 * Bobs an arrow back and forth along the direction it points in. Reaching the stage starts bob,
 * which then schedules itself after each stroke until the tweens are removed on leaving the stage.
 */
#include "ui/widgets/TutorialPointer.h"

#include "runtime/art/Symbols.h"
#include "runtime/display/Props.h"
#include "runtime/tween/Tween.h"

namespace vq {

namespace {

constexpr double PULLED_BACK = -15;
constexpr double PULL_SECONDS = 0.6;
constexpr double STRIKE_SECONDS = 1;

} // namespace

TutorialPointer::TutorialPointer(int angle, double x, double y) {
    setPosition(x, y);
    setMouseEnabled(false);
    // The rotation sits on a parent of the arrow, so moving the arrow in y follows its direction.
    // At 90 degrees, a y of -15 pulls it 15 to the right.
    const auto turned = addChild(make<Sprite>());
    turned->setRotation(angle);
    m_pointer = turned->addChild(makeSymbol("TutorialAsset_Pointer"));
    addEventListener(Event::ADDED_TO_STAGE, {this, &TutorialPointer::startBobbing});
}

void TutorialPointer::startBobbing() {
    removeEventListener(Event::ADDED_TO_STAGE, {this, &TutorialPointer::startBobbing});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, [this] { removeTweens(*m_pointer); }});
    bob();
}

void TutorialPointer::bob() {
    const Task next{this, &TutorialPointer::bob};
    // A stroke ends at 0 or -15, so the position alone tells which comes next.
    if (m_pointer->y() > -1)
        tween(*m_pointer).to(prop::y, PULLED_BACK).seconds(PULL_SECONDS).ease(Ease::OutCubic).then(next);
    else
        tween(*m_pointer).to(prop::y, 0).seconds(STRIKE_SECONDS).ease(Ease::OutBounce).then(next);
}

} // namespace vq
