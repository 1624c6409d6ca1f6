/*
 * Wraps a SimpleButton, which shows the art and takes the pointer, and sends its events on as the
 * Button's own. Disabling changes the inner button, while selection changes the Button itself, by
 * an overlay child or by its own alpha. The two looks are thus independent and can show together.
 */
#include "ui/controls/Button.h"

#include "runtime/display/SimpleButton.h"

namespace vq {

namespace {

constexpr double SELECTED_ALPHA = 0.4;
constexpr const char* RESENT_EVENTS[] = {
    PointerEvent::CLICK,      PointerEvent::DOUBLE_CLICK, PointerEvent::MOUSE_DOWN,
    PointerEvent::MOUSE_MOVE, PointerEvent::MOUSE_OUT,    PointerEvent::MOUSE_OVER,
    PointerEvent::MOUSE_UP,   PointerEvent::ROLL_OUT,     PointerEvent::ROLL_OVER,
};

} // namespace

// Without normal art the size is 0 by 0, and art set later leaves it so.
Button::Button(Ref<DisplayObject> normal, Ref<DisplayObject> over, Ref<DisplayObject> down, Ref<DisplayObject> hit,
               double disabledAlpha, Ref<DisplayObject> selectedAsset)
    : BaseView(normal ? normal->width() : 0, normal ? normal->height() : 0),
      m_button(addChild(make<SimpleButton>(normal, over, down, hit))),
      m_disabledAlpha(disabledAlpha) {
    for (const char* type : RESENT_EVENTS)
        m_button->addEventListener(type, {this, &Button::resend});
    setSelectedAsset(std::move(selectedAsset));
}

void Button::resend(Event& event) {
    // Stops the inner event, so listeners on the Button do not hear both it and the new one. While
    // disabled, neither gets out.
    event.stopImmediatePropagation();
    if (enabled())
        dispatchEvent(PointerEvent(event.type()));
}

bool Button::enabled() const {
    return m_button->enabled();
}

void Button::setEnabled(bool enabled) {
    m_button->setEnabled(enabled);
    m_button->setMouseEnabled(enabled);
    m_button->setAlpha(enabled ? 1 : m_disabledAlpha);
    // False for either value: the inner button is the pointer's target, not the container around
    // it.
    setMouseEnabled(false);
}

void Button::setSelected(bool selected) {
    // The old value comes back from the exchange, so setting the same state twice changes nothing
    // on show.
    if (std::exchange(m_selected, selected) != selected)
        showSelection(selected);
}

void Button::setSelectedAsset(Ref<DisplayObject> overlay) {
    // An overlay once set can be replaced but not taken away.
    if (!overlay)
        return;
    if (const auto sprite = overlay.as<Sprite>())
        sprite->ignorePointer();
    // The old look, overlay or fade, has to go while m_selectedAsset still tells which one it is;
    // after the swap the old overlay would stay on show.
    if (m_selected)
        showSelection(false);
    m_selectedAsset = std::move(overlay);
    if (m_selected)
        showSelection(true);
}

void Button::showSelection(bool shown) {
    if (!m_selectedAsset)
        setAlpha(shown ? SELECTED_ALPHA : 1);
    else if (shown)
        addChildAt(m_selectedAsset, getChildIndex(m_button) + 1);
    else
        m_selectedAsset->removeFromParent();
}

void Button::setUpState(Ref<DisplayObject> art) {
    m_button->setUpState(std::move(art));
}

void Button::setOverState(Ref<DisplayObject> art) {
    m_button->setOverState(std::move(art));
}

void Button::setDownState(Ref<DisplayObject> art) {
    m_button->setDownState(std::move(art));
}

void Button::setHitTestState(Ref<DisplayObject> art) {
    m_button->setHitTestState(std::move(art));
}

} // namespace vq
