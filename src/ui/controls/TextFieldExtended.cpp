/*
 * Wraps one stroked text field in a view, whose size is computed from the field and not measured
 * from the filters drawn around it.
 */
#include "ui/controls/TextFieldExtended.h"

#include "ui/skin/AssetFactory.h"

namespace vq {

namespace {

/// Room for the slant of the last letter.
constexpr double WIDTH_FACTOR = 1.04;

} // namespace

TextFieldExtended::TextFieldExtended(Typeface font, uint32_t color, double size, std::string text, double stroke,
                                     double depth)
    : m_field(addChild(AssetFactory::TextFieldWithStroke(font, color, size, std::move(text)))), m_stroke(stroke) {
    m_field->setX(stroke / 2);
    m_field->setFilters({AssetFactory::textShadow(depth), AssetFactory::textOutline(stroke)});
    // A field 100 wide with a stroke of 3 gives 100 * 1.04 + 3 = 107.
    setSize(m_field->width() * WIDTH_FACTOR + stroke, m_field->height());
}

void TextFieldExtended::setAlign(TextAlign align) {
    m_field->setAlign(align);
    if (align == TextAlign::Center)
        m_field->setAutoSize(AutoSize::Center);
    else
        m_field->setAutoSize(align == TextAlign::Right ? AutoSize::Right : AutoSize::Left);
}

void TextFieldExtended::setText(std::string text) {
    // The field gets the text first, because the width below is read from it.
    m_field->setText(std::move(text));
    setWidth(m_field->width() * WIDTH_FACTOR + 2 * m_stroke);
}

} // namespace vq
