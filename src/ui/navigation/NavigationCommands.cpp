/*
 * Fetches the game screen in one of two ways and then moves it. The step back takes it only at
 * rest, while the other commands first end a navigation that is still running. Those that need a
 * world look it up before they touch the screen.
 */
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

/// A command that leads somewhere lets a running zoom end first, and then goes there.
IGameScreen* finishedGameScreen() {
    IGameScreen* screen = Shell::gameScreen();
    if (screen)
        screen->finishNavigation();
    return screen;
}

} // namespace

void LocalActionNavigateBack::start() {
    if (IGameScreen* screen = restingGameScreen())
        screen->showPreviousController(!Config::isMobile(), {screen, &IGameScreen::showFriendsLeaderBoard});
}

void LocalActionNavigateToWorldsSection::start() {
    if (IGameScreen* screen = finishedGameScreen())
        screen->reset({}, !Config::isMobile());
}

void LocalActionNavigateToCategoriesSection::start() {
    const Value world = Universe::shared().getElement(Universe::ITEM_TYPE_WORLD, m_worldId);
    // An unknown world must not disturb a running zoom, so the screen is fetched, and its zoom
    // ended, only after the world is found.
    IGameScreen* screen = world ? finishedGameScreen() : nullptr;
    if (!screen)
        return;
    screen->reset({}, false);
    screen->openCategories(world, true);
}

void LocalActionNavigateToGameBoard::start() {
    const Value category = Universe::shared().getElement(Universe::ITEM_TYPE_CATEGORY, m_categoryId);
    // The category names its own world, so the command needs just the one id.
    const Value world = Universe::shared().getElement(Universe::ITEM_TYPE_WORLD, category["worldId"]);
    IGameScreen* screen = world ? finishedGameScreen() : nullptr;
    if (!screen)
        return;
    screen->reset({}, false);
    screen->openGameBoard(world, category);
    GameBoardModel::instance().setActiveCategotyId(m_categoryId);
}

} // namespace vq
