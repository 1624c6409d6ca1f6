/*
 * Keeps at most one button of a group selected. A click leads to setValue, which moves the
 * selected state to the button of the new text.
 */
#include "ui/controls/SwitchControl.h"

#include <algorithm>

namespace vq {

void SwitchControl::addButton(const Ref<Button>& button, std::string value) {
    if (std::ranges::any_of(m_choices, [&](const Choice& choice) { return choice.button.get() == button.get(); }))
        return;
    m_choices.push_back({button, value});
    button->addEventListener(PointerEvent::CLICK, {this, [this, value] { setValue(value); }});
}

void SwitchControl::setValue(const std::string& value) {
    Button* button = buttonFor(value);
    // Until a button is selected, a value equal to the stored one still counts as new.
    if (!button || (m_selected && value == m_value))
        return;
    if (m_selected)
        m_selected->setSelected(false);
    m_value = value;
    m_selected = button;
    button->setSelected(true);
    dispatchEvent(Event(Event::CHANGE));
}

Button* SwitchControl::buttonFor(const std::string& value) const {
    // Searched from the back: of two buttons with the same value, the later one wins.
    const auto last = std::ranges::find(m_choices.rbegin(), m_choices.rend(), value, &Choice::value);
    return last == m_choices.rend() ? nullptr : last->button.get();
}

} // namespace vq
