/*
 * Turns a level record into the short list of rewards that the level-up popup shows. Each helper
 * appends to the same list, so the order of the calls is the order of importance, and whatever
 * comes after the third place is cut. Limits count as rewards only when they beat those of the
 * level before.
 */
#include "store/rewards/LevelRewards.h"

#include "core/text/FigureForms.h"
#include "core/text/Lexicon.h"
#include "core/text/StringUtils.h"
#include "data/model/EvolutionModel.h"
#include "ui/navigation/NavigationCommands.h"
#include "ui/skin/SkinAssets.h"

#include <algorithm>

namespace vq {

namespace {

constexpr size_t MOST_REWARDS = 3;
constexpr double ABBREVIATED_FROM = 100'000;
constexpr int LAST_LEVEL_WITHOUT_WORLD_LINK = 7;

// From 100,000 the amount is shortened and carries a dollar sign; below that it is written out
// without one.
std::vector<std::string> amountForms(double coins) {
    constexpr int UNITS =
        StringUtils::CURRENCY_USE_KILO | StringUtils::CURRENCY_USE_MEGA | StringUtils::CURRENCY_USE_BILLION;
    return coins >= ABBREVIATED_FROM ? FigureForms::currency(coins, "$", UNITS, 0)
                                     : FigureForms::currency(coins, "", 0, StringUtils::ALL_DECIMALS);
}

void addRaisedLimits(std::vector<LevelReward>& rewards, const EvolutionVO& level) {
    const auto add = [&](const char* picture, const char* captionKey, const std::vector<std::string>& value) {
        rewards.push_back({makeSymbol(picture), levelUpText(captionKey), value});
    };
    // When there is no level before this one, every limit counts as raised.
    const Ref<EvolutionVO> previous = EvolutionModel::instance().getEvolutionByLevelId(level.number - 1);
    if (level.isBuyDown && (!previous || !previous->isBuyDown))
        add(SkinAssets::LEVEL_UP_BUY_DOWN_REWARD, "BUY_DOWN_REWARD_LABEL", {});
    // Leverage is held in hundredths: 250 is shown as 2.5.
    if (!previous || previous->maxLeverage < level.maxLeverage)
        add(SkinAssets::LEVEL_UP_POWER_PLAY_REWARD, "POWER_PLAY_REWARD_LABEL",
            {numberToText(level.maxLeverage / 100.0)});
    if (!previous || previous->maxInvestment < level.maxInvestment)
        add(SkinAssets::LEVEL_UP_MAX_BET_REWARD, "MAX_BET_REWARD_LABEL", amountForms(level.maxInvestment));
}

void addWorlds(std::vector<LevelReward>& rewards, const Value& worlds) {
    for (const Value& world : worlds.items()) {
        const int id = world["id"].toInt();
        LevelReward reward{SkinAssets::getWorldUnlockedReward(id)};
        // A world without a picture is left out of the list altogether.
        if (!reward.picture)
            continue;
        reward.caption = world["name"].toText() + "\n" + levelUpText("WORLD_UNLOCKED_REWARD_LABEL");
        // Worlds of level 7 and below keep an empty visit, and so get no link.
        if (world["levelId"].toInt() > LAST_LEVEL_WITHOUT_WORLD_LINK)
            reward.visit = detached([id] { make<LocalActionNavigateToCategoriesSection>(id); });
        rewards.push_back(reward);
    }
}

void addCategories(std::vector<LevelReward>& rewards, const Value& categories) {
    const auto artOf = [](const LevelReward& reward) { return reward.picture->symbolName(); };
    for (const Value& category : categories.items()) {
        const int id = category["id"].toInt();
        LevelReward reward{SkinAssets::getCategoryUnlockedReward(id)};
        // Categories that share a picture appear once, under the name of the first. The picture is
        // tested first because artOf reads through it.
        if (!reward.picture || std::ranges::find(rewards, artOf(reward), artOf) != rewards.end())
            continue;
        reward.caption = category["name"].toText() + "\n" + levelUpText("CATEGORY_UNLOCKED_REWARD_LABEL");
        reward.visit = detached([id] { make<LocalActionNavigateToGameBoard>(id); });
        rewards.push_back(reward);
    }
}

} // namespace

std::string levelUpText(const std::string& key) {
    return Lexicon::get("LevelUpPopup." + key);
}

std::vector<LevelReward> collectLevelRewards(const EvolutionVO& level) {
    std::vector<LevelReward> rewards{{makeSymbol(SkinAssets::LEVEL_UP_COINS_REWARD), levelUpText("COINS_REWARD_LABEL"),
                                      amountForms(level.cashValue)}};
    addRaisedLimits(rewards, level);
    addWorlds(rewards, level.newWorlds);
    addCategories(rewards, level.newCategories);
    // The minimum keeps resize from padding a short list with empty rewards. A level that raises
    // all three limits shows coins, buy-down and power play, and drops the maximum bet.
    rewards.resize(std::min(rewards.size(), MOST_REWARDS));
    return rewards;
}

} // namespace vq
