/*
 * Sends the lists that describe the game's world: levels, worlds, locations, categories,
 * instruments and side games. Each handler walks a content list and copies it into rows under the
 * client's field names, without changing anything. The rows refer to each other by id, so a
 * category points to its world and location, and an instrument to its category and location. Only
 * the instrument list depends on the time of the call, as it carries market hours.
 */
#include "standin/content/Levels.h"
#include "standin/server/topics/Rows.h"
#include "standin/server/topics/Topics.h"

namespace vq::standin {
namespace {

// The level's number doubles as its id. The "xpValue" is the xp at which the level ends, not where
// it starts. Flags held as bool are converted to int so that they are sent as 0 or 1.
Json levelRow(const Level& level) {
    return {
        {"entityType", LEVEL_ENTITY},
        {"id", level.number},
        {"number", level.number},
        {"title", level.title},
        {"isActive", 1},
        {"cashValue", level.reward},
        {"xpValue", level.endXp},
        {"isBuyUp", 1},
        {"isBuyDown", int{level.allowsDown}},
        {"minInvestment", level.minBid},
        {"maxInvestment", level.maxBid},
        {"minLeverage", level.minPowerPlay},
        {"maxLeverage", level.maxPowerPlay},
        {"maxLeverageBalance", level.powerPlayCapacity},
        {"leverageClock", level.rechargeSeconds},
        {"lgId", level.group},
        {"lgShowBidSelector", int{level.hasBidSlider}},
        {"lgShowLeverageSelector", int{level.hasPowerPlaySlider}},
        {"lgShowPrices", int{level.showsPrices}},
        {"lgShowGraphs", level.graphTabs},
        {"lgShowCustom4", level.speedLimitSeconds},
    };
}

Json levelList(Call&) {
    Json rows = Json::array();
    // Levels count from 1, and TOP_LEVEL itself is included.
    for (int number = 1; number <= TOP_LEVEL; ++number)
        rows.push_back(levelRow(levelNumber(number)));
    return rows;
}

Json worldList(Call&) {
    Json rows = Json::array();
    // A world's color is passed on as it is stored, unlike a location's, which is converted below.
    for (const World& world : worlds()) {
        rows.push_back({
            {"id", world.id},
            {"name", world.name},
            {"levelId", world.level},
            {"color", world.color},
            {"imgRegular", world.picture},
        });
    }
    return rows;
}

Json locationList(Call&) {
    Json rows = Json::array();
    // The market's color is hexadecimal text and is sent as a number: "ff8000" becomes 16744448.
    // Text that does not begin with a hexadecimal number makes std::stoi throw, and so does a
    // value too large for an int.
    for (const Market& market : markets())
        rows.push_back({{"id", market.id}, {"name", market.name}, {"color", std::stoi(market.color, nullptr, 16)}});
    return rows;
}

// The "levelId" is only information for the client's lobby; buying does not check it.
Json categoryList(Call&) {
    Json rows = Json::array();
    for (const Category& category : categories()) {
        rows.push_back({
            {"id", category.id},
            {"name", category.name},
            {"worldId", category.worldId},
            {"geolocationId", category.marketId},
            {"levelId", category.level},
            {"isActive", 1},
            {"imgRegular", category.picture()},
            {"imgOver", category.hoverPicture()},
        });
    }
    return rows;
}

Json instrumentList(Call& call) {
    Json rows = Json::array();
    for (const Instrument& instrument : instruments()) {
        // The pointer is used at once, so each instrument's marketId must name an existing market.
        const Market& market = *findMarket(instrument.marketId);
        // This is the same source that the exchange and location states are answered from, so the
        // list agrees with them at any given moment.
        const MarketState state = call.game.hours.stateOf(market, call.now);
        rows.push_back({
            {"entityType", INSTRUMENT_ENTITY},
            {"id", instrument.id},
            {"name", instrument.asset->name},
            {"categoryId", instrument.categoryId},
            {"geolocationId", market.id},
            {"isActive", 1},
            {"imgPath", instrument.asset->logo},
            {"imgRegular", instrument.asset->logo},
            {"exchangeId", market.exchangeId},
            {"exchStatus", int{state.isOpen}},
            {"nextStatusChangeLeftTime", state.secondsToChange},
        });
    }
    return rows;
}

// A "categoryId" of 0 marks a bonus game, by the rule in gameTypeOf. The order of "tradingObjects"
// matters as well, since an up-down game takes its first instrument as the master.
Json sideGameList(Call&) {
    Json rows = Json::array();
    for (const SideGame& game : sideGames()) {
        rows.push_back({
            {"entityType", SIDE_GAME_ENTITY},
            {"id", game.id},
            {"name", game.name},
            {"type", game.type},
            {"isActive", 1},
            {"categoryId", game.categoryId},
            {"duration", game.seconds},
            {"returnWin", game.returnWin},
            {"returnLose", game.returnLose},
            {"tradingObjects", game.instrumentIds},
        });
    }
    return rows;
}

} // namespace

void addWorldTopic(Game& game) {
    game.handlers[LEVEL_LIST] = levelList;
    game.handlers[WORLD_LIST] = worldList;
    game.handlers[LOCATION_LIST] = locationList;
    game.handlers[CATEGORY_LIST] = categoryList;
    game.handlers[INSTRUMENT_LIST] = instrumentList;
    game.handlers[SIDE_GAME_LIST] = sideGameList;
}

} // namespace vq::standin
