#include "board/panel/CardTurns.h"

#include "core/config/Config.h"
#include "runtime/base/Clock.h"
#include "ui/animation/AnimationManager.h"

namespace vq {

namespace {

constexpr double HALF_FLIP_SECONDS = 0.3;
constexpr Milliseconds FADE_DELAY = 200ms;
constexpr double FADE_SECONDS = 0.4;

} // namespace

void flipCards(const Ref<DisplayObject>& oldCard, const Ref<DisplayObject>& newCard, const Task& done) {
    const MotionBlur blur = Config::isMobile() ? MotionBlur::No : MotionBlur::Yes;
    const auto turnIn = [newCard, blur, done] {
        AnimationManager::cardRotateTo2(newCard, 270, 360, 0, HALF_FLIP_SECONDS, Ease::OutCubic, blur, done);
    };
    AnimationManager::cardRotateTo2(oldCard, 0, 90, 1, HALF_FLIP_SECONDS, Ease::InCubic, blur, {done.owner(), turnIn});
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
}

} // namespace vq
