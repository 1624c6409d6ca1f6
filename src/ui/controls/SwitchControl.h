#pragma once

#include "ui/controls/Button.h"

namespace vq {

/// An exclusive choice among Buttons, each standing for a text. Fires Event::CHANGE for every new value.
class SwitchControl : public EventDispatcher {
public:
    void addButton(const Ref<Button>& button, std::string value);

    /// Empty at first. A value that has no button is ignored.
    const std::string& value() const { return m_value; }
    void setValue(const std::string& value);

    void dispose() { m_choices.clear(); }

private:
    struct Choice {
        Weak<Button> button;
        std::string value;
    };

    Button* buttonFor(const std::string& value) const;

    std::vector<Choice> m_choices;
    Weak<Button> m_selected;
    std::string m_value;
};

} // namespace vq
