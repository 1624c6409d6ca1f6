/*
 * Keeps a label in step with two counts by rewriting its whole text whenever either is set.
 * Placing the label is left to the subclass.
 */
#include "missions/popups/MissionCountingPopup.h"

#include "core/text/Lexicon.h"
#include "missions/widgets/MissionViewParts.h"

namespace vq {

MissionCountingPopup::MissionCountingPopup(Size size, const char* suffixKey)
    : MissionCardPopup(SKIN_TYPE_DEFAULT, size), m_suffix(Lexicon::get(suffixKey)) {
    m_countLabel = addLabel(contentContainer(), {font_VAG, 24, 0x8AE821, TextAlign::Center}, {0, 0, 200, 40});
    m_countLabel->setFilters(raisedText(0x02293D, 4));
    // Shows "0/0" and the suffix until the counts are set.
    showCount();
}

void MissionCountingPopup::setMaxToCollect(int count) {
    m_maxToCollect = count;
    showCount();
}

void MissionCountingPopup::setValueCollected(int count) {
    m_valueCollected = count;
    showCount();
}

void MissionCountingPopup::showCount() {
    // The suffix follows directly, so it must bring its own leading space. Counts are not clamped.
    m_countLabel->setText(std::to_string(m_valueCollected) + "/" + std::to_string(m_maxToCollect) + m_suffix);
}

} // namespace vq
