/*
 * Finds the lobby's islands, tiles and tabs among the views on the stage and moves between its
 * screens by taps. Each move waits out its transition, so the next tap meets a screen at rest.
 */
#include "support/LobbyTest.h"

#include "data/model/Model.h"
#include "lobby/categories/CategoriesMarketTab.h"
#include "lobby/categories/CategoryItem.h"
#include "lobby/map/WorldItem.h"
#include "ui/popups/PopupManager.h"

namespace vq {

WorldItem& LobbyTest::island(int worldId) {
    for (const Ref<WorldItem>& item : findAll<WorldItem>(stage())) {
        if (item->id() == worldId)
            return *item;
    }
    throw Error("No island of world " + std::to_string(worldId));
}

CategoryItem& LobbyTest::tile(int categoryId) {
    for (const Ref<CategoryItem>& item : findAll<CategoryItem>(stage())) {
        if (item->data()["id"].toInt() == categoryId)
            return *item;
    }
    throw Error("No tile of category " + std::to_string(categoryId));
}

DisplayObject& LobbyTest::marketTab(int marketId) {
    // Market ids begin at 1 and the tabs at 0, so EUROPE, 2, is the tab at index 1. An id out of
    // range throws.
    return *findAll<CategoriesMarketTab>(stage()).at(marketId - 1);
}

void LobbyTest::openWorld(int worldId) {
    // The point is in the island's own coordinates and is converted for the stage, so it holds
    // wherever the map puts the island.
    tap(island(worldId).localToGlobal({128, 140}));
    advance(2500ms);
}

void LobbyTest::goBack() {
    tap(stage(), "lobbyBtn");
    advance(1500ms);
}

void LobbyTest::reachLevel(int level) {
    controls().setLevel(accountId(), level);
    // The level reaches the game with a poll, so the popups can be cleared only after this wait.
    advance(2100ms);
    PopupManager::clear();
    advance(1100ms);
}

std::vector<int> LobbyTest::tileIds() {
    std::vector<int> ids;
    for (const Ref<CategoryItem>& item : findAll<CategoryItem>(stage()))
        ids.push_back(item->data()["id"].toInt());
    return ids;
}

int LobbyTest::gameState() {
    return Model::shared().getGameSectionState();
}

} // namespace vq
