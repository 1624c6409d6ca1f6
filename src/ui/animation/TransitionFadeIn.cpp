/*
 * Describes the fade as two motions of equal length, the new screen above the old, and leaves
 * playing them to the base class, which also supplies the zoom for going back.
 */
#include "ui/animation/TransitionFadeIn.h"

#include "runtime/base/Clock.h"

namespace vq {

namespace {

// 25 frames in seconds, so the fade follows the frame rate.
constexpr double FADE_SECONDS = 25.0 / FRAMES_PER_SECOND;
constexpr double REVEAL_SECONDS = 0.8;

} // namespace

void TransitionFadeIn::forward(DisplayObject* removed, DisplayObject* revealed, const Task& callback) {
    const Motion leaving{.from = {}, .to = {.alpha = 0}, .seconds = FADE_SECONDS};
    const Motion arriving{.from = {.alpha = 0}, .to = {}, .seconds = FADE_SECONDS};
    play(removed, leaving, revealed, arriving, Above::Revealed, callback);
}

void TransitionFadeIn::backwards(DisplayObject* removed, DisplayObject* revealed, const Task& callback) {
    zoomBackwards(removed, revealed, REVEAL_SECONDS, callback);
}

} // namespace vq
