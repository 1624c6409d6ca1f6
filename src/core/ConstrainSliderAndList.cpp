/*
 * Copies the value of whichever control changed into the other one. The constructor subscribes
 * both handlers and then runs the list's handler once, so at the start the slider takes the list's
 * position. The slider drives the list freely, while the list reaches the slider only when the
 * slider takes values.
 */
#include "core/ConstrainSliderAndList.h"

#include "runtime/base/EventDispatcher.h"

namespace vq {

namespace {

// The value interface does not derive from the dispatcher, so this casts across; a control that is
// no dispatcher makes it throw.
EventDispatcher& eventsOf(IValue& control) {
    return dynamic_cast<EventDispatcher&>(control);
}

} // namespace

ConstrainSliderAndList::ConstrainSliderAndList(IValue* slider, IValue* list) : m_slider(slider), m_list(list) {
    eventsOf(*m_slider).addEventListener(Event::CHANGE, {this, &ConstrainSliderAndList::handleSliderChange});
    eventsOf(*m_list).addEventListener(Event::CHANGE, {this, &ConstrainSliderAndList::handleListChange});
    // A list often has its content before it is bound, and its first change has gone by then.
    handleListChange();
}

void ConstrainSliderAndList::dispose() {
    if (m_slider)
        eventsOf(*m_slider).removeEventListener(Event::CHANGE, {this, &ConstrainSliderAndList::handleSliderChange});
    if (m_list)
        eventsOf(*m_list).removeEventListener(Event::CHANGE, {this, &ConstrainSliderAndList::handleListChange});
}

void ConstrainSliderAndList::handleSliderChange() {
    if (m_list)
        m_list->setValue(m_slider->value());
}

// While the slider refuses values, its enabled state is left alone too.
void ConstrainSliderAndList::handleListChange() {
    if (!m_slider || !m_slider->allowSetValue())
        return;
    m_slider->setValue(m_list->value());
    m_slider->setEnabled(m_list->allowSetValue());
}

} // namespace vq
