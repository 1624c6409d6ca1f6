#pragma once

#include "runtime/text/TextField.h"
#include "ui/views/BaseView.h"

namespace vq {

/// One line of outlined and shadowed text whose stored width follows the text.
class TextFieldExtended : public BaseView {
public:
    TextFieldExtended(Typeface font, uint32_t color, double size = 30, std::string text = "", double stroke = 3,
                      double depth = 10);

    /// Also the side that stays in place when the text changes.
    void setAlign(TextAlign align);
    const std::string& text() const { return m_field->text(); }
    void setText(std::string text);
    double textWidth() const { return m_field->textWidth(); }

private:
    Ref<TextField> m_field;
    double m_stroke;
};

} // namespace vq
