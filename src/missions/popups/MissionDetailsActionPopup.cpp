/*
 * Lays out a popup whose tasks are rows in a stock list, each addressed by the index that
 * addTaskInfo() gave it. Rows are only ever appended, so m_rows keeps the order of the calls and
 * an index stays valid for the life of the popup.
 */
#include "missions/popups/MissionDetailsActionPopup.h"

#include "core/text/Lexicon.h"
#include "missions/MissionsAssets.h"
#include "missions/widgets/MissionRewardsView.h"
#include "missions/widgets/MissionViewParts.h"

namespace vq {

namespace {

constexpr Size SIZE{520, 550};
constexpr double INFO_Y = 85;
constexpr Point COUNT_PLACE{45, INFO_Y + 100};
// The places build on each other: the count is at 85 + 100 = 185, the rewards at 175 and the list
// at 237, so a change to INFO_Y moves them all.
constexpr double REWARDS_Y = COUNT_PLACE.y - 10;
constexpr double REWARDS_FROM_RIGHT = 70;
constexpr double LIST_Y = COUNT_PLACE.y + 52;
constexpr double ROW_X = 70;
constexpr double ROW_STEP = 50;

} // namespace

MissionDetailsActionPopup::MissionDetailsActionPopup()
    : MissionCountingPopup(SIZE, "missions.popupDetailsAction.COLLECTED_SUFFIX") {
    addRewards("missions.popupDetailsAction.REWARDS_LABEL", Divider::No);
    m_stockList = addChild(make<Sprite>());
    // Added before any row, so that the rows are drawn over it.
    addPicture(*m_stockList, MissionsAssets::MissionDetailsStockBG);
}

int MissionDetailsActionPopup::addTaskInfo(const std::string& logoPath, TaskState state) {
    const int index = static_cast<int>(m_rows.size());
    const auto row = m_rows.emplace_back(m_stockList->addChild(make<MissionStockItemRenderer>()));
    // Relative to the list and not to the popup: the rows are at 0, 50, 100 and so on.
    row->setPosition(ROW_X, ROW_STEP * index);
    row->stateEmptyLabel = Lexicon::get("missions.popupDetailsAction.STATE_EMPTY_LABEL");
    row->setSellButtonLabel(Lexicon::get("missions.popupDetailsAction.SELL_BUTTON_LABEL"));
    row->setLogo(logoPath);
    row->setState(state);
    return index;
}

int MissionDetailsActionPopup::getTaskInfoIndex(const MissionStockItemRenderer* row) const {
    return indexIn(m_rows, row);
}

Ref<MissionStockItemRenderer> MissionDetailsActionPopup::getTaskInfoAt(int index) const {
    // std::ssize is signed, so a negative index is compared as it is. The null past the last row
    // is what ends a caller's loop over the rows.
    return index >= 0 && index < std::ssize(m_rows) ? m_rows[index] : nullptr;
}

void MissionDetailsActionPopup::updateBackground() {
    MissionCountingPopup::updateBackground();
    centre(info(), INFO_Y);
    countLabel().setPosition(COUNT_PLACE);
    // Aligned by the right edge, which stays at 520 - 70 = 450: rewards 150 wide start at x = 300.
    rewards().setPosition(width() - REWARDS_FROM_RIGHT - rewards().width(), REWARDS_Y);
    centre(*m_stockList, LIST_Y);
}

} // namespace vq
