/*
 * Joins the separately loaded lists of the game world into one tree. Records behave as shared
 * handles: one record is filed by id at the top level and also placed under the things it belongs
 * to, so a field written later, such as a worldId, shows in both places. build() runs the steps in
 * turn over m_parts and m_tree, and the later steps look up levels, worlds and categories that the
 * earlier ones filed. On the way it fills the player, the game board, the evolution and the side
 * game models, and hands the tree to Universe.
 */
#include "data/actions/UniverseBuilder.h"

#include "core/Logger.h"
#include "core/Secrets.h"
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/Records.h"
#include "data/model/SideGamesModel.h"
#include "data/model/Universe.h"
#include "data/model/UserModel.h"

namespace vq {

namespace {

constexpr int DAILY_BONUS_ENTITY_TYPE = 47;

// Side games belong to none of the three markets.
constexpr int SIDE_GAME_LOCATION = 4;

// The key is the id as text, so a record with id 7 lies under "7". A second record with the same
// id replaces the first in the map.
void fileById(const Value& map, const Value& record) {
    map.set(record["id"].toText(), record);
}

// Numbers the records from 0 in the order of the list, before the callers drop any. Of three
// categories whose second is inactive, the tree keeps those numbered 0 and 2, so the numbers give
// an order but may have gaps.
std::vector<Value> inDisplayOrder(const Value& list) {
    std::vector<Value> records = rowsOf(list);
    int displayOrder = 0;
    for (const Value& record : records)
        record.set("displayOrder", displayOrder++);
    return records;
}

/// The owner's list or map of that name, made at its first use. Writing to that of a missing owner does nothing.
Value partOf(const Value& owner, const char* key, const Value& empty) {
    // Comparing kinds rather than presence also replaces a value of the wrong kind, which the
    // callers could not push to or file in. A list or map already begun is kept, so repeated calls
    // add to the same one.
    if (owner[key].kind() != empty.kind())
        owner.set(key, empty);
    return owner[key];
}

bool isActive(const Value& record) {
    return record["isActive"].looselyEquals(1);
}

bool isSideGameWorld(int worldId) {
    return worldId == GameBoardModel::CATEGORY_TYPE_PAIR_RACE ||
           worldId == GameBoardModel::CATEGORY_TYPE_UP_DOWN_SIDE_GAME;
}

Ref<SideGame> definitionOf(const Value& record) {
    auto game = make<SideGame>();
    readField(record, "id", game->id);
    readField(record, "type", game->type);
    readField(record, "name", game->name);
    readField(record, "duration", game->duration);
    readField(record, "returnWin", game->returnWin);
    readField(record, "returnLose", game->returnLose);
    for (const Value& id : record["tradingObjects"].items())
        game->tradingObjects.push_back(id.toInt());
    return game;
}

} // namespace

// The order matters: a trade object takes its world from its category, the levels list what they open, and the side
// games are pruned by the worlds that `Universe` holds.
Value UniverseBuilder::build() {
    const Value figures = m_parts["SrvActionGetVolitileUserDetails"];
    const Value levels = m_parts["SrvActionGetLevelList"];

    fillPlayer();
    m_tree.set("levels", mapById(levels));
    Model::shared().setData(figures); // Once more, so that no figure counts as changed since an earlier login.
    m_tree.set("locations", mapById(m_parts["SrvActionGetGeoLocationList"]));
    addWorlds();
    addCategories();
    addTradeObjects();
    Universe::shared().setMissionCatalogue(m_parts["SrvActionGetAllMissions"]);
    // setData runs before the last session, the daily bonus and the side games are in the tree, so
    // it cannot read them from it.
    Universe::shared().setData(m_tree, figures["levelId"].toInt());
    addLastSession();
    addDailyBonus();
    EvolutionModel::instance().init(levels);
    addSideGames();
    return m_tree;
}

// Without a current player there is nothing to fill, and the rest of the build goes on.
void UniverseBuilder::fillPlayer() const {
    const auto player = UserModel::current();
    if (!player)
        return;
    const Value account = m_parts["SrvActionGetUserAccount"];
    readField(account, "avatar", player->profileImg);
    readField(account, "email", player->email);
    readField(account, "id", player->intId);
    readField(account, "extId", player->extId);
    Secrets::add(player->extId);
    readField(account, "firstname", player->firstName);
    readField(account, "lastname", player->lastName);
    readField(account, "locale", player->locale);
    readField(account, "invitedBy", player->invitedBy);
    readField(account, "hasDeposited", player->hasDeposited);
    // The default needs the first name read above, and comes before the account's own fund name so
    // that the latter can replace it.
    player->nameOfFund = player->firstName + "'s fund";
    readField(account, "nameOfFund", player->nameOfFund);
}

void UniverseBuilder::addWorlds() {
    m_tree.set("worlds", Value::record());
    for (const Value& world : inDisplayOrder(m_parts["SrvActionGetWorldList"])) {
        fileById(m_tree["worlds"], world);
        openAtItsLevel(world, "newWorlds");
    }
}

void UniverseBuilder::addCategories() {
    m_tree.set("categories", Value::record());
    for (const Value& category : inDisplayOrder(m_parts["SrvActionGetCategoryList"])) {
        // An inactive category is filed nowhere. Its trade objects and side games then find no
        // category in placeInItsCategory and are left out of the category lists too.
        if (!isActive(category)) {
            Logger::log("Category not active!");
            continue;
        }
        const int worldId = category["worldId"].toInt();
        fileById(m_tree["categories"], category);
        fileById(partOf(m_tree["worlds"][worldId], "categories", Value::record()), category);
        // Overwrites the location after the category was filed, which works because the map and
        // the world hold the same record.
        if (isSideGameWorld(worldId))
            category.set("geolocationId", SIDE_GAME_LOCATION);
        openAtItsLevel(category, "newCategories");
    }
}

void UniverseBuilder::addTradeObjects() {
    m_tree.set("tradingObjects", Value::record());
    for (const Value& record : inDisplayOrder(m_parts["SrvActionGetTradingObjectList"])) {
        // Filed before the check for activity, so an inactive trade object can still be looked up
        // by id although no category lists it.
        fileById(m_tree["tradingObjects"], record);
        placeInItsCategory(record, "tradingObjects");
    }
    // Comes after the loop, so that the placed records already carry their worldId.
    GameBoardModel::instance().initTradeObjects(m_tree["tradingObjects"]);
}

void UniverseBuilder::addLastSession() {
    const Value session = m_parts["SrvActionGetLastSessionData"];
    if (!session.isRecord())
        return;
    m_tree.set("lastSessionData", Value::record({{"logoutTotalAssets", session["logoutTotalAssets"]},
                                                 {"logoutTimestamp", session["logoutTimestamp"]}}));
}

void UniverseBuilder::addDailyBonus() {
    // The first event that passes the whole test wins. If none does, the tree has no
    // "dailyBonusData".
    for (const Value& record : rowsOf(m_parts["SrvActionGetDailyBonus"])) {
        const Value bonus = record["eventData"];
        if (hasEntityType(bonus, DAILY_BONUS_ENTITY_TYPE) && bonus.has("order") && bonus.has("rewards")) {
            m_tree.set("dailyBonusData", bonus);
            return;
        }
    }
}

void UniverseBuilder::addSideGames() {
    const Value sideGames = m_parts["SrvActionGetSideGames"];
    if (!sideGames.isList())
        return;
    for (const Value& record : rowsOf(sideGames)) {
        // Only up-down games get a typed definition. The other types are still placed in their
        // category and go to the game board with the rest.
        if (record["type"].looselyEquals(SideGameVO::TYPE_UP_DOWN_GAME))
            SideGamesModel::instance().addSideGame(definitionOf(record));
        placeInItsCategory(record, "sideGames");
    }
    GameBoardModel::instance().initSideGames(sideGames);
}

// Appends in the order of the calls, so each level's list follows the display order. A record with
// levelId 5 passed with "newWorlds" ends up in the "newWorlds" of level "5".
void UniverseBuilder::openAtItsLevel(const Value& record, const char* levelList) {
    const Value level = m_tree["levels"][record["levelId"].toText()];
    partOf(level, levelList, Value::list()).push(record);
}

void UniverseBuilder::placeInItsCategory(const Value& record, const char* categoryList) {
    const int categoryId = record["categoryId"].toInt();
    const Value category = m_tree["categories"][categoryId];
    // A category id of 0 means no category. A record turned away here is not given a worldId
    // either.
    if (!isActive(record) || categoryId == 0 || !category)
        return;
    partOf(category, categoryList, Value::list()).push(record);
    // With categoryId 12, and category 12 in world 3, the record joins that category's list and
    // gets the worldId 3.
    record.set("worldId", category["worldId"]);
}

} // namespace vq
