/*
 * Turns raw pointer, key and text input into events on views. Moves, presses, releases and wheel
 * turns pass through arriveAt(), which brings the hover up to date before it names the target, so
 * over and out events precede the event itself. A press leaves its view in m_pressed for the
 * release to compare, and a press that strays from its gesture leaves none. Keys and text go by
 * the focus instead of the position.
 */
#include "runtime/display/input/InputRouter.h"

#include "runtime/base/Loop.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace vq {

namespace {

constexpr Milliseconds DOUBLE_CLICK_TIME = PointerEvent::DOUBLE_CLICK_TIME;
/// How far from its first press a finger's next press still belongs to the same double tap.
constexpr double GESTURE_REACH_INCHES = 0.25;

template <class Views>
bool includes(const Views& views, const InteractiveObject* view) {
    return std::find(views.begin(), views.end(), view) != views.end();
}

} // namespace

void InputRouter::move(Point point, PointerKind kind) {
    send(&arriveAt(point, kind), PointerEvent::MOUSE_MOVE);
}

void InputRouter::press(Point point, PointerKind kind) {
    InteractiveObject& target = arriveAt(point, kind);
    // Set after arriveAt(), so over and out events caused by the arrival still report the button
    // as it was before.
    m_isDown = true;
    m_isSwallowing = strays(point, target);
    if (m_isSwallowing) {
        // With no pressed view the coming release cannot click, and the focus stays where it was.
        m_pressed = nullptr;
        return;
    }
    m_pressed = &target;
    // The focus moves before MOUSE_DOWN is sent, and a press on a view that takes none clears it.
    setFocus(target.takesFocus() ? &target : nullptr);
    send(&target, PointerEvent::MOUSE_DOWN);
}

void InputRouter::release(Point point, PointerKind kind) {
    InteractiveObject& target = arriveAt(point, kind);
    // A press on one view released over another gives MOUSE_UP there, but no click.
    const bool wasPressed = std::exchange(m_pressed, nullptr) == &target;
    m_isDown = false;
    if (!std::exchange(m_isSwallowing, false))
        send(&target, PointerEvent::MOUSE_UP);
    // A MOUSE_UP listener may have taken the view off the stage, and then it gets no click.
    if (wasPressed && target.stage())
        click(target);
    // A lifted finger hovers over nothing, while a mouse stays and may now lie over something that
    // the click brought up.
    if (kind == PointerKind::Touch)
        leave();
    else
        refreshHover();
}

void InputRouter::wheel(Point point, double lines) {
    send(&arriveAt(point, PointerKind::Mouse), PointerEvent::MOUSE_WHEEL, Bubbles::Yes, lines);
}

void InputRouter::leave() {
    m_isPresent = false;
    hover(nullptr);
}

void InputRouter::refreshHover() {
    // Without this check a refresh after a touch would hover again at the place the finger left.
    if (m_isPresent)
        hover(m_stage.viewAt(m_position));
}

Cursor InputRouter::cursor() const {
    // The innermost view that wants something other than the arrow decides; a container is asked
    // only when those inside it want nothing special.
    for (const InteractiveObject* view : m_hovered) {
        const Cursor wanted = view ? view->cursorAt(view->globalToLocal(m_position)) : Cursor::Arrow;
        if (wanted != Cursor::Arrow)
            return wanted;
    }
    return Cursor::Arrow;
}

void InputRouter::setFocus(InteractiveObject* view) {
    if (view == m_focus)
        return;
    // Cleared before the old view hears of it, so its listeners see no focus and may set another,
    // which the check below then respects.
    if (InteractiveObject* old = std::exchange(m_focus, nullptr)) {
        old->reactToFocus(false);
        old->dispatchEvent(FocusEvent(FocusEvent::FOCUS_OUT));
    }
    // A listener may have given the focus elsewhere, or taken the view off the stage.
    if (!view || m_focus || view->stage() != &m_stage)
        return;
    m_focus = view;
    view->reactToFocus(true);
    view->dispatchEvent(FocusEvent(FocusEvent::FOCUS_IN));
}

void InputRouter::sendKey(KeyboardEvent event) {
    // Without a focused view the stage gets the keys, whereas text is dropped in sendText().
    InteractiveObject* target = m_focus ? m_focus.get() : &m_stage;
    if (event.type() == KeyboardEvent::KEY_DOWN)
        target->reactToKey(event);
    target->dispatchEvent(event);
}

void InputRouter::sendText(std::string_view text) {
    if (m_focus)
        m_focus->reactToText(text);
}

InteractiveObject& InputRouter::arriveAt(Point point, PointerKind kind) {
    m_position = point;
    m_kind = kind;
    m_isPresent = true;
    refreshHover();
    // Asked again, since rolling over may have changed what lies there.
    return *m_stage.viewAt(point);
}

// Moving from button A to button B in the same panel sends MOUSE_OUT and ROLL_OUT to A, then
// ROLL_OVER and MOUSE_OVER to B. The panel is in both paths, so it gets no roll event. The stage
// is in no path.
void InputRouter::hover(InteractiveObject* target) {
    Path entered;
    for (InteractiveObject* view = target; view && view != &m_stage; view = view->parent())
        entered.emplace_back(view);
    // The new path is stored before any event goes out, so a listener that causes another hover()
    // is compared with the current state.
    const Path left = std::exchange(m_hovered, entered);
    InteractiveObject* oldTarget = left.empty() ? nullptr : left.front().get();
    InteractiveObject* newTarget = entered.empty() ? nullptr : entered.front().get();

    if (oldTarget != newTarget)
        send(oldTarget, PointerEvent::MOUSE_OUT);
    for (InteractiveObject* view : left) {
        if (!includes(entered, view))
            send(view, PointerEvent::ROLL_OUT, Bubbles::No);
    }
    // Outermost first, the reverse of the roll-outs.
    for (auto view = entered.rbegin(); view != entered.rend(); ++view) {
        if (!includes(left, *view))
            send(*view, PointerEvent::ROLL_OVER, Bubbles::No);
    }
    if (oldTarget != newTarget)
        send(newTarget, PointerEvent::MOUSE_OVER);
}

void InputRouter::click(InteractiveObject& target) {
    // DOUBLE_CLICK takes the place of the second CLICK, and the target is then forgotten, so three
    // quick clicks on such a view give CLICK, DOUBLE_CLICK, CLICK.
    const bool isSecond =
        target.doubleClickEnabled() && m_lastClicked == &target && loop().now() - m_lastClickTime <= DOUBLE_CLICK_TIME;
    m_lastClicked = isSecond ? nullptr : &target;
    m_lastClickTime = loop().now();
    send(&target, isSecond ? PointerEvent::DOUBLE_CLICK : PointerEvent::CLICK);
}

bool InputRouter::strays(Point point, InteractiveObject& target) {
    // The device's own dialogs keep their own counsel, and a press on one ends the game's gesture.
    if (m_stage.overlay().contains(&target)) {
        m_lastPressTime.reset();
        return false;
    }
    const Milliseconds now = loop().now();
    // Time runs from the previous press but distance from the first. At 160 units to the inch the
    // reach is 0.25 * 160 = 40, so a quick press 30 units away goes on the gesture and one 50 away
    // begins another.
    const bool isFollowUp = m_lastPressTime && now - *m_lastPressTime <= DOUBLE_CLICK_TIME &&
                            (point - m_gesturePlace).length() <= GESTURE_REACH_INCHES * m_stage.dpi();
    // Noted for swallowed presses too, so steady quick tapping prolongs the gesture.
    m_lastPressTime = now;
    if (isFollowUp)
        return m_gestureTarget != &target;
    m_gestureTarget = &target;
    m_gesturePlace = point;
    return false;
}

void InputRouter::send(InteractiveObject* target, const char* type, Bubbles bubbles, double delta) {
    // The target is null when the pointer came from or went to the bare stage.
    if (!target || target->isRetired())
        return;
    PointerEvent event(type, bubbles,
                       {.stagePosition = m_position,
                        .localPosition = target->globalToLocal(m_position),
                        .kind = m_kind,
                        .buttonDown = m_isDown,
                        .delta = delta});
    // The view's own reaction comes before the listeners, with the same event.
    target->reactToPointer(event);
    target->dispatchEvent(event);
}

} // namespace vq
