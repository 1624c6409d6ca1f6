/*
 * Builds a row out of an optional caption and up to two reward icons, placing each part by the
 * width of what is already there. Since init clears the children first, it can be called again on
 * the same view.
 */
#include "missions/widgets/MissionRewardsView.h"

#include "core/text/FigureForms.h"
#include "missions/MissionsAssets.h"
#include "missions/widgets/MissionViewParts.h"
#include "runtime/base/Numbers.h"
#include "ui/skin/AssetFactory.h"

namespace vq {

namespace {

constexpr Rect AMOUNT_BOX{0, 30, 66, 20};
constexpr double AMOUNT_STROKE = 3;
// The width of 0 is replaced in init by that of the text plus padding.
constexpr Rect CAPTION_BOX{0, 17, 0, 20};
constexpr double CAPTION_PADDING = 15;

} // namespace

MissionRewardIcon::MissionRewardIcon(int type, int amount) {
    addPicture(*this, type == SKIN_TYPE_XP ? MissionsAssets::RewardIconXP : MissionsAssets::RewardIconCoins);
    const auto label = addLabel(*this, {font_Badaboom, 17, 0xFFFFFF, TextAlign::Center}, AMOUNT_BOX, "");
    label->setFigure(FigureForms::currency(amount, "", 0, 0));
    label->setFilters({AssetFactory::textOutline(AMOUNT_STROKE)});
}

MissionRewardsView::MissionRewardsView(const std::string& title, double coins, double xp) {
    init(title, coins, xp);
}

void MissionRewardsView::init(const std::string& title, double coins, double xp) {
    m_coins = toInt(coins);
    m_xp = toInt(xp);
    removeChildren();
    if (!title.empty()) {
        const auto caption = addLabel(*this, {font_VAG, 18, 0xFFFFFF}, CAPTION_BOX, title);
        caption->setWidth(caption->textWidth() + CAPTION_PADDING);
    }
    addReward(MissionRewardIcon::SKIN_TYPE_COINS, m_coins);
    addReward(MissionRewardIcon::SKIN_TYPE_XP, m_xp);
}

void MissionRewardsView::addReward(int type, int amount) {
    // Amounts arrive already cut to whole numbers, so 0.9 coins count as 0 and get no icon.
    if (amount <= 0)
        return;
    // Measured before the icon is added, so that it starts where the row ends so far. The width
    // stands for the right edge, which counts on the row beginning at x 0.
    const double left = localBounds().width;
    addChild(make<MissionRewardIcon>(type, amount))->setX(left);
}

} // namespace vq
