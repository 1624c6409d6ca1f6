/*
 * Swaps a button's art as the pointer acts on it. The art setters, setEnabled() and the pointer
 * events all end in show(), which picks the art for the state and puts it in as child 0, while
 * m_shown remembers what was put there. Art that is not showing lives only in the slots, so name
 * lookup and retirement visit those too.
 */
#include "runtime/display/SimpleButton.h"

#include "runtime/display/PointerEvent.h"

namespace vq {

SimpleButton::SimpleButton(Ref<DisplayObject> up, Ref<DisplayObject> over, Ref<DisplayObject> down,
                           Ref<DisplayObject> hit) {
    setMouseChildren(false);
    setHandCursor(true);
    setUpState(std::move(up));
    setOverState(std::move(over));
    setDownState(std::move(down));
    setHitTestState(std::move(hit));
}

void SimpleButton::setUpState(Ref<DisplayObject> art) {
    setArt(m_up, std::move(art));
}

void SimpleButton::setOverState(Ref<DisplayObject> art) {
    setArt(m_over, std::move(art));
}

void SimpleButton::setDownState(Ref<DisplayObject> art) {
    setArt(m_down, std::move(art));
}

void SimpleButton::setHitTestState(Ref<DisplayObject> art) {
    setArt(m_hit, std::move(art));
    setHitArea(m_hit);
}

void SimpleButton::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled)
        show(State::Up);
}

DisplayObject* SimpleButton::getChildByName(std::string_view name) const {
    for (const auto& art : {m_up, m_over, m_down, m_hit}) {
        if (art && art->name() == name)
            return art;
    }
    return Sprite::getChildByName(name);
}

// The base call may already have retired the art that shows, and one view may fill several slots;
// the check keeps such a view from being retired twice.
void SimpleButton::retire() {
    Sprite::retire();
    for (const auto& art : {m_up, m_over, m_down, m_hit}) {
        if (art && !art->isRetired())
            art->retire();
    }
}

Cursor SimpleButton::cursorAt(Point local) const {
    return m_enabled ? Sprite::cursorAt(local) : Cursor::Arrow;
}

// A release leads to Over rather than Up, because the pointer is still on the button; only its
// leaving brings Up back.
void SimpleButton::reactToPointer(const PointerEvent& event) {
    if (!m_enabled)
        return;
    if (event.type() == PointerEvent::MOUSE_DOWN)
        show(State::Down);
    else if (event.type() == PointerEvent::MOUSE_OVER || event.type() == PointerEvent::MOUSE_UP)
        show(State::Over);
    else if (event.type() == PointerEvent::MOUSE_OUT)
        show(State::Up);
}

// Art that is already showing must stay attached: show() would find it equal to m_shown and return
// without adding it again. This happens when the same view is given for both up and over.
void SimpleButton::setArt(Ref<DisplayObject>& slot, Ref<DisplayObject> art) {
    if (art && art.get() != m_shown.get())
        art->removeFromParent();
    slot = std::move(art);
    show(m_state);
}

// With no down art, Down shows over; with neither, it shows up. The state is stored even when the
// art stays the same.
void SimpleButton::show(State state) {
    m_state = state;
    const Ref<DisplayObject>& art = state == State::Down && m_down ? m_down
                                    : state != State::Up && m_over ? m_over
                                                                   : m_up;
    if (art.get() == m_shown.get())
        return;
    const Ref<DisplayObject> old = std::exchange(m_shown, art);
    // Other code may have moved the old art to another parent, and then it is no longer this
    // button's to remove.
    if (old && old->parent() == this)
        Sprite::removeChild(old);
    if (m_shown)
        Sprite::addChildAt(m_shown, 0);
}

} // namespace vq
