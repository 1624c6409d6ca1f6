/*
 * Sets children in a row inside an inner sprite. Each gets its place once, next to the last child,
 * when it is appended; after that only the removal of an earlier child moves it.
 */
#include "ui/controls/HBox.h"

namespace vq {

HBox::HBox(double width, double height, double gap, Align align)
    : BaseView(width, height), m_row(make<Sprite>()), m_gap(gap), m_align(align) {
    // Qualified, since the override below would try to put m_row into itself.
    BaseView::appendChild(m_row);
}

void HBox::appendChild(Ref<DisplayObject> child) {
    if (holds(child))
        return;
    // The child's own x counts as an offset: one that arrives with 5 stands 5 to the right of its
    // place.
    child->setX(child->x() + nextPlace(child->width()));
    m_row->addChild(child);
}

// With a gap of 10, a last child at 40 and 60 wide puts the next at 110. Without left alignment
// the row grows from the right: in a width of 300, two children 50 wide go to 250 and 190.
double HBox::nextPlace(double childWidth) const {
    const DisplayObject* last = length() > 0 ? getChildAt(length() - 1) : nullptr;
    if (m_align == ALIGN_LEFT)
        return last ? last->x() + last->width() + m_gap : 0;
    return (last ? last->x() - m_gap : width()) - childWidth;
}

void HBox::removeChild(DisplayObject* child) {
    if (!holds(child))
        return;
    // Later children close up: for a width of 50 and a gap of 10 they move by -60 if aligned left,
    // otherwise by 60.
    const double shift = (child->width() + m_gap) * (m_align == ALIGN_LEFT ? -1 : 1);
    for (int index = getChildIndex(child) + 1; index < length(); ++index)
        getChildAt(index)->setX(getChildAt(index)->x() + shift);
    m_row->removeChild(child);
}

Ref<DisplayObject> HBox::removeChildAt(int index) {
    const Ref<DisplayObject> child = getChildAt(index);
    removeChild(child);
    return child;
}

void HBox::removeAll() {
    m_row->removeChildren();
}

void HBox::removeChildAndAbove(DisplayObject* child) {
    const int index = getChildIndex(child);
    // Everything after the child goes too, so no remaining child needs a shift.
    while (length() > index)
        m_row->removeChildAt(length() - 1);
}

void HBox::setEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) == enabled)
        return;
    for (const Ref<DisplayObject>& child : children())
        callViewMethod(child, &IEnableable::setEnabled, enabled);
}

void HBox::stretchToSubView() {
    stretchTo(children());
}

} // namespace vq
