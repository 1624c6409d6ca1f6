/*
 * Lays out a tab whose arrow turns over with the selected state and whose label makes room for an
 * alert dot while that shows.
 */
#include "missions/panel/MissionsPanelExpandBtn.h"

#include "missions/MissionsAssets.h"
#include "missions/widgets/MissionViewParts.h"

namespace vq {

namespace {

constexpr Point DOT_PLACE{21, 9};
constexpr double ARROW_FROM_RIGHT = 18;
constexpr double LABEL_LEFT = 10;
constexpr double LABEL_LEFT_BESIDE_DOT = 28;
constexpr double LABEL_RIGHT = 90;

} // namespace

MissionsPanelExpandBtn::MissionsPanelExpandBtn(std::string label) {
    setName("missionsTab");
    setHandCursor(true);
    setMouseChildren(false);
    m_but = addChild(makeSymbol(MissionsAssets::MissionsPanelButton));
    m_indicator = addChild(make<AlertIndicator>());
    m_indicator->setPosition(DOT_PLACE);
    m_indicator->setVisible(false);
    m_icon = addPicture(*this, MissionsAssets::MissionsPanelIconExpanded);
    m_label = addLabel(*this, {font_VAG, 12, 0x5B2400, TextAlign::Center},
                       {LABEL_LEFT, 0, LABEL_RIGHT - LABEL_LEFT, m_but->height()}, std::move(label));
    setSelected(false);
}

void MissionsPanelExpandBtn::setSelected(bool selected) {
    m_selected = selected;
    const Rect arrow = m_icon->localBounds();
    const Point upright{m_but->width() - ARROW_FROM_RIGHT, centredIn(m_but->height(), arrow.height)};
    m_icon->setRotation(selected ? 180 : 0);
    // The arrow turns about its origin, which throws it up and to the left; adding the bottom
    // right corner of its bounds brings it back. An arrow of 10 by 6 with its origin in the top
    // left corner moves from (72, 7) to (82, 13) and so covers the same box.
    m_icon->setPosition(selected ? upright + arrow.bottomRight() : upright);
}

void MissionsPanelExpandBtn::setIndicatorVisible(bool visible) {
    // AlertIndicator::setShown() restarts the blink even for a dot that shows already, so an
    // unchanged state ends here.
    if (visible == indicatorVisible())
        return;
    m_indicator->setShown(visible);
    m_label->setX(visible ? LABEL_LEFT_BESIDE_DOT : LABEL_LEFT);
    // Keeps the right edge at 90: the width is 80 from x 10 and 62 from x 28.
    m_label->setWidth(LABEL_RIGHT - m_label->x());
}

} // namespace vq
