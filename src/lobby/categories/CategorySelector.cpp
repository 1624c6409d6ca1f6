/*
 * Lays out categories as a sorted grid of tiles and opens the board that belongs to a pressed one.
 * setData replaces the tiles: it sorts the categories, has addTile place and label a tile for
 * each, then positions their container, which turnPage slides sideways. A press goes through
 * showGameBoard, which updates the model, to openBoardOfKind, which picks the mediator and view.
 * The board goes onto the shared GameSection's stack; here only a weak reference to the view and a
 * release task remain, which part the mediator from the view when the board goes or is replaced.
 */
#include "lobby/categories/CategorySelector.h"

#include "board/GameBoardMediator.h"
#include "board/GameBoardView.h"
#include "board/pairrace/PairRaceMediator.h"
#include "board/pairrace/PairRaceView.h"
#include "board/updown/UpDownGameMediator.h"
#include "core/ActivityManager.h"
#include "core/config/Config.h"
#include "core/stats/Report.h"
#include "core/text/FigureForms.h"
#include "core/text/StringUtils.h"
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/Universe.h"
#include "lobby/GameSection.h"
#include "lobby/categories/CategoryItem.h"
#include "runtime/art/MovieClip.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Tween.h"
#include "ui/animation/AnimationManager.h"
#include "ui/containers/ControllerContainerStack.h"
#include "ui/controls/Button.h"
#include "ui/skin/PressedLook.h"
#include "ui/skin/SkinAssets.h"

#include <algorithm>

namespace vq {

namespace {

constexpr Size CELL{210, 154};
constexpr int ROWS = 2;
constexpr int COLUMNS = 3;
/// So many tiles stand two by two, and so many or fewer are centred.
constexpr int SQUARE_COUNT = 4;
constexpr Size CENTERING_AREA{680, 300};
constexpr double FIRST_PAGE_X = 70;
// A page is 3 * 210 = 630 wide, so the container's x is 70 on the first page, -560 on the second
// and -1190 on the third.
constexpr double PAGE_STEP = COLUMNS * CELL.width;
constexpr double PAGE_TURN_SECONDS = 0.6;
constexpr Rect PAGE_MASK{8, -5, 672, 315};
constexpr Point LEFT_ARROW_PLACE{5, 110};
constexpr Point RIGHT_ARROW_PLACE{610, 110};
constexpr int BACKWARD = -1;
constexpr int FORWARD = 1;

constexpr Point DEVICE_PANEL_BOARD_PLACE{10, 20};
constexpr Point WEB_PANEL_BOARD_PLACE{10, 50};
constexpr double MISSIONS_PANEL_HEIGHT = 51;
constexpr Point DEVICE_PAIR_RACE_PLACE{0, 2};
constexpr Point WEB_PAIR_RACE_PLACE{0, 50};
constexpr int LAST_LEVEL_WITHOUT_MISSIONS = 2;
constexpr int MINUTE = 60;

// Read when a tile is made, so a changed setting takes effect only with the next setData. It opens
// inactive categories as well as locked ones.
bool opensLockedCategories() {
    return isTruthy(Config::Instance().getValueFor(Config::KEY_ALLOW_ACCESS_TO_LOCKED_ITEMS).toNumber());
}

// Compares field by field, with false before true: unlocked before locked, then active before
// inactive, then by displayOrder. An unlocked, inactive category with order 9 thus stands before a
// locked one with order 1.
bool standsBefore(const Value& a, const Value& b) {
    const auto rank = [](const Value& category) {
        return std::tuple(category["is_locked"].isTruthy(), !category["isActive"], category["displayOrder"].toInt());
    };
    return rank(a) < rank(b);
}

/// With two decimals at most.
std::string shortNumber(double number) {
    return numberToText(roundHalfUp(number * 100) / 100);
}

std::string secondsText(int seconds) {
    return std::to_string(seconds) + " sec";
}

std::string minutesText(int seconds) {
    return shortNumber(static_cast<double>(seconds) / MINUTE) + " min";
}

// Only the first side game counts; without one the tile keeps its look. A game that the model does
// not know shows zero terms. An inactive category is marked closed instead of showing a win, but
// still gets its duration.
void showRaceTerms(CategoryItem& tile) {
    const Value firstGame = tile.data()["sideGames"][0];
    if (!firstGame)
        return;
    const Ref<SideGameVO> race = GameBoardModel::instance().getSideGameById(firstGame["id"].toInt());
    if (!race) {
        tile.setWinPercent({"win 0 %"});
        tile.setDurationTime("0 min");
        return;
    }
    // returnWin is a fraction, turned into a percentage with two decimals: 0.85666 becomes 8566.6,
    // is rounded to 8567 and divided to 85.67.
    if (tile.data()["isActive"])
        tile.setWinPercent(
            FigureForms::within(FigureForms::currency(roundHalfUp(race->returnWin * 100 * 100) / 100, "",
                                                      StringUtils::CURRENCY_SIGN_MINUS, StringUtils::ALL_DECIMALS),
                                [](const std::string& percent) { return "win " + percent + "%"; }));
    else
        tile.setClosed(true);
    // Exactly 60 seconds stays in seconds here, whereas showSpeedLimit shows it in minutes. 90
    // seconds become 1.5 minutes.
    tile.setDurationTime(race->duration <= MINUTE ? secondsText(race->duration) : minutesText(race->duration));
}

void showSpeedLimit(CategoryItem& tile) {
    const Ref<EvolutionVO> level = EvolutionModel::instance().current();
    const int limit = level ? level->lgShowCustom4 : 0;
    tile.setDurationTime(limit < MINUTE ? secondsText(limit) : minutesText(limit));
}

void announceBoard(int state, const Value& category) {
    Model::shared().setGameSectionState(state, Value::record({{"id", category["id"]}}));
}

} // namespace

CategorySelector::CategorySelector(double width, double height, std::vector<Value> categories)
    : BaseController(width, height) {
    // The mask is set on this holder, while the arrows are children of the selector itself, so the
    // page's edge cuts off tiles but not arrows.
    const auto holder = addChild(make<Sprite>());
    m_tileContainer = holder->addChild(make<BaseView>());
    if (categories.size() > ROWS * COLUMNS)
        buildPaging(*holder);
    setData(std::move(categories));
}

void CategorySelector::buildPaging(Sprite& holder) {
    const auto mask = addChild(make<Shape>());
    mask->graphics()
        .beginFill(0x336699, 0.7)
        .drawRect(PAGE_MASK.x, PAGE_MASK.y, PAGE_MASK.width, PAGE_MASK.height)
        .endFill();
    holder.setMask(mask);

    m_leftArrow =
        buildArrow(SkinAssets::NAVIGATION_ARROW_LEFT, SkinAssets::NAVIGATION_ARROW_LEFT_HOVER, LEFT_ARROW_PLACE);
    m_leftArrow->setName("leftArrow");
    // The grid starts on its first page. turnPage does not check whether a page lies to the left,
    // so hiding this arrow is what stops the player there.
    m_leftArrow->setVisible(false);
    m_leftArrow->addEventListener(PointerEvent::CLICK, {this, [this] { turnPage(BACKWARD); }});

    m_rightArrow =
        buildArrow(SkinAssets::NAVIGATION_ARROW_RIGHT, SkinAssets::NAVIGATION_ARROW_RIGHT_HOVER, RIGHT_ARROW_PLACE);
    m_rightArrow->setName("rightArrow");
    m_rightArrow->addEventListener(PointerEvent::CLICK, {this, [this] { turnPage(FORWARD); }});
}

Ref<DisplayObject> CategorySelector::buildArrow(const char* symbol, const char* hoverSymbol, Point place) {
    const auto arrow = addChild(make<Button>(makeSymbol(symbol), makeSymbol(hoverSymbol),
                                             pressedLook(makeSymbol(symbol)), makeSymbol(hoverSymbol)));
    arrow->setPosition(place);
    return arrow;
}

void CategorySelector::setData(std::vector<Value> categories) {
    // The member is emptied before the old tiles are taken down, so new ones are added to an empty
    // list. An empty set of categories ends here with an empty grid.
    for (const Ref<CategoryItem>& tile : std::exchange(m_tiles, {})) {
        tile->removeFromParent();
        tile->resign();
    }
    if (categories.empty())
        return;

    // Stable, so categories of equal rank keep the order in which they came.
    std::stable_sort(categories.begin(), categories.end(), standsBefore);
    const int count = static_cast<int>(categories.size());
    for (int index = 0; index < count; ++index)
        addTile(categories[index], index, count == SQUARE_COUNT ? SQUARE_COUNT / ROWS : COLUMNS);
    placeTileContainer();
    // The new tiles have missed the selector's own resume, so they are resumed here if the screen
    // is already running.
    if (m_isResumed)
        resume();
}

void CategorySelector::addTile(const Value& category, int index, int tilesPerRow) {
    const auto tile = m_tileContainer->addChild(make<CategoryItem>(category));
    // Pages lie side by side in one container and fill row by row. With three tiles per row, index
    // 10 is on page 1, row 1, column 1, and so stands at x = (3 + 1) * 210 = 840, y = 154.
    const int page = index / (tilesPerRow * ROWS);
    const int row = index / tilesPerRow % ROWS;
    tile->setPosition((page * tilesPerRow + index % tilesPerRow) * CELL.width, row * CELL.height);
    m_tiles.push_back(tile);

    const int worldId = category["worldId"].toInt();
    if (worldId == GameBoardModel::CATEGORY_TYPE_PAIR_RACE)
        showRaceTerms(*tile);
    else if (worldId == GameBoardModel::CATEGORY_TYPE_SPEED_GAME)
        showSpeedLimit(*tile);
    // The mode is remembered in the selector, so tiles made after setWeekendMode get it too.
    tile->setWeekendMode(m_weekendMode);

    if ((category["isActive"] && !tile->isLocked()) || opensLockedCategories())
        tile->addEventListener(PointerEvent::MOUSE_DOWN, {this, &CategorySelector::handleTilePress});
    else
        tile->ignorePointer();
}

void CategorySelector::placeTileContainer() {
    m_tileContainer->stretchToSubView();
    // Half of the space left over goes before the grid: a container 420 wide and 308 high would
    // stand at x = 130, y = -4.
    if (m_tiles.size() <= SQUARE_COUNT) {
        m_tileContainer->setPosition(toInt(CENTERING_AREA.width - m_tileContainer->width()) >> 1,
                                     toInt(CENTERING_AREA.height - m_tileContainer->height()) >> 1);
    } else if (m_tileContainer->x() == 0) {
        // Only a container still at 0 is moved to the first page. Any other x is kept, so
        // refilling a large grid does not turn the page back.
        m_tileContainer->setX(FIRST_PAGE_X);
    }
}

Ref<CategoryItem> CategorySelector::getItemAt(int index) const {
    return index >= 0 && index < std::ssize(m_tiles) ? m_tiles[index] : nullptr;
}

void CategorySelector::setWeekendMode(bool weekendMode) {
    m_weekendMode = weekendMode;
    for (const Ref<CategoryItem>& tile : m_tiles)
        tile->setWeekendMode(weekendMode);
}

void CategorySelector::resume() {
    m_isResumed = true;
    for (const Ref<CategoryItem>& tile : m_tiles)
        tile->resume();
}

void CategorySelector::fetchPictures() {
    for (const Ref<CategoryItem>& tile : m_tiles)
        tile->fetchPictures();
}

// False for an empty grid, which therefore does not hold up a caller waiting for pictures.
bool CategorySelector::awaitsPictures() const {
    return std::ranges::any_of(m_tiles, &CategoryItem::awaitsPictures);
}

void CategorySelector::resign() {
    m_isResumed = false;
    for (const Ref<CategoryItem>& tile : m_tiles)
        tile->resign();
}

void CategorySelector::turnPage(int direction) {
    // The target is reckoned from the current x, so a turn begun in mid-flight would stop between
    // two pages. Clicks during a turn are dropped.
    if (isTweening(*m_tileContainer))
        return;
    const double targetX = m_tileContainer->x() - direction * PAGE_STEP;
    // Only the first page has a positive x: going back from -560 leads to 70, but from -1190 to
    // -560.
    if (direction == BACKWARD && targetX > 0)
        m_leftArrow->setVisible(false);
    if (direction == FORWARD && targetX < PAGE_STEP - m_tileContainer->width())
        m_rightArrow->setVisible(false);

    // The arrow back to the page just left appears only once the container has arrived.
    const Task arrived{this,
                       [this, direction] { (direction == FORWARD ? m_leftArrow : m_rightArrow)->setVisible(true); }};
    AnimationManager::flyViewTo(m_tileContainer, targetX, m_tileContainer->y(), arrived, PAGE_TURN_SECONDS, 0,
                                Ease::OutBack);
    ActivityManager::reset();
}

void CategorySelector::handleTilePress(Event& event) {
    const Value category = event.currentTargetAs<CategoryItem>()->data();
    // A category with neither trading objects nor side games opens nothing and is not reported.
    if (category["tradingObjects"] || category["sideGames"]) {
        showGameBoard(category);
        reportOpening(category);
    }
    ActivityManager::reset();
}

void CategorySelector::reportOpening(const Value& category) {
    const int id = category["id"].toInt();
    reportStep({"Navigation", "Category", "Category ID:", id}, Value::record({{"category_ID", id}}));
}

void CategorySelector::showGameBoard(const Value& categoryData, Animate animate) {
    // Without a GameSection nothing is changed, not even the model's active category.
    GameSection* game = GameSection::shared();
    if (!game)
        return;
    // Set before the board's mediator and view are made, so the model already names this category
    // while they are built.
    GameBoardModel::instance().setActiveCategotyId(categoryData["id"].toInt());
    if (Universe::shared().currentLevelNumber() > LAST_LEVEL_WITHOUT_MISSIONS)
        game->showHideMissions(true);
    game->sectionStack().setMaskToBounds(false);

    openBoardOfKind(categoryData, animate);
    game->hideFriendsLeaderBoard();
    Universe::shared().setCurrentGeoLocation(categoryData["geolocationId"].toInt());
}

// Trading objects take precedence over side games, of which only the first one's type is looked
// at. For any other type no board is opened and the previous one stays adopted.
void CategorySelector::openBoardOfKind(const Value& category, Animate animate) {
    const int sideGameType = category["sideGames"][0]["type"].toInt();
    if (category["tradingObjects"])
        openTradingBoard(category, animate);
    else if (sideGameType == SideGameVO::TYPE_UP_DOWN_GAME)
        openUpDownBoard(category, animate);
    else if (sideGameType == SideGameVO::TYPE_PAIR_RACE)
        openPairRace(category, animate);
}

void CategorySelector::openTradingBoard(const Value& category, Animate animate) {
    openPanelBoard(make<GameBoardMediator>(), Model::GAME_SECTION_STATE_GAME_BOARD, category, animate);
}

void CategorySelector::openUpDownBoard(const Value& category, Animate animate) {
    openPanelBoard(make<UpDownGameMediator>(), Model::GAME_SECTION_STATE_UP_DOWN_GAMES, category, animate);
}

void CategorySelector::openPanelBoard(const Ref<BoardMediator>& mediator, int state, const Value& category,
                                      Animate animate) {
    const auto view = make<GameBoardView>();
    // The release task holds the mediator, which keeps it alive after this method returns and
    // until the board is released.
    adoptBoard(view, panelBoardPlace(), detached([mediator] { mediator->setView(nullptr); }));
    mediator->setView(view);
    announceBoard(state, category);
    GameSection::shared()->sectionStack().addController(view, animate);
}

void CategorySelector::openPairRace(const Value& category, Animate animate) {
    const auto view = make<PairRaceView>();
    const auto mediator = make<PairRaceMediator>();
    adoptBoard(view, pairRacePlace(), detached([mediator] { mediator->setView(nullptr); }));
    mediator->setView(view);
    GameSection::shared()->sectionStack().addController(view, animate);
    announceBoard(Model::GAME_SECTION_STATE_PAIR_RACES, category);
}

Point CategorySelector::panelBoardPlace() {
    if (Config::isMobile())
        return DEVICE_PANEL_BOARD_PLACE;
    const int missionPanels = Config::Instance().getValueFor(Config::KEY_MISSIONS_PANEL_VISIBLE).toInt();
    // The board moves down by 51 for each unit of the setting: y is 50 at 0 and 101 at 1.
    return WEB_PANEL_BOARD_PLACE + Point{0, MISSIONS_PANEL_HEIGHT * missionPanels};
}

Point CategorySelector::pairRacePlace() {
    return Config::isMobile() ? DEVICE_PAIR_RACE_PLACE : WEB_PAIR_RACE_PLACE;
}

void CategorySelector::adoptBoard(const Ref<DisplayObject>& view, Point place, const Task& release) {
    // Must come first: overwriting the task below without running it would leave the previous
    // mediator attached to its view.
    destroyGameBoard();
    m_board = view;
    m_releaseBoard = release;
    view->setPosition(place);
    view->addEventListener(Event::REMOVED_FROM_STAGE, {this, &CategorySelector::destroyGameBoard});
}

void CategorySelector::destroyGameBoard() {
    // Without this, an old view that leaves the stage after its successor was adopted would
    // release the new board.
    if (m_board)
        m_board->removeEventListener(Event::REMOVED_FROM_STAGE, {this, &CategorySelector::destroyGameBoard});
    m_board = nullptr;
    // The task is taken out before it runs, so a further call, even one made during the release,
    // finds it empty and cannot release the board twice.
    std::exchange(m_releaseBoard, {})();
}

} // namespace vq
