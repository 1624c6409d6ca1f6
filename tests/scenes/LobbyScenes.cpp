/*
 * Walks through the lobby and pictures the world map, its bars and hints, and the categories
 * inside a world. Scenes that need a special account or market call prepare(), change things
 * through controls() and only then play(), while the others start with play() and its options. The
 * parameterised scenes run in both layouts, and pointAt() hides the difference between finger and
 * mouse. Clue scenes depend on how long nothing is touched, so their waits matter as much as their
 * taps.
 */
#include "core/protocol/Protocol.h"
#include "lobby/categories/CategoryItem.h"
#include "lobby/map/WorldItem.h"
#include "support/LobbyTest.h"

namespace vq {

namespace {

class LobbyScenes : public LobbyTest, public testing::WithParamInterface<Layout> {
protected:
    bool isWeb() const { return GetParam() == Layout::Web; }
    // The layout is part of the name, so the two runs of a scene keep separate pictures.
    void picture(const std::string& name) { shoot("lobby-" + name + (isWeb() ? "-web" : "-device")); }
    /// A finger taps where a mouse only has to rest.
    void pointAt(Point point) { isWeb() ? hover(point) : tap(point); }
};

INSTANTIATE_TEST_SUITE_P(Layouts, LobbyScenes, testing::Values(Layout::Device, Layout::Web));

TEST_P(LobbyScenes, WorldMap) {
    prepare({.layout = GetParam(), .level = 4, .coins = 24900});
    // Comes between prepare() and play(), so the account has its points when the map first opens.
    controls().setXp(accountId(), 310);
    play();
    advance(2s);
    picture("map");

    // The point is in the island's own coordinates and is turned into a place on the stage, so it
    // holds wherever a layout puts the island.
    pointAt(island(RACE_WORLD).localToGlobal({128, 140}));
    advance(1s);
    picture("map-locked-world");

    pointAt(aimAt(*findNamed(island(SPEED_WORLD), "questionMark")));
    advance(1s);
    picture("map-hint");

    pointAt(aimAt(*findNamed(stage(), "levelTF")));
    advance(1s);
    picture("next-level");
}

TEST_P(LobbyScenes, TheLastLevel) {
    prepare({.layout = GetParam(), .level = 80});
    play();
    pointAt(aimAt(*findNamed(stage(), "levelTF")));
    advance(1s);
    picture("next-level-coming-soon");
}

// The toolbar's coins in full beside the total, at a million and with cents.
TEST_P(LobbyScenes, TheToolbarsMoney) {
    double coins = 1'000'000;
    // The handler holds coins by reference, so assigning to the variable further down changes
    // later replies without a second rewrite.
    server.rewrite(REQUEST_TYPE_GET_VOLITILE_USER_DETAILS, [&coins](const Value& figures) {
        figures.set("coins", coins);
        figures.set("totalValue", 0);
        return figures;
    });
    play({.layout = GetParam(), .level = 12});
    advance(3s);
    picture("toolbar-million");
    coins = 1'234'567.5;
    // Leaves time for another reply, which brings the new amount to the toolbar.
    advance(3s);
    picture("toolbar-cents");
}

TEST_P(LobbyScenes, BarsAndStrip) {
    prepare({.layout = GetParam(), .level = 40, .coins = 1234567});
    controls().givePosition(accountId(), standin::instrumentIdsOf(LONG_TERM_TECH).front(), 500);
    controls().setPowerPlay(accountId(), 1250);
    controls().setWeekend(true);
    play();
    advance(2s);

    tap(stage(), "collectButton");
    advance(700ms);
    picture("hourly-bonus");

    advance(3s);
    tap(stage(), "settingsBtn");
    tap(stage(), "musicOn");
    picture("settings");

    // The friends button is tapped in the device layout only.
    if (!isWeb()) {
        tap(stage(), "friendsButton");
        picture("friends");
    }
    openWorld(SPEED_WORLD);
    picture("weekend");
}

TEST_P(LobbyScenes, Categories) {
    prepare({.layout = GetParam(), .level = 9});
    // Set before play(), so that the market is already closed when its tab is chosen.
    controls().setMarketOpen(EUROPE, false);
    play();
    openWorld(SPEED_WORLD);
    picture("categories");

    tap(stage(), "rightArrow");
    advance(1s);
    picture("categories-page-2");

    tap(marketTab(EUROPE));
    advance(1500ms);
    picture("categories-closed-market");

    goBack();
    openWorld(RACE_WORLD);
    picture("categories-pair-race");

    goBack();
    openWorld(UP_DOWN_WORLD);
    picture("categories-up-down");
}

TEST_P(LobbyScenes, Clues) {
    // The second map clue is pictured 23 + 30 = 53 s after the start. Following its offer opens
    // the categories, where the waiting begins again.
    play({.layout = GetParam(), .level = 2});
    advance(23s);
    picture("map-clue-1");
    advance(30s);
    picture("map-clue-2");

    tapText(stage(), "Take me there");
    advance(24s);
    picture("categories-clue-1");
    advance(30s);
    picture("categories-clue-2");
}

TEST_P(LobbyScenes, ZoomsIntoAWorld) {
    prepare({.layout = GetParam(), .level = 9});
    controls().setMarketOpen(EUROPE, false);
    play();
    // Worked out once, while the map is at rest, and used for both taps, so the second zoom starts
    // from the same spot as the first.
    const Point speedIsland = island(SPEED_WORLD).localToGlobal({128, 140});
    tap(speedIsland);
    // Stops 400 ms after the tap to catch the zoom while it is still under way.
    advance(400ms);
    picture("zoom-first");
    advance(2s);
    goBack();
    advance(30s);
    tap(speedIsland);
    advance(400ms);
    picture("zoom-back");
}

TEST_P(LobbyScenes, PicturesOnTheirWay) {
    play({.layout = GetParam()});
    // Slowed after the start, so the map loads normally and only the world's content is late.
    server.setLatency(5s);
    openWorld(SPEED_WORLD);
    picture("categories-loading");
}

using CategoriesStripScene = LobbyTest;

// Outside the parameterised suite, because this strip is pictured in the web layout alone. The
// alias gives it a suite name of its own.
TEST_F(CategoriesStripScene, OverABoard) {
    play({.layout = Layout::Web, .level = 7});
    openWorld(SPEED_WORLD);
    tap(marketTab(EUROPE));
    tap(marketTab(US));
    tap(tile(TECH));
    advance(2s);
    // Tapped with a board already open, so the categories appear over it. The hover then needs a
    // tile from that strip.
    tap(stage(), "gotoBtn");
    hover(tile(13));
    advance(1s);
    shoot("lobby-categories-strip-web");
}

} // namespace

} // namespace vq
