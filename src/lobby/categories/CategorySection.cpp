/*
 * Shows the categories of one world as a grid of tiles, under market tabs when they span several
 * locations and under a plain headline otherwise. The constructor groups the categories by
 * location and so picks the layout, which stays for the screen's life. With tabs, a change of the
 * radio control runs through handleTabChange to showLocation, which replaces the grid. A clock
 * keeps the tabs' opening times current, and it may outlive resign while the screen is still on
 * the stage. The location id is taken to be the tab index plus one throughout.
 */
#include "lobby/categories/CategorySection.h"

#include "core/ActivityManager.h"
#include "core/events/AppEventBus.h"
#include "core/events/AppEventDispatcher.h"
#include "core/events/EventWithData.h"
#include "core/stats/Report.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Universe.h"
#include "lobby/categories/CategoriesMarketTab.h"
#include "lobby/categories/CategoryItem.h"
#include "lobby/categories/CategorySelector.h"
#include "runtime/art/MovieClip.h"
#include "runtime/art/Symbols.h"
#include "runtime/text/TextField.h"
#include "ui/containers/ControllerContainerStack.h"
#include "ui/controls/HRadio.h"
#include "ui/skin/AssetFactory.h"
#include "ui/views/DesignSize.h"
#include "ui/widgets/TutorialPointer.h"

#include <fmt/core.h>

#include <algorithm>

namespace vq {

namespace {

constexpr double HEIGHT = 452;
constexpr Rect TAB_ROW{37, 74, 500, 50};
constexpr double TAB_GAP = 9;
constexpr double TAB_FRAME_Y = 72;
constexpr Rect MARKET_GRID{31.5, 142, 657, 290};
constexpr Point SINGLE_GRID_PLACE{42, 130};
constexpr Point SINGLE_FRAME_OFFSET{7, 93};
constexpr Point HEADLINE_INSET{10, 15};
constexpr Point CLUE_SPEAKER_PLACE{70, 380};
constexpr Point FIRST_CLUE_PLACE{120, 370};
constexpr Point SECOND_CLUE_PLACE{120, 390};
constexpr Point POINTER_IN_TILE{142, 58};
constexpr double CLUE_POINTER_CLEARANCE = 2;
constexpr auto CLOCK_INTERVAL = 100ms;
constexpr int MUSIC_FADE_MS = 2000;
/// Locations with a higher id keep no opening hours.
constexpr int LAST_MARKET_ID = 3;

/// In the order of the tab types.
constexpr std::string_view MARKET_NAMES[] = {"US", "EUROPE", "ASIA"};
constexpr const char* TAB_FRAMES[] = {"asset_geoLocationTabLeft", "asset_geoLocationTabMiddle",
                                      "asset_geoLocationTabRight"};

// Any status other than 0 counts as open.
bool isOpen(const Value& location) {
    return location["status"].toInt() != 0;
}

} // namespace

CategorySection::CategorySection(const Value& world)
    : LobbyScreen(DESIGN_WIDTH, HEIGHT,
                  {ActivityManager::TYPE_CATEGORIES, "CategoryClueId", "section/category", "categories.clue."}),
      m_world(world),
      m_clock(CLOCK_INTERVAL, {this, &CategorySection::tickClocks}) {
    // Has to come first, as the number of locations found decides between the two layouts.
    groupCategories();
    if (m_categoriesByLocation.size() > 1)
        buildTabs();
    else
        buildSingleMarket();
    // The screen was built from the present data, so the first resume need not refresh it for
    // that.
    markUniverseSeen();
    tickClocks();
    // showLocation has done this for a grid under tabs; the single grid gets its mode here.
    m_selector->setWeekendMode(Universe::shared().weekendMode());
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &CategorySection::handleRemovedFromStage});
}

/// An up/down category that has too few games to play is left out.
void CategorySection::groupCategories() {
    // refresh comes here again, and without this the categories would be listed twice.
    m_categoriesByLocation.clear();
    for (const Value& category : m_world["categories"].items()) {
        // Being inactive matters for up/down categories alone: an inactive category of another
        // world stays in. A location whose categories are all left out gets no entry, and so does
        // not count towards the tabs.
        if (category["isActive"] || category["worldId"].toInt() != GameBoardModel::CATEGORY_TYPE_UP_DOWN_SIDE_GAME)
            m_categoriesByLocation[category["geolocationId"].toInt()].push_back(category);
    }
}

std::vector<Value> CategorySection::categoriesIn(int locationId) const {
    // A location without categories is an ordinary case and gives an empty grid.
    const auto found = m_categoriesByLocation.find(locationId);
    return found == m_categoriesByLocation.end() ? std::vector<Value>{} : found->second;
}

void CategorySection::buildTabs() {
    m_frameLayer = addChild(make<Sprite>());
    m_tabControl = addChild(make<HRadio>(TAB_ROW.width, TAB_ROW.height, TAB_GAP));
    for (const Value& location : Universe::shared().locations().items()) {
        const std::string name = location["name"].toText();
        const auto* market = std::find(std::begin(MARKET_NAMES), std::end(MARKET_NAMES), name);
        // A location with an unlisted name gets no tab.
        if (market == std::end(MARKET_NAMES))
            continue;
        // The place in MARKET_NAMES is the tab type, so EUROPE gives 1. The radio index comes from
        // the order of adding instead, so the named locations have to arrive with the ids 1, 2 and
        // 3 in that order for index plus one to hold.
        const int type = static_cast<int>(market - std::begin(MARKET_NAMES));
        m_tabs[location["id"].toInt()] =
            m_tabControl->addChild(make<CategoriesMarketTab>(type, name, location["color"].toInt()));
    }
    m_tabControl->addEventListener(Event::CHANGE, {this, &CategorySection::handleTabChange});
    m_tabControl->addEventListener(Event::SELECT, {this, &CategorySection::handleTabSelect});
    m_tabControl->stretchToSubView();
    m_tabControl->setPosition(TAB_ROW.topLeft());

    // Asks for the tab that the control already has, so no change event follows and nothing is
    // reported while the screen is being built.
    showLocation(m_tabControl->value() + 1);
    // Centred only now, because the layer has no width until showLocation has put a frame into it.
    m_frameLayer->setPosition((DESIGN_WIDTH - m_frameLayer->width()) / 2 - 1, TAB_FRAME_Y);
}

void CategorySection::buildSingleMarket() {
    const auto backdrop = addChild(makeSymbol("categoriesBackdrop"));
    // In a world without categories m_onlyLocation keeps its initial value, and the lookup gives
    // an empty list for it.
    if (!m_categoriesByLocation.empty())
        m_onlyLocation = m_categoriesByLocation.begin()->first;
    m_selector = addChild(make<CategorySelector>(DESIGN_WIDTH, HEIGHT, categoriesIn(m_onlyLocation)));
    m_selector->setPosition(SINGLE_GRID_PLACE);
    // -1 stands for no particular market, and CategoriesNavigationSection then lists the
    // categories of all locations.
    Universe::shared().setCurrentGeoLocation(-1);

    const auto frame = addChild(makeSymbol("asset_categoryNoTab"));
    frame->setPosition(Point{std::floor((DESIGN_WIDTH - frame->width()) / 2), 0} + SINGLE_FRAME_OFFSET);
    // The frame is added after the grid and lies over it, so it has to let the pointer through to
    // the tiles.
    frame->ignorePointer();
    backdrop->setPosition(frame->position());

    const auto headline = frame->child<Sprite>("headline");
    const auto name = AssetFactory::TextFieldWithStroke(font_Badaboom, 0xFFFFFF, 30, m_world["name"].toText(), 6, 0,
                                                        TextAlign::Center);
    // The inset is taken off both sides of the width, 2 * 10 = 20, but only once off the height.
    name->setSize(headline->width() - 2 * HEADLINE_INSET.x, headline->height() - HEADLINE_INSET.y);
    name->setPosition(HEADLINE_INSET);
    headline->addChild(name);
}

// Replaces the grid and brings the tab control into line. With tab 0 selected, a call for location
// 3 builds a grid, finds 0 != 2 and sets the control to 2. That leads through handleTabChange to a
// second call for location 3, which finds the control in place, builds the grid that stays and
// resumes it if the screen is resumed.
Ref<CategorySelector> CategorySection::showLocation(int locationId) {
    // Drawn from the control's present value. If that is still the old tab, the nested call draws
    // the frame again.
    if (m_tabControl)
        showTabFrame();
    if (m_selector) {
        m_selector->resign();
        m_selector->removeFromParent();
    }

    m_selector = make<CategorySelector>(MARKET_GRID.width, MARKET_GRID.height, categoriesIn(locationId));
    m_selector->setPosition(MARKET_GRID.topLeft());
    m_selector->setWeekendMode(Universe::shared().weekendMode());
    addChild(m_selector);

    // A change of tab comes back here, and replaces this grid before it has asked for any picture.
    if (m_tabControl && m_tabControl->value() != locationId - 1)
        m_tabControl->setValue(locationId - 1);
    else if (isResumed())
        m_selector->resume();
    // The member is returned because the nested call may have replaced the grid made above.
    return m_selector;
}

void CategorySection::showTabFrame() {
    // The index is held between 0 and 2, so there is a frame for whatever value the control
    // reports.
    const int lastFrame = static_cast<int>(std::size(TAB_FRAMES)) - 1;
    m_frameLayer->removeChildren();
    m_frameLayer->addChild(makeSymbol(TAB_FRAMES[std::clamp(m_tabControl->value(), 0, lastFrame)]));
}

void CategorySection::resume() {
    // A second resume without a resign between does not add listeners or start the music again,
    // but it does restart the clue watch and send the events.
    if (!isResumed())
        becomeActive();
    updateClueWatch();
    AppEventBus::fire(AppEventBus::CATEGORIES_RESUMED, m_categoriesByLocation.size());
    AppEventDispatcher::dispatchEvent(EventWithData(AppEventDispatcher::CATEGORIES_RESUMED, m_world));
}

void CategorySection::becomeActive() {
    // Set before chooseTab runs, since showLocation resumes a new grid only on a resumed screen.
    setResumed(true);
    if (ControllerContainerStack* stack = sectionStack())
        stack->setMaskToBounds(true);
    m_selector->resume();
    followUniverse();
    playLobbyMusic(MUSIC_FADE_MS);
    // What follows concerns opening hours and tabs, and a single market has neither.
    if (!m_tabControl)
        return;

    Universe::shared().addEventListener(Universe::EVENT_GEOLOCATION_VOLATILE_DATA_CHANGE,
                                        {this, &CategorySection::handleOpeningHours});
    // Called directly as well, since the clock may have stopped off the stage and the tabs would
    // show old times until the next change.
    handleOpeningHours();
    chooseTab();
}

void CategorySection::resign() {
    Universe::shared().removeEventListener(Universe::EVENT_GEOLOCATION_VOLATILE_DATA_CHANGE,
                                           {this, &CategorySection::handleOpeningHours});
    setResumed(false);
    // The tabs keep what is true: under a popup the clocks go on, and off the screen they stop where they are, to be
    // brought up to date before the screen shows again.
    if (!stage())
        m_clock.stop();
    m_selector->resign();
    stopFollowingUniverse();
    updateClueWatch();
}

void CategorySection::handleRemovedFromStage() {
    // Covers a screen that resigned under a popup, with its clock left running, and leaves the
    // stage afterwards. A screen that is still resumed when it leaves has its clock stopped by
    // resign.
    if (!isResumed())
        m_clock.stop();
}

void CategorySection::prepareToReveal() {
    // The clock may have stood still off the stage, so the times are brought up to date before the
    // screen is seen.
    tickClocks();
    // The pictures are loaded without resuming the grid, and isReadyToReveal tells when none is
    // awaited any more.
    m_selector->fetchPictures();
}

bool CategorySection::isReadyToReveal() const {
    return !m_selector->awaitsPictures();
}

void CategorySection::destroy() {
    // Also takes this screen off the shared Universe, which would otherwise go on calling it.
    resign();
    m_selector->destroy();
}

void CategorySection::refresh() {
    // If the world is no longer found, the one at hand is kept.
    if (const Value world = Universe::shared().getElement(Universe::ITEM_TYPE_WORLD, m_world["id"]))
        m_world = world;
    groupCategories();
    // The grid stays and gets new data: for the tab now selected, with tab 1 giving location 2, or
    // for the one location of a world without tabs.
    m_selector->setData(categoriesIn(m_tabControl ? m_tabControl->value() + 1 : m_onlyLocation));
}

/// The player's last choice, or else the first market that is open.
void CategorySection::chooseTab() {
    // m_chosenTab is written in handleTabSelect alone, so a tab set by the code below does not
    // pass for a choice, and a later resume looks for an open market again.
    if (m_chosenTab != NO_CHOICE) {
        showLocation(m_chosenTab + 1);
        return;
    }
    for (const Value& location : Universe::shared().locations().items()) {
        const int id = location["id"].toInt();
        // If location 1 is closed and 2 is open, tab 1 is set. If none is open, the selected tab
        // stays.
        if (isOpen(location) && id <= LAST_MARKET_ID) {
            m_tabControl->setValue(id - 1);
            return;
        }
    }
}

// Runs for changes made by code as well as by the player, so both are reported and both set the
// current location.
void CategorySection::handleTabChange() {
    const int index = m_tabControl->value();
    const int locationId = index + 1;
    reportStep({"Navigation", "Geo location", "Geo location ID:", locationId},
               Value::record({{"geo_location_ID", locationId}}));
    AppEventBus::fire(AppEventBus::CATEGORIES_SECTION_TAB_SELECTED, index);
    showLocation(locationId);
    // CategoriesNavigationSection filters its row by this value.
    Universe::shared().setCurrentGeoLocation(locationId);
    if (Universe::shared().currentLevelNumber() > 1)
        reportMarket(locationId);
}

void CategorySection::handleTabSelect() {
    // Remembered for the next resume, where it goes before any open market.
    m_chosenTab = m_tabControl->value();
    ActivityManager::reset();
}

void CategorySection::reportMarket(int locationId) const {
    const Value location = Universe::shared().getLocation(locationId);
    // An open location 2 named EUROPE in a world "Stocks" with id 5 gives
    // "Categories/Stocks(5)/EUROPE(2)/Opened".
    reportSection(fmt::format("Categories/{}({})/{}({}){}", m_world["name"].toText(), m_world["id"].toText(),
                              location["name"].toText(), locationId, isOpen(location) ? "/Opened" : "/Closed"));
}

void CategorySection::tickClocks() {
    // Without tabs the map is empty and the tick does nothing.
    for (const auto& [locationId, tab] : m_tabs) {
        if (locationId > LAST_MARKET_ID)
            continue;
        tab->setOpen(isOpen(Universe::shared().getLocation(locationId)));
        tab->setTime(Universe::shared().secondsToNextStatus(locationId));
    }
}

void CategorySection::handleOpeningHours() {
    // The tabs are written at once below, and the next tick then comes a full interval later.
    m_clock.restart();
    tickClocks();
    m_selector->setWeekendMode(Universe::shared().weekendMode());
}

LobbyScreen::ClueLayout CategorySection::layOutClue(int type) const {
    const Ref<MovieClip> head = makeSymbol("TutorialAsset_MHW");
    head->gotoAndStop(1);
    head->setPosition(CLUE_SPEAKER_PLACE);
    head->ignorePointer();

    const Point fromLeft{-300, 0};
    // The second clue points at no tile, so its layout has no pointer.
    if (type == CLUE_TYPE_HELP_CHOOSE)
        return {.bubble = SECOND_CLUE_PLACE, .origin = fromLeft, .speaker = head};

    ClueLayout layout{.bubble = FIRST_CLUE_PLACE, .origin = fromLeft, .speaker = head};
    // The point lies 12 to the right of the 130 wide tile. It goes through global coordinates
    // because the tile sits inside the grid, while the clue is placed on this screen. An empty
    // grid leaves the clue without a pointer.
    if (const Ref<CategoryItem> tile = m_selector->getItemAt(0))
        layout.pointer = globalToLocal(tile->localToGlobal(POINTER_IN_TILE));
    // Where the next tile of the row stands close, the pointer reaches into the first one rather than over the next.
    if (const Ref<CategoryItem> next = m_selector->getItemAt(1); next && layout.pointer) {
        const Rect beside = next->boundsIn(*this);
        // A second tile that is in another row does not span the pointer's height and leaves it
        // where it is. Otherwise the pointer can only move left, far enough for its reach to end 2
        // short of that tile.
        if (beside.top() < layout.pointer->y && layout.pointer->y < beside.bottom())
            layout.pointer->x =
                std::min(layout.pointer->x, beside.left() - TutorialPointer::REACH - CLUE_POINTER_CLEARANCE);
    }
    return layout;
}

void CategorySection::chooseForPlayer() {
    // In an empty grid nothing is opened and nothing is reported.
    if (const Ref<CategoryItem> tile = m_selector->getItemAt(0)) {
        m_selector->showGameBoard(tile->data());
        CategorySelector::reportOpening(tile->data());
    }
}

} // namespace vq
