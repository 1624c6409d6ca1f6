/*
 * Shows the worlds as islands in two rows and opens the categories of the one that is pressed.
 * Tiles are built once from Universe and kept in m_tiles by id; refresh() gives them newer data
 * and sorts them again. A press goes through handleTilePress() to pushCategories(), which puts
 * that world's screen on the section stack and records the new state in Model. Those screens are
 * made on first use and kept in m_categoryScreens, so destroy() and retire() must pass the call on
 * to them. resume() and resign() start and stop the tiles, the clue watch and the following of
 * Universe.
 */
#include "lobby/map/WorldSection.h"

#include "core/ActivityManager.h"
#include "core/config/Config.h"
#include "core/events/AppEventBus.h"
#include "core/events/AppEventDispatcher.h"
#include "core/stats/Report.h"
#include "data/model/ABRangeTest.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/TutorialModel.h"
#include "data/model/Universe.h"
#include "data/model/UserModel.h"
#include "lobby/categories/CategorySection.h"
#include "lobby/map/WorldItem.h"
#include "runtime/art/MovieClip.h"
#include "runtime/display/PointerEvent.h"
#include "tutorial/scripts/TutorialIntroMediator.h"
#include "ui/containers/ControllerContainerStack.h"
#include "ui/skin/SkinAssets.h"
#include "ui/views/DesignSize.h"

#include <algorithm>

namespace vq {

namespace {

constexpr double HEIGHT = 500;
constexpr double DEVICE_TILE_LAYER_Y = 21;
constexpr double WEB_TILE_LAYER_Y = 16;
/// The intro's map pointer stands further right on the web than on the device; there the islands follow it, so that it
/// meets the first name where its lettering begins, as on the device.
constexpr double WEB_TILE_LAYER_X = 20;
// The lower row is shifted by 220 - 92 = 128, half an island's width, and stands 140 further down.
// Islands are 274 high, so the rows overlap.
constexpr Point UPPER_ROW{92, 20};
constexpr Point LOWER_ROW{220, 160};
// Islands are 256 wide, which leaves 5 between neighbours in a row.
constexpr double COLUMN_PITCH = 261;
constexpr double CATEGORIES_Y = -38;
constexpr double MASCOT_SCALE = 0.5;
constexpr double MASCOT_MARGIN = 15;
constexpr double MASCOT_Y = 380;
constexpr Point FIRST_CLUE_FROM_MASCOT{75, -150};
constexpr Point SECOND_CLUE_FROM_MASCOT{75, -120};
constexpr Point FIRST_CLUE_POINTER{280, 136};
constexpr Point SECOND_CLUE_POINTER{280, 106};
constexpr int MUSIC_FADE_MS = 1000;

/// Only a text counts here, while the category tiles also take a number.
bool opensLockedWorlds() {
    const Value setting = Config::Instance().getValueFor(Config::KEY_ALLOW_ACCESS_TO_LOCKED_ITEMS);
    // The text "1" opens them and "0" does not; the number 1 does not either.
    return setting.isText() && isTruthy(setting.toNumber());
}

bool standsBefore(const Ref<WorldItem>& a, const Ref<WorldItem>& b) {
    // False sorts before true, so an open world with display order 5 precedes a locked one with
    // order 1. The id settles ties, which keeps the layout the same each time, as std::sort
    // promises nothing about equal elements.
    return std::tuple(a->isLocked(), a->displayOrder(), a->id()) <
           std::tuple(b->isLocked(), b->displayOrder(), b->id());
}

} // namespace

WorldSection::WorldSection(const Value&)
    : LobbyScreen(DESIGN_WIDTH, HEIGHT, {ActivityManager::TYPE_WORLD, "WorldClueId", "section/world", "worlds.clue."}),
      m_tileLayer(addChild(make<Sprite>())) {
    setName("Worlds");
    if (Config::isMobile())
        m_tileLayer->setY(DEVICE_TILE_LAYER_Y);
    else
        m_tileLayer->setPosition(WEB_TILE_LAYER_X, WEB_TILE_LAYER_Y);
    markUniverseSeen();
    buildTiles();
    layOutTiles();
}

void WorldSection::buildTiles() {
    for (const Value& world : Universe::shared().data()[Universe::ITEM_TYPE_WORLD].items()) {
        const auto tile = make<WorldItem>(world);
        tile->addEventListener(PointerEvent::MOUSE_DOWN, {this, &WorldSection::handleTilePress});
        m_tiles[tile->id()] = tile;
    }
}

void WorldSection::refresh() {
    for (const auto& [id, tile] : m_tiles) {
        // A world that Universe no longer returns keeps its tile and its last data.
        if (const Value world = Universe::shared().getElement(Universe::ITEM_TYPE_WORLD, id))
            tile->setData(world);
    }
    // A lock that went on or off changes a tile's place in the order, so the positions are worked
    // out anew.
    layOutTiles();
}

/// The islands zigzag, and those of the lower row lie in front.
void WorldSection::layOutTiles() {
    std::vector<Ref<WorldItem>> sorted;
    for (const auto& [id, tile] : m_tiles)
        sorted.push_back(tile);
    std::sort(sorted.begin(), sorted.end(), standsBefore);

    m_tileLayer->removeChildren();
    int index = 0;
    for (const Ref<WorldItem>& tile : sorted) {
        // The column has to be taken before index++ on the next line. Indices 0 to 3 land at (92,
        // 20), (220, 160), (353, 20) and (481, 160).
        const int column = index / 2;
        const bool isUpper = index++ % 2 == 0;
        tile->setPosition((isUpper ? UPPER_ROW : LOWER_ROW) + Point{column * COLUMN_PITCH, 0});
        // Upper tiles go in at the back and lower ones at the front, so four tiles end up in the
        // drawing order 2, 0, 1, 3.
        m_tileLayer->addChildAt(tile, isUpper ? 0 : m_tileLayer->numChildren());
    }
}

void WorldSection::resume() {
    setResumed(true);
    if (ControllerContainerStack* stack = sectionStack())
        stack->setMaskToBounds(true);
    for (const auto& [id, tile] : m_tiles)
        tile->resume();
    followUniverse();

    // A player above level 1 gets the mascot, others the intro unless it is switched off; with no
    // player neither appears. This comes before updateClueWatch() because allowsClues() says no
    // until the mascot exists.
    if (const Ref<UserModel> player = UserModel::current()) {
        if (player->level > 1)
            showMascot();
        else if (!Config::Instance().isOn(Config::KEY_DISABLE_TUTORIAL))
            startIntroTutorial();
    }
    playLobbyMusic(MUSIC_FADE_MS);
    if (Universe::shared().currentLevelNumber() > 1)
        reportSection("Worlds");
    updateClueWatch();

    // Sent last, when tiles, mascot and clue watch are already set up for whoever listens.
    AppEventBus::fire(AppEventBus::WORLDS_RESUMED);
    AppEventDispatcher::dispatchEvent(Event(AppEventDispatcher::WORLDS_RESUMED));
}

void WorldSection::resign() {
    stopFollowingUniverse();
    for (const auto& [id, tile] : m_tiles)
        tile->resign();
    showWorldItemsArrows(false);
    AppEventBus::fire(AppEventBus::WORLDS_RESIGNED);
    // The flag changes before updateClueWatch(), as it does in resume(), so the watch is updated
    // against the new state.
    setResumed(false);
    updateClueWatch();
}

void WorldSection::destroy() {
    resign();
    stopClueWatch();
    for (const auto& [id, screen] : m_categoryScreens)
        screen->destroy();
}

void WorldSection::retire() {
    for (const auto& [id, screen] : m_categoryScreens)
        screen->retire();
    LobbyScreen::retire();
}

// The screen is returned even when it was not pushed, for instance because the stack is busy.
Ref<CategorySection> WorldSection::showCategories(const Value& worldData, Animate animate) {
    pushCategories(worldData, animate);
    return categoriesOf(worldData);
}

bool WorldSection::pushCategories(const Value& worldData, Animate animate) {
    // The current world is set before anything can refuse, so it changes even when the result is
    // false. True means the screen was really added, which handleTilePress() relies on to report
    // only actual moves.
    Universe::shared().setCurrentWorldData(worldData);
    const Ref<CategorySection> screen = categoriesOf(worldData);
    ControllerContainerStack* stack = sectionStack();
    if (!stack || stack->isBusy())
        return false;
    const std::vector<Ref<DisplayObject>> open = stack->controllersAll();
    if (std::find(open.begin(), open.end(), screen.get()) != open.end())
        return false;

    stack->addController(screen, animate);
    Model::shared().setGameSectionState(Model::GAME_SECTION_STATE_CATEGORIES, Value::record({{"id", worldData["id"]}}));
    return true;
}

Ref<CategorySection> WorldSection::categoriesOf(const Value& worldData) {
    const int id = worldData["id"].toInt();
    // The world's data goes into the screen only when it is first built; later calls use just the
    // id to find it.
    if (!m_categoryScreens.contains(id)) {
        const auto screen = make<CategorySection>(worldData);
        screen->setRootContainer(rootContainer());
        screen->setY(CATEGORIES_Y);
        m_categoryScreens[id] = screen;
    }
    return m_categoryScreens[id];
}

void WorldSection::showWorldItemsArrows(bool show) {
    int colorId = 0;
    for (const auto& [id, tile] : m_tiles) {
        // The colour number advances only on unlocked tiles: with the second of three locked, the
        // others get 0 and 1.
        if (show && !tile->isLocked())
            tile->showArrows(colorId++);
        else
            tile->hideArrows();
    }
}

void WorldSection::handleTilePress(Event& event) {
    const WorldItem& tile = *event.currentTargetAs<WorldItem>();
    const bool mobile = Config::isMobile();
    // Done before the lock test, so that pressing a locked island on mobile still slides in the
    // hint with the level that opens it.
    if (mobile)
        highlightOnly(tile);
    if (tile.isLocked() && !opensLockedWorlds())
        return;
    if (pushCategories(tile.data(), mobile ? Animate::No : Animate::Yes))
        reportStep({"Navigation", "World", "World ID:", tile.id()}, Value::record({{"world_ID", tile.id()}}));
}

void WorldSection::highlightOnly(const WorldItem& pressed) {
    for (const auto& [id, tile] : m_tiles) {
        if (tile == &pressed)
            tile->handleMouseOver();
        else
            tile->handleMouseOut();
    }
}

void WorldSection::showMascot() {
    // Returning here can leave m_mascot null, and then clues stay off as well.
    if (TutorialModel::instance().getTutorial(TutorialIntroMediator::KEY)) // He speaks from its bubble on this spot.
        return;
    if (!m_mascot) {
        const auto cloud = addChild(makeSymbol("worldMapCloud"));
        m_mascot = addChild(makeSymbol(SkinAssets::LEVEL_UP_BULL));
        m_mascot->setScale(MASCOT_SCALE);
        // The width is read after scaling. A mascot 120 wide then gets x = 120 / 2 + 15 = 75.
        m_mascot->setPosition(m_mascot->width() / 2 + MASCOT_MARGIN, MASCOT_Y);
        m_mascot->ignorePointer();
        cloud->setPosition(m_mascot->position());
        cloud->ignorePointer();
    }
    // Runs on each call, not just the first, so the figure keeps up with the player's level.
    m_mascot->gotoAndStop(ABRangeTestLevelBull(Universe::shared().currentLevelNumber()).value());
}

void WorldSection::startIntroTutorial() {
    // The intro advances only if addTutorial() hands back a mediator.
    if (const Ref<TutorialMediator> intro = TutorialModel::instance().addTutorial(make<TutorialIntroMediator>()))
        intro->advance();
}

bool WorldSection::allowsClues() const {
    return m_mascot != nullptr;
}

LobbyScreen::ClueLayout WorldSection::layOutClue(int type) const {
    const Point mascot = m_mascot ? m_mascot->position() : Point{0, MASCOT_Y};
    const Point fromBelow{0, 300};
    // With the mascot at (75, 380) the bubbles stand at (150, 230) and (150, 260). The second is
    // 30 lower and its pointer value 30 smaller, so both sums come to 366; change the two
    // constants together.
    if (type == CLUE_TYPE_CALL_FOR_ACTION)
        return {.bubble = mascot + FIRST_CLUE_FROM_MASCOT, .origin = fromBelow, .pointer = FIRST_CLUE_POINTER};
    return {.bubble = mascot + SECOND_CLUE_FROM_MASCOT, .origin = fromBelow, .pointer = SECOND_CLUE_POINTER};
}

void WorldSection::chooseForPlayer() {
    // If Universe has no world with this id, nothing opens.
    if (const Value world =
            Universe::shared().getElement(Universe::ITEM_TYPE_WORLD, GameBoardModel::CATEGORY_TYPE_SPEED_GAME))
        showCategories(world);
}

} // namespace vq
