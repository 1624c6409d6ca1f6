#include "ui/animation/BaseTransition.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Props.h"
#include "ui/views/ViewHooks.h"

namespace vq {

namespace {

constexpr auto READY_CHECK_INTERVAL = 50ms;
/// The longest that a zoom waits for the screen that it brings in: then it shows that screen as it is. The screen that
/// it takes away waits as long at most for its copy.
constexpr auto LONGEST_WAIT = 300ms;

} // namespace

BaseTransition::BaseTransition()
    : m_readyCheck(READY_CHECK_INTERVAL, {this, &BaseTransition::checkRevealed},
                   static_cast<int>(LONGEST_WAIT / READY_CHECK_INTERVAL)),
      m_removedWait(LONGEST_WAIT, {this, &BaseTransition::copyRemoved}),
      m_drawingWait(LONGEST_WAIT, {this, &BaseTransition::startMoving}) {}

Ref<DisplayObject> BaseTransition::snapShot(const DisplayObject* view) const {
    if (!view || !(view->width() > 0 && view->height() > 0))
        return nullptr;
    constexpr uint32_t BLACK = 0;
    const auto ground = m_transparentSnapshot ? std::nullopt : std::optional(BLACK);
    const auto copy = make<Bitmap>(BitmapData::snapshot(*view, view->width(), view->height(), {}, ground));
    copy->setPosition(view->position());
    return copy;
}

void BaseTransition::play(DisplayObject* removed, const Motion& leaving, DisplayObject* revealed,
                          const Motion& arriving, Above above, const Task& callback) {
    m_callback = callback;
    m_isRunning = true;
    m_moves = {removed, revealed, leaving, arriving, above, nullptr};
    m_removedShows = removed && m_takeOff && !m_removedWait.isDue(*removed, removed->width(), removed->height());
    if (!m_removedShows)
        copyRemoved();
}

void BaseTransition::copyRemoved() {
    // The copy of the screen that leaves is taken once its pictures are drawn, so that the frame of the tap that
    // starts the move does not also draw all that has changed on that screen since the last frame, such as a button
    // pressed. Until then it stays on show, as it is, and the screen that comes waits.
    const DisplayObject* removed = m_moves.removed.get();
    if (m_removedShows && removed && !m_removedWait.isDue(*removed, removed->width(), removed->height()))
        return;
    m_moves.removedCopy = snapShot(removed);
    if (m_moves.removedCopy)
        addChild(m_moves.removedCopy);
    // Before the screen that comes is readied, since an end at once would make it the current screen.
    if (std::exchange(m_removedShows, false))
        m_takeOff();
    DisplayObject* revealed = m_moves.revealed.get();
    callViewMethod(revealed, &IRevealable::prepareToReveal);
    const auto* revealable = dynamic_cast<const IRevealable*>(revealed);
    if (revealable && !revealable->isReadyToReveal())
        m_readyCheck.start();
    else
        startMoving();
}

void BaseTransition::checkRevealed() {
    const auto* revealable = dynamic_cast<const IRevealable*>(m_moves.revealed.get());
    if (!m_readyCheck.running() || !revealable || revealable->isReadyToReveal())
        startMoving();
}

void BaseTransition::startMoving() {
    m_readyCheck.reset();
    // The copy of the screen that comes waits until its pictures are drawn, a frame's budget at a time, so that no
    // frame stalls on a whole screen of them.
    const DisplayObject* revealed = m_moves.revealed.get();
    if (!revealed)
        m_drawingWait.cancel();
    else if (!m_drawingWait.isDue(*revealed, revealed->width(), revealed->height()))
        return;
    const Ref<DisplayObject> removedCopy = m_moves.removedCopy;
    const Ref<DisplayObject> revealedCopy = snapShot(m_moves.revealed.get());
    const Task end{this, &BaseTransition::finish};
    if (removedCopy)
        animate(removedCopy, m_moves.leaving, revealedCopy ? Task() : end);
    if (revealedCopy)
        animate(addChild(revealedCopy), m_moves.arriving, end);
    if (removedCopy && m_moves.above == Above::Removed)
        addChild(removedCopy);
    if (!removedCopy && !revealedCopy)
        finish();
}

void BaseTransition::animate(const Ref<DisplayObject>& copy, const Motion& motion, const Task& then) {
    const Rect rest = copy->bounds();
    const auto cornerAt = [&](double scale) { return rest.center() - Point{rest.width, rest.height} * (scale / 2); };
    copy->setPosition(cornerAt(motion.from.scale));
    copy->setScale(motion.from.scale);
    copy->setAlpha(motion.from.alpha);
    tween(*copy)
        .to(prop::x, cornerAt(motion.to.scale).x)
        .to(prop::y, cornerAt(motion.to.scale).y)
        .to(prop::scaleX, motion.to.scale)
        .to(prop::scaleY, motion.to.scale)
        .to(prop::alpha, motion.to.alpha)
        .seconds(motion.seconds)
        .then(then);
}

void BaseTransition::zoomBackwards(DisplayObject* removed, DisplayObject* revealed, double revealSeconds,
                                   const Task& callback) {
    const Motion arriving{.from = {.scale = FAR_SCALE}, .to = {}, .seconds = revealSeconds};
    play(removed, {.from = {}, .to = NEAR_AND_CLEAR}, revealed, arriving, Above::Removed, callback);
}

void BaseTransition::finish() {
    // Emptied first, because the callback may start the next animation.
    const Task callback = m_callback;
    dispose();
    callback();
}

void BaseTransition::dispose() {
    m_readyCheck.reset();
    m_removedWait.cancel();
    m_drawingWait.cancel();
    m_removedShows = false;
    m_moves = {};
    for (const Ref<DisplayObject>& copy : children())
        removeTweens(*copy);
    removeChildren();
    m_callback = nullptr;
    m_isRunning = false;
}

} // namespace vq
