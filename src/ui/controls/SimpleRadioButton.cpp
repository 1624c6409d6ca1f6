/*
 * Shows the choice by swapping a button's up state for its down state. A press finds its button's
 * index, and setSelectedIndex then sets every button again from that index, so the last choice is
 * freed in the same pass; SELECT follows at the end.
 */
#include "ui/controls/SimpleRadioButton.h"

#include "runtime/display/PointerEvent.h"

#include <algorithm>

namespace vq {

SimpleRadioButton::SimpleRadioButton(std::vector<Ref<SimpleButton>> buttons) : m_buttons(std::move(buttons)) {
    for (const Ref<SimpleButton>& button : m_buttons) {
        // Kept in step with m_buttons, since selecting a button overwrites its up state and this
        // is the way back.
        m_upStates.push_back(button->upState());
        button->addEventListener(PointerEvent::MOUSE_DOWN, {this, &SimpleRadioButton::handlePress});
    }
}

void SimpleRadioButton::setSelectedIndex(int index) {
    if (index == m_selectedIndex || index < 0 || index >= std::ssize(m_buttons))
        return;
    m_selectedIndex = index;
    for (int place = 0; place < std::ssize(m_buttons); ++place) {
        SimpleButton& button = *m_buttons[place];
        const bool isFree = place != index;
        button.setEnabled(isFree);
        button.setMouseEnabled(isFree);
        button.setUpState(isFree ? m_upStates[place] : button.downState());
    }
}

SimpleButton* SimpleRadioButton::selected() const {
    return m_selectedIndex < 0 ? nullptr : m_buttons[m_selectedIndex].get();
}

void SimpleRadioButton::setSelected(const SimpleButton* button) {
    const auto found = std::ranges::find(m_buttons, button, &Ref<SimpleButton>::get);
    // A button that is not found gives an index equal to the size, which the range check turns
    // away.
    setSelectedIndex(static_cast<int>(found - m_buttons.begin()));
}

void SimpleRadioButton::dispachSelected() {
    dispatchEvent(Event(Event::SELECT));
}

void SimpleRadioButton::handlePress(Event& event) {
    setSelected(event.currentTargetAs<SimpleButton>());
    dispachSelected();
}

} // namespace vq
