#include "board/panel/CardTurns.h"

#include "core/config/Config.h"
#include "runtime/base/Clock.h"
#include "ui/animation/AnimationManager.h"
#include "ui/animation/SnapshotContainer.h"

namespace vq {

namespace {

constexpr double HALF_FLIP_SECONDS = 0.3;
constexpr Milliseconds FADE_DELAY = 200ms;
constexpr double FADE_SECONDS = 0.4;

/// A card that comes in is hidden until then, so nothing draws its pictures. While it waits, the copy that comes in
/// for it is drawn a frame's drawing budget at a time, so that taking the copy at the end of the wait costs little.
void readyCopy(DisplayObject& card, Milliseconds wait) {
    if (wait < PAINT_FRAME || SnapshotContainer::prepare(card))
        return;
    after(PAINT_FRAME, {&card, [&card, wait] { readyCopy(card, wait - PAINT_FRAME); }});
}

} // namespace

void flipCards(const Ref<DisplayObject>& oldCard, const Ref<DisplayObject>& newCard, const Task& done) {
    const MotionBlur blur = Config::isMobile() ? MotionBlur::No : MotionBlur::Yes;
    const auto turnIn = [newCard, blur, done] {
        AnimationManager::cardRotateTo2(newCard, 270, 360, 0, HALF_FLIP_SECONDS, Ease::OutCubic, blur, done);
    };
    AnimationManager::cardRotateTo2(oldCard, 0, 90, 1, HALF_FLIP_SECONDS, Ease::InCubic, blur, {done.owner(), turnIn});
    readyCopy(*newCard, Seconds(HALF_FLIP_SECONDS));
}

void fadeCardIn(const Ref<DisplayObject>& card, const Task& done) {
    if (Config::isMobile()) {
        done();
        return;
    }
    // The copy is taken after the delay, by when the card has its figures.
    const auto fade = [card, done] {
        AnimationManager::blurToSnapshot(card, 0, 0, 0, 1, FADE_SECONDS, 0, Ease::OutCubic, done);
    };
    after(FADE_DELAY, {done.owner(), fade});
    readyCopy(*card, FADE_DELAY);
}

} // namespace vq
