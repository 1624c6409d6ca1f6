#pragma once

#include "runtime/display/SimpleButton.h"

namespace vq {

/// A radio group over buttons that stand in art. The selected one looks pressed and takes no input.
/// Fires Event::SELECT after a press, and nothing for a choice made by code.
class SimpleRadioButton : public EventDispatcher {
public:
    explicit SimpleRadioButton(std::vector<Ref<SimpleButton>> buttons);

    const std::vector<Ref<SimpleButton>>& buttons() const { return m_buttons; }
    /// -1 at first. Both setters ignore what is not in the group.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    SimpleButton* selected() const;
    void setSelected(const SimpleButton* button);

    void dispachSelected();

private:
    void handlePress(Event& event);

    std::vector<Ref<SimpleButton>> m_buttons;
    std::vector<Ref<DisplayObject>> m_upStates;
    int m_selectedIndex = -1;
};

} // namespace vq
