/*
 * Lays out a popup that grows with its content: a timer makes it taller, and a second goal makes
 * it wider and brings in the separator. Everything below the info view is placed from the part
 * above it, so the order of the steps in updateBackground() matters. Goal views are addressed by
 * the index that addTaskInfo() gave them, and none is ever removed.
 */
#include "missions/popups/MissionDetailsYieldPopup.h"

#include "core/text/Lexicon.h"
#include "missions/MissionsAssets.h"
#include "missions/widgets/MissionRewardsView.h"
#include "missions/widgets/MissionViewParts.h"

namespace vq {

namespace {

constexpr Size SIZE{470, 610};
constexpr double TIMED_HEIGHT = 620;
constexpr double WIDTH_FOR_TWO = 715;
constexpr int MOST_GOALS = 2;
constexpr double TIMED_INFO_Y = 85;
constexpr double UNTIMED_INFO_Y = 65;
constexpr double REWARDS_BELOW_INFO = 95;
constexpr double GOALS_GAP = 15;
constexpr double GOAL_STEP = 325;
constexpr double SEPARATOR_DROP = 2;

} // namespace

MissionDetailsYieldPopup::MissionDetailsYieldPopup() : MissionCardPopup(SKIN_TYPE_DEFAULT, SIZE) {
    addRewards("missions.popupDetailsYield.REWARDS_LABEL", Divider::Yes);
    m_goals = contentContainer().addChild(make<Sprite>());
    m_separator = addPicture(*this, MissionsAssets::MissionYieldDetailsSeperator);
    // Stays hidden until a second goal gives it something to separate.
    setShowSeperator(false);
}

void MissionDetailsYieldPopup::setDuration(int seconds) {
    // The base call comes first because it may create the timer, on which isTimed() and so the
    // height depend: 620 with a timer, 610 without.
    MissionCardPopup::setDuration(seconds);
    setHeight(isTimed() ? TIMED_HEIGHT : SIZE.height);
}

int MissionDetailsYieldPopup::addTaskInfo() {
    const int index = static_cast<int>(m_goalViews.size());
    // A refused call changes nothing, so the width and the separator stay as the second goal left
    // them.
    if (index == MOST_GOALS)
        return -1;
    const auto view = m_goalViews.emplace_back(m_goals->addChild(make<MissionYieldProgressView>()));
    // Relative to m_goals: the first view is at 0 and the second at 325.
    view->setX(GOAL_STEP * index);
    view->setGoalLabel(Lexicon::get("missions.popupDetailsYield.GOAL_LABEL"));
    view->setCurrentLabel(Lexicon::get("missions.popupDetailsYield.CURRENT_LABEL"));
    view->setSellButtonLabel(Lexicon::get("missions.popupDetailsYield.SELL_BUTTON_LABEL"));
    view->setBuyAssetLabel(Lexicon::get("missions.popupDetailsYield.BUY_ASSET_LABEL"));
    view->setBuyAssetPrefix(Lexicon::get("missions.popupDetailsYield.BUY_ASSET_LABEL_PREFIX"));

    const bool hasTwo = index > 0;
    setShowSeperator(hasTwo);
    setWidth(hasTwo ? WIDTH_FOR_TWO : SIZE.width);
    return index;
}

int MissionDetailsYieldPopup::getTaskInfoIndex(const MissionYieldProgressView* view) const {
    return indexIn(m_goalViews, view);
}

Ref<MissionYieldProgressView> MissionDetailsYieldPopup::getTaskInfoAt(int index) const {
    // A caller can loop upwards from 0 until it gets null.
    return index >= 0 && index < std::ssize(m_goalViews) ? m_goalViews[index] : nullptr;
}

void MissionDetailsYieldPopup::updateBackground() {
    MissionCardPopup::updateBackground();
    centre(info(), isTimed() ? TIMED_INFO_Y : UNTIMED_INFO_Y);
    centreRewards(info().y() + REWARDS_BELOW_INFO);
    // centre() measures m_goals as a whole, so one view or two are centred as a block.
    centre(*m_goals, rewards().y() + rewards().height() + GOALS_GAP);
    // Reads the y that the line above has just set. With two goals the popup is 715 wide and the
    // separator is at x = 357.5.
    m_separator->setPosition(width() / 2, m_goals->y() + SEPARATOR_DROP);
}

} // namespace vq
