#pragma once

#include "ui/controls/HBox.h"

namespace vq {

/// A row of choices, which show their state by being ISelectable. The first one added is selected at once.
/// Fires Event::CHANGE for every new value, and then Event::SELECT for every press.
class HRadio : public HBox {
public:
    explicit HRadio(double width = NOT_A_NUMBER, double height = NOT_A_NUMBER, double gap = 5);

    void appendChild(Ref<DisplayObject> child) override;

    /// The selected index, or -1. One outside the row is kept, and selects nothing.
    int value() const { return m_value; }
    void setValue(int index);

private:
    void markChild(int index, bool selected);
    void handlePress(Event& event);

    int m_value = -1;
};

} // namespace vq
