#include "store/portfolio/PlayerPanel.h"

#include "core/text/FigureForms.h"
#include "core/text/StringUtils.h"
#include "data/model/ABRangeTest.h"
#include "data/model/Universe.h"
#include "data/model/UserModel.h"
#include "runtime/text/TextField.h"
#include "ui/skin/SkinAssets.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr Point SHIELD_POSITION{20, -8};
constexpr double SHIELD_SCALE = 0.75;
constexpr uint32_t GAIN_COLOR = 0xBBF98E;
constexpr uint32_t LOSS_COLOR = 0xFF7953;
constexpr size_t LONGEST_FULL_SIZE_PERCENT = 7;
constexpr double SMALL_PERCENT_SIZE = 13;
constexpr size_t LONGEST_FULL_SIZE_AMOUNT = 9;
constexpr double AMOUNT_SIZES[] = {21, 18, 16, 14, 12};

/// Of whole coins, and cut to two decimals, not rounded.
double percentOf(PlayerPanel::Result sold, PlayerPanel::Result open) {
    const double profit = std::trunc(sold.profit) + std::trunc(open.profit);
    const double investment = std::trunc(sold.investment) + std::trunc(open.investment);
    return investment == 0 ? 0 : std::trunc(profit * 10'000 / investment) / 100;
}

/// Adding fractions of coins leaves stray digits far behind the point, which the money text would all write.
double withoutNoise(double sum) {
    constexpr double PRECISION = 1e6;
    return sum == std::trunc(sum) ? sum : roundHalfUp(sum * PRECISION) / PRECISION;
}

double amountSize(const std::string& amount) {
    const size_t excess = amount.size() - std::min(amount.size(), LONGEST_FULL_SIZE_AMOUNT);
    return AMOUNT_SIZES[std::min(excess, std::size(AMOUNT_SIZES) - 1)];
}

Ref<TextField> colour(const Sprite& part, const char* name, uint32_t color) {
    const auto field = part.child<TextField>(name);
    field->setTextColor(color);
    field->setFilters({GlowFilter{.color = color, .blurX = 20, .blurY = 20, .strength = 1}});
    return field;
}

} // namespace

PlayerPanel::PlayerPanel() : MovieClip("asset_portfolioStatisticPanel") {
    ignorePointer();
}

void PlayerPanel::showName(const std::string& name) {
    child<TextField>("fullname")->setText(name);
}

void PlayerPanel::showName(const UserModel& player) {
    showName(player.firstName + " " + player.lastName);
}

// The art's names are misleading: "xp" holds the level's title, and "levelNick" the experience.

/// The player's level reads as its number, as on the toolbar; the record names it by its id, which need not be the
/// same. A level that the world does not hold keeps its id.
int PlayerPanel::levelNumberOf(int levelId) {
    const Value level = Universe::shared().getLevelByID(levelId);
    return level["number"] ? level["number"].toInt() : levelId;
}

void PlayerPanel::showLevel(int levelId) {
    child<TextField>("level")->setText(std::to_string(levelNumberOf(levelId)));
    child<TextField>("xp")->setText(Universe::shared().getLevelByID(levelId)["title"].toText());
}

void PlayerPanel::showExperience(int xp) {
    child<TextField>("levelNick")->setText(std::to_string(xp) + " XP");
}

void PlayerPanel::showShield(int levelId) {
    if (m_shield)
        m_shield->removeFromParent();
    const int shield = ABRangeTestLevelShield(levelNumberOf(levelId)).value();
    m_shield = SkinAssets::createByName("LEVEL_UP_SHIELD_" + std::to_string(shield));
    m_shield->setScale(SHIELD_SCALE);
    m_shield->setPosition(SHIELD_POSITION);
    addChildAt(m_shield, 0);
}

void PlayerPanel::showResult(Period period, Result sold, Result open) {
    const Sprite& part = *child<Sprite>(period == Period::Week ? "weekly" : "monthly");
    const double percent = percentOf(sold, open);
    const bool isGain = percent >= 0;
    const uint32_t color = isGain ? GAIN_COLOR : LOSS_COLOR;
    part.child("gain_bg")->setVisible(isGain);
    part.child("loss_bg")->setVisible(!isGain);
    colour(part, "title", color)
        ->setText(std::string(period == Period::Week ? "Weekly" : "Monthly") + (isGain ? " Gain" : " Loss"));

    // The figures are sized by the length of their full text, and then take the form that fits at that size.
    const std::vector<std::string> percentFigure =
        FigureForms::currency(percent, "", StringUtils::CURRENCY_SIGN_MINUS, StringUtils::ALL_DECIMALS);
    const auto percentField = colour(part, "percen", color);
    percentField->setFigure(FigureForms::within(
        percentFigure, [isGain](const std::string& each) { return (isGain ? "+" : "") + each + "%"; }));
    if (percentField->fullText().size() > LONGEST_FULL_SIZE_PERCENT)
        percentField->setTextSize(SMALL_PERCENT_SIZE);

    const auto amountField = colour(part, "value", color);
    FigureForms::showMoney(*amountField, withoutNoise(sold.profit + open.profit), "$");
    amountField->setTextSize(amountSize(amountField->fullText()));
}

} // namespace vq
