/*
 * Lays a centred text over a picture button and switches both off together. The up picture is
 * measured once, and that rectangle serves as the label's box and as the bounds of the whole view,
 * whatever the text does.
 */
#include "missions/widgets/MissionButtonWithLabel.h"

#include "missions/widgets/MissionViewParts.h"
#include "ui/skin/AssetFactory.h"

namespace vq {

namespace {

constexpr double LABEL_SIZE_PER_STROKE = 5;
constexpr double LABEL_ALPHA = 0.9;

} // namespace

MissionButtonWithLabel::MissionButtonWithLabel(std::string label, const MissionButtonLook& look) {
    const auto up = makeSymbol(look.up);
    const auto over = makeSymbol(look.over);
    m_face = up->bounds();
    m_button = addChild(make<SimpleButton>(up, over, up, over));

    m_label = addLabel(*this, {font_Badaboom, look.labelSize, 0xFFFFFF, TextAlign::Center}, m_face);
    m_label->setFilters({AssetFactory::textOutline(look.labelSize / LABEL_SIZE_PER_STROKE, look.labelStrokeColor)});
    m_label->setAlpha(LABEL_ALPHA);
    setLabel(std::move(label));
}

void MissionButtonWithLabel::setLabel(std::string label) {
    m_label->setText(std::move(label));
    // textHeight leaves out the field's gutters, so both are added before centring. This depends
    // on the text and has to be redone for each new label.
    m_label->setY(centredIn(m_face.height, m_label->textHeight() + 2 * TextField::GUTTER));
}

void MissionButtonWithLabel::setEnabled(bool enabled) {
    m_button->setEnabled(enabled);
    m_button->setMouseEnabled(enabled);
    // The view itself goes deaf too, since listeners for clicks sit on it and not on the inner
    // button.
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
}

} // namespace vq
