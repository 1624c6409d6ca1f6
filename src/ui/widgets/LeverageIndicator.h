#pragma once

#include "ui/views/BaseView.h"

namespace vq {

class TextField;

/// The steps under the power-play slider: labels with ticks, spread over the width, the chosen one in yellow.
class LeverageIndicator : public BaseView {
public:
    explicit LeverageIndicator(double width = NOT_A_NUMBER, double height = NOT_A_NUMBER,
                               const std::vector<std::string>& items = {});

    /// Replaces all labels, and chooses the first.
    void setItems(const std::vector<std::string>& items);
    /// The chosen index, kept within the labels; NaN without any. One between two labels marks neither.
    double value() const { return m_value; }
    void setValue(double value);

private:
    Ref<Sprite> addStep(const std::string& text);

    std::vector<Ref<TextField>> m_labels;
    double m_value = NOT_A_NUMBER;
};

} // namespace vq
