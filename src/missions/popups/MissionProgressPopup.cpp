/*
 * Shows one finished task as a ticked row beneath the mission's count, and plays its sound as soon
 * as it is built. The base popup lays out first; then info, count and row are centred downwards at
 * 95, 185 and 225.
 */
#include "missions/popups/MissionProgressPopup.h"

#include "missions/MissionsAssets.h"
#include "missions/widgets/MissionViewParts.h"
#include "sound/SoundAssets.h"

namespace vq {

namespace {

constexpr Size SIZE{520, 380};
constexpr double INFO_Y = 95;
constexpr double COUNT_Y = INFO_Y + 90;
constexpr double STOCK_Y = COUNT_Y + 40;

} // namespace

MissionProgressPopup::MissionProgressPopup() : MissionCountingPopup(SIZE, "missions.popupProgress.COLLECTED_SUFFIX") {
    m_stock = contentContainer().addChild(make<Sprite>());
    addPicture(*m_stock, MissionsAssets::MissionProgressStockBG);
    m_row = m_stock->addChild(make<MissionStockItemRenderer>());
    SoundAssets::play(SoundAssets::MISSION_PROGRESS);
}

// Without a price the default NaN leaves the row with its logo and a tick moved into the price's
// place.
void MissionProgressPopup::setTaskInfo(const std::string& logoPath, double price) {
    m_row->setLogo(logoPath);
    m_row->setPrice(price);
    m_row->setState(MissionStockItemRenderer::STATE_COMPLETED);
}

void MissionProgressPopup::updateBackground() {
    MissionCountingPopup::updateBackground();
    centre(info(), INFO_Y);
    centre(countLabel(), COUNT_Y);
    centre(*m_stock, STOCK_Y);
}

} // namespace vq
