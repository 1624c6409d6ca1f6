#include "ui/navigation/NavigationCommands.h"

#include "core/Shell.h"
#include "core/config/Config.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Universe.h"

namespace vq {

namespace {

IGameScreen* restingGameScreen() {
    IGameScreen* screen = Shell::gameScreen();
    return screen && !screen->isNavigating() ? screen : nullptr;
}

} // namespace

void LocalActionNavigateBack::start() {
    if (IGameScreen* screen = restingGameScreen())
        screen->showPreviousController(!Config::isMobile(), {screen, &IGameScreen::showFriendsLeaderBoard});
}

void LocalActionNavigateToWorldsSection::start() {
    if (IGameScreen* screen = restingGameScreen())
        screen->reset({}, !Config::isMobile());
}

void LocalActionNavigateToCategoriesSection::start() {
    IGameScreen* screen = restingGameScreen();
    const Value world = Universe::shared().getElement(Universe::ITEM_TYPE_WORLD, m_worldId);
    if (!screen || !world)
        return;
    screen->reset({}, false);
    screen->openCategories(world, true);
}

void LocalActionNavigateToGameBoard::start() {
    IGameScreen* screen = restingGameScreen();
    const Value category = Universe::shared().getElement(Universe::ITEM_TYPE_CATEGORY, m_categoryId);
    const Value world = Universe::shared().getElement(Universe::ITEM_TYPE_WORLD, category["worldId"]);
    if (!screen || !world)
        return;
    screen->reset({}, false);
    screen->openGameBoard(world, category);
    GameBoardModel::instance().setActiveCategotyId(m_categoryId);
}

} // namespace vq
