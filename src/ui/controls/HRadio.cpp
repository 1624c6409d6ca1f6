/*
 * Turns a press on a child into a selected index: the handler looks up the child's place in the
 * row and hands it to setValue, which moves the mark and announces the change before the press
 * itself is announced.
 */
#include "ui/controls/HRadio.h"

#include "runtime/display/PointerEvent.h"

namespace vq {

HRadio::HRadio(double width, double height, double gap) : HBox(width, height, gap) {}

void HRadio::appendChild(Ref<DisplayObject> child) {
    HBox::appendChild(child);
    child->addEventListener(PointerEvent::MOUSE_DOWN, {this, &HRadio::handlePress});
    if (m_value == -1)
        setValue(0);
}

void HRadio::setValue(int index) {
    if (index == m_value)
        return;
    markChild(m_value, false);
    markChild(index, true);
    m_value = index;
    dispatchEvent(Event(Event::CHANGE));
}

void HRadio::markChild(int index, bool selected) {
    if (index >= 0 && index < length())
        callViewMethod(getChildAt(index), &ISelectable::setSelected, selected);
}

void HRadio::handlePress(Event& event) {
    const auto* child = event.currentTargetAs<DisplayObject>();
    // Nothing here takes the listener off a child that leaves the row, so its later presses are
    // dropped.
    if (!holds(child))
        return;
    setValue(getChildIndex(child));
    dispatchEvent(Event(Event::SELECT));
}

} // namespace vq
