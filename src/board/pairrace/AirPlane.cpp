/*
 * Shows one of three poses of a single art clip and changes pose in the middle of a pulse.
 */
#include "board/pairrace/AirPlane.h"

#include "board/pairrace/RaceMotion.h"
#include "runtime/art/Symbols.h"
#include "ui/animation/AnimationManager.h"

namespace vq {

namespace {

/// By state.
constexpr const char* POSES[] = {"down", "normal", "up"};
constexpr double PULSE_SCALE = 0.3;
constexpr double PULSE_SECONDS = 1;

} // namespace

AirPlane::AirPlane(int type) : m_clip(addChild(makeSymbol(type == TYPE_BEAR ? "AirplaneBear" : "AirplaneBull"))) {
    ignorePointer();
    showPose();
}

AirPlane::~AirPlane() = default;

void AirPlane::setState(int state) {
    if (state == m_state)
        return;
    m_state = state;
    // A quick second change can find the last pulse still running, so the clip goes back to rest
    // first.
    putToRest(*m_clip, {});
    // The callback reads `m_state` when it runs, so the latest state shows.
    AnimationManager::zoomInOut(m_clip, PULSE_SCALE, PULSE_SECONDS, {}, {this, &AirPlane::showPose});
}

void AirPlane::showPose() {
    for (int state : {STATE_DOWN, STATE_NORMAL, STATE_UP})
        m_clip->child(POSES[state])->setVisible(state == m_state);
}

} // namespace vq
