#pragma once

#include "runtime/base/Object.h"
#include "runtime/base/Value.h"

#include <string>

namespace vq {

/// One level: what the player may do at it, and the feature switches of its level group (the `lg` fields).
/// Power play is in whole percent, 100 being x1.
class EvolutionVO : public Object {
public:
    static constexpr int ENTITY_TYPE = 4;

    /// A record of another entity type leaves every field at its default.
    explicit EvolutionVO(const Value& record = {});

    int id = -1;
    int number = -1; ///< 1 for the first level. Locks and displays compare numbers, never ids.
    std::string title;
    std::string description;
    double cashValue = -1; ///< Coins awarded on reaching the level.
    bool isActive = false;
    bool isBuyUp = false;
    bool isBuyDown = false;
    double minInvestment = -1;
    double maxInvestment = -1;
    int minLeverage = -1;
    int maxLeverage = -1;
    int maxLeverageBalance = -1; ///< The player's power-play capacity.
    int xpValue = -1;            ///< The experience at which the level ends.
    int leverageClock = -1;
    int xpBuy = -1;

    int lgId = -1; ///< Groups 1 and 2 are the beginners'.
    std::string lgName;
    bool lgActive = false;
    bool lgShowBidSelector = false;
    bool lgShowLeverageSelector = false;
    bool lgShowPrices = false;
    bool lgShowMission = false;
    bool lgShowIndicators = false;
    bool lgShowSideGames = false;
    int lgShowGraphs = 0; ///< The graph mode of trade panels.
    bool lgShowCustom1 = false;
    int lgShowCustom2 = 100;
    int lgShowCustom3 = 100;
    int lgShowCustom4 = 0; ///< Seconds until a speed-game position is sold automatically; 0 for never.

    Value newWorlds;     ///< List of the world records that the level opens, or null.
    Value newCategories; ///< List of the category records that the level opens, or null.

private:
    void readLimits(const Value& record);
    void readLevelGroup(const Value& record);
};

} // namespace vq
