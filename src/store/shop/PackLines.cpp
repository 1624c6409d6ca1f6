/*
 * Turns the numbered lines of a store's art into a choice of one pack. The constructor collects
 * and hides the lines, addLine shows them one after another with a radio button each, and clear
 * takes the buttons away for a new list. m_choices fills from the front, so its size is both the
 * number of lines shown and the index of the next.
 */
#include "store/shop/PackLines.h"

#include "ui/controls/SwitchControl.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"

namespace vq {

namespace {

constexpr int BEST_LINE = 0;

} // namespace

PackLines::PackLines(const Sprite& art, int popularLine, Point radioPosition)
    : m_popularLine(popularLine), m_radioPosition(radioPosition) {
    // Stops at the first missing number: with "line0", "line1" and "line3" in the art, only two
    // lines are found.
    for (int index = 0; const auto line = art.findChild<Sprite>("line" + std::to_string(index)); ++index) {
        line->child("best")->setVisible(index == BEST_LINE);
        line->child("popular")->setVisible(index == popularLine);
        line->child("arrowBlue")->setVisible(true);
        line->child("arrowWhite")->setVisible(index == BEST_LINE || index == popularLine);
        line->setHandCursor(true);
        // Clicks on the texts or the radio button land on the line itself, so the whole line
        // selects.
        line->setMouseChildren(false);
        line->addEventListener(PointerEvent::CLICK, {this, [this, index] { selectLine(index); }});
        m_lines.push_back(line);
    }
    // Also creates the radio group, which value and addLine use without a null check.
    clear();
}

void PackLines::clear() {
    for (const Choice& choice : m_choices)
        choice.radio->removeFromParent();
    m_choices.clear();
    for (const Ref<Sprite>& line : m_lines)
        line->setVisible(false);
    // A new group drops the old values together with the selection.
    m_radioGroup = make<SwitchControl>();
}

Ref<Sprite> PackLines::addLine(const std::string& value) {
    if (m_choices.size() == m_lines.size())
        return nullptr;
    const Ref<Sprite> line = m_lines[count()];
    line->setVisible(true);
    const auto radio = line->addChild(AssetFactory::ButtonFromMC(makeSymbol(radioSkinOf(count()))));
    radio->setPosition(m_radioPosition);
    m_radioGroup->addButton(radio, value);
    m_choices.push_back({radio, value});
    return line;
}

const char* PackLines::radioSkinOf(int index) const {
    if (index == BEST_LINE)
        return SkinAssets::POPUP_BUY_BROWN_RADIO_BUTTON_SOURCE_MC;
    if (index == m_popularLine)
        return SkinAssets::POPUP_BUY_BLUE_RADIO_BUTTON_SOURCE_MC;
    return SkinAssets::POPUP_BUY_RADIO_BUTTON_SOURCE_MC;
}

void PackLines::selectLine(int index) {
    // Compares with the lines shown, not with those in the art, because only shown lines have an
    // entry in m_choices.
    if (index >= 0 && index < count())
        m_radioGroup->setValue(m_choices[index].value);
}

const std::string& PackLines::value() const {
    return m_radioGroup->value();
}

} // namespace vq
