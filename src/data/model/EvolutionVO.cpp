/*
 * Copies a level record into typed fields. The constructor checks the entity type first and then
 * runs all the reads, the two private readers included, so a level is either filled from a
 * matching record or left at its defaults.
 */
#include "data/model/EvolutionVO.h"

#include "data/model/Records.h"

namespace vq {

EvolutionVO::EvolutionVO(const Value& record) {
    if (!hasEntityType(record, ENTITY_TYPE))
        return;
    readField(record, "id", id);
    readField(record, "number", number);
    readField(record, "title", title);
    readField(record, "description", description);
    readField(record, "cashValue", cashValue);
    readField(record, "isActive", isActive);
    readField(record, "xpValue", xpValue);
    readField(record, "leverageClock", leverageClock);
    readField(record, "xpBuy", xpBuy);
    readLimits(record);
    readLevelGroup(record);
    // Both lists are kept as raw values rather than parsed into objects, so whoever reads them
    // walks the records and must expect null.
    newWorlds = record["newWorlds"];
    newCategories = record["newCategories"];
}

void EvolutionVO::readLimits(const Value& record) {
    readField(record, "isBuyUp", isBuyUp);
    readField(record, "isBuyDown", isBuyDown);
    readField(record, "minInvestment", minInvestment);
    readField(record, "maxInvestment", maxInvestment);
    // Leverage is in whole percent, so a stored 250 means x2.5.
    readField(record, "minLeverage", minLeverage);
    readField(record, "maxLeverage", maxLeverage);
    readField(record, "maxLeverageBalance", maxLeverageBalance);
}

// Not every lgShow field is a switch: lgShowGraphs and lgShowCustom2 to lgShowCustom4 are ints and
// must not be narrowed to bool.
void EvolutionVO::readLevelGroup(const Value& record) {
    readField(record, "lgId", lgId);
    readField(record, "lgName", lgName);
    readField(record, "lgActive", lgActive);
    readField(record, "lgShowBidSelector", lgShowBidSelector);
    readField(record, "lgShowLeverageSelector", lgShowLeverageSelector);
    readField(record, "lgShowPrices", lgShowPrices);
    readField(record, "lgShowMission", lgShowMission);
    readField(record, "lgShowIndicators", lgShowIndicators);
    readField(record, "lgShowSideGames", lgShowSideGames);
    readField(record, "lgShowGraphs", lgShowGraphs);
    readField(record, "lgShowCustom1", lgShowCustom1);
    readField(record, "lgShowCustom2", lgShowCustom2);
    readField(record, "lgShowCustom3", lgShowCustom3);
    readField(record, "lgShowCustom4", lgShowCustom4);
}

} // namespace vq
