/*
 * Checks the world map: where the islands stand, which taps open a world, and the hints, pictures
 * and clues around them. Tests tap or hover real points on the stage and then read the open world
 * from Universe, the section state from the model, or the texts on show. Several depend on coming
 * back to the map, since arrows, failed pictures and the kept category screens show their
 * behaviour only on a second visit.
 */
#include "lobby/map/WorldSection.h"

#include "core/config/Config.h"
#include "core/text/Lexicon.h"
#include "data/model/Model.h"
#include "data/model/Universe.h"
#include "lobby/categories/CategorySection.h"
#include "lobby/map/WorldItem.h"
#include "runtime/display/Bitmap.h"
#include "support/LobbyTest.h"
#include "ui/tooltips/TooltipActivity.h"
#include "ui/tooltips/TooltipSimple.h"
#include "ui/widgets/WorldLabelArrow.h"

namespace vq {

namespace {

class WorldMap : public LobbyTest {
protected:
    // Reads as 0 while no world is open, which the tests use to show that a tap opened nothing.
    static int openWorldId() { return Universe::shared().currentWorldData()["id"].toInt(); }
    bool showsClue(const std::string& key) { return shows(stage(), Lexicon::get("worlds.clue." + key)); }
};

TEST_F(WorldMap, LockedWorldsComeLastAndMoveUpWhenALevelOpensThem) {
    play({.level = 4});
    // The four places run from left to right, and at level 4 the locked race world takes the last.
    // At level 6 it moves from (481, 160) to the third place, (353, 20), where the up-down world
    // stood.
    EXPECT_EQ(island(SPEED_WORLD).position(), (Point{92, 20}));
    EXPECT_EQ(island(LONG_WORLD).position(), (Point{220, 160}));
    EXPECT_EQ(island(UP_DOWN_WORLD).position(), (Point{353, 20}));
    EXPECT_EQ(island(RACE_WORLD).position(), (Point{481, 160}));
    EXPECT_FALSE(shows(stage(), "Level 6"));

    // A tap on a locked island only brings up its level sign. It is not reported either: the
    // single World entry below belongs to the tap after level 6.
    openWorld(RACE_WORLD);
    EXPECT_EQ(gameState(), Model::GAME_SECTION_STATE_NONE);
    EXPECT_TRUE(shows(island(RACE_WORLD), "Level 6"));

    reachLevel(6);
    EXPECT_EQ(island(RACE_WORLD).position(), (Point{353, 20}));
    EXPECT_FALSE(shows(island(RACE_WORLD), "Level 6"));
    openWorld(RACE_WORLD);
    EXPECT_EQ(openWorldId(), RACE_WORLD);
    EXPECT_EQ(analytics().all(Service::Usage, "World"), std::vector{json(R"({"world_ID":3})")});
}

TEST_F(WorldMap, ArrowsFlankTheNamesOfOpenWorldsUntilTheMapIsLeft) {
    play({.level = 4});
    find<WorldSection>(stage())->showWorldItemsArrows();
    EXPECT_EQ(findAll<WorldLabelArrow>(island(SPEED_WORLD)).size(), 2u);
    EXPECT_TRUE(findAll<WorldLabelArrow>(island(RACE_WORLD)).empty());

    openWorld(SPEED_WORLD);
    // Coming back does not restore the arrows; they need another showWorldItemsArrows().
    goBack();
    EXPECT_TRUE(findAll<WorldLabelArrow>(island(SPEED_WORLD)).empty());
}

TEST_F(WorldMap, OnlyATextSettingOpensLockedWorlds) {
    play({.level = 4});
    // The number 1 does not count as the setting, the text "1" does. Both are set after play(), so
    // the value is looked up at the tap.
    Config::Instance().addValue(Config::KEY_ALLOW_ACCESS_TO_LOCKED_ITEMS, 1);
    openWorld(RACE_WORLD);
    EXPECT_EQ(openWorldId(), 0);
    Config::Instance().addValue(Config::KEY_ALLOW_ACCESS_TO_LOCKED_ITEMS, "1");
    openWorld(RACE_WORLD);
    EXPECT_EQ(openWorldId(), RACE_WORLD);
}

TEST_F(WorldMap, ATapGoesToTheIslandThatIsDrawnThereAndEachWorldKeepsItsScreen) {
    play();
    // Inside the island's rectangle but where nothing is drawn, so the tap must open nothing.
    tap(island(SPEED_WORLD).localToGlobal({10, 60}));
    EXPECT_EQ(openWorldId(), 0);

    // This point of the speed island also lies in the rectangle of the island in front of it.
    const Point overlap = island(SPEED_WORLD).localToGlobal({140, 200});
    tap(overlap);
    EXPECT_EQ(openWorldId(), SPEED_WORLD);
    const Ref<CategorySection> first = find<CategorySection>(stage());
    goBack();
    tap(overlap);
    // Compares the objects themselves: the second visit has to show the same section, not a new
    // one that looks alike.
    EXPECT_EQ(find<CategorySection>(stage()), first);

    advance(1s);
    goBack();
    const Point signOverSpeedIsland = island(LONG_WORLD).localToGlobal({66, 10});
    tap(signOverSpeedIsland);
    EXPECT_EQ(openWorldId(), LONG_WORLD);
}

// On the device the categories come without a zoom, under the finger that is still tapping.
TEST_F(WorldMap, ADoubleTapOnTheDeviceOpensOnlyTheWorld) {
    // The three gaps let the second tap land at different moments of the change from map to
    // categories.
    for (const Milliseconds gap : {20ms, 80ms, 200ms}) {
        restartClient();
        play();
        const Point place = island(SPEED_WORLD).localToGlobal({128, 140});
        tap(place);
        advance(gap);
        tap(place);
        advance(2s);
        // Still at the categories, so the second tap did not fall through to a category beneath
        // the finger.
        EXPECT_EQ(gameState(), Model::GAME_SECTION_STATE_CATEGORIES) << gap.count() << " ms";
        EXPECT_EQ(openWorldId(), SPEED_WORLD);
    }
}

TEST_F(WorldMap, TheQuestionMarkExplainsAWorldWithoutOpeningIt) {
    play();
    tap(island(LONG_WORLD), "questionMark");
    advance(1s);
    EXPECT_TRUE(shows(stage(), Lexicon::get("worlds.hint.WORLD_1")));
    EXPECT_EQ(openWorldId(), 0);
    tap(stage(), "balanceTF");
    EXPECT_FALSE(shows(stage(), Lexicon::get("worlds.hint.WORLD_1")));
}

// On the web a world's hint shows on hovering its question mark, and lies below it, clear of the toolbar's figures.
TEST_F(WorldMap, AWorldsHintLeavesTheToolbarInSight) {
    play({.layout = Layout::Web});
    for (const int world : {SPEED_WORLD, LONG_WORLD, UP_DOWN_WORLD, RACE_WORLD}) {
        hover(aimAt(*findNamed(island(world), "questionMark")));
        advance(1s);
        const Ref<TooltipSimple> hint = find<TooltipSimple>(stage());
        ASSERT_TRUE(hint && hint->visible()) << world;
        for (const char* field : {"balanceTF", "coinsTF", "leverageTF", "levelTF"})
            EXPECT_FALSE(hint->boundsIn(stage()).intersects(findNamed(stage(), field)->boundsIn(stage())))
                << "The hint of world " << world << " covers " << field;
        // Moving off the question mark lets this hint go, so that the next round finds the hint of
        // its own world.
        hover({5, 400});
        advance(1s);
    }
}

TEST_F(WorldMap, APictureThatFailedIsAskedForAgainAtTheNextVisit) {
    serve("world_long.png", HttpReply{.status = 404});
    play();
    openWorld(SPEED_WORLD);
    // Emptied while away from the map, so that only requests caused by the return are counted.
    httpLog.clear();
    goBack();
    EXPECT_FALSE(find<Bitmap>(island(LONG_WORLD)));
    // Leaves only the world pictures; one remaining entry means that those already loaded were not
    // fetched again.
    std::erase_if(httpLog, [](const HttpRequest& request) { return request.url.find("world_") == std::string::npos; });
    ASSERT_EQ(httpLog.size(), 1u);
    EXPECT_TRUE(httpLog.front().url.ends_with("world_long.png"));
}

TEST_F(WorldMap, AnIdleBeginnerGetsTwoCluesInARun) {
    play({.level = 2});
    // The first clue is up at 22 s, gone at 32 s, and the second is up at 52 s.
    advance(22s);
    EXPECT_TRUE(showsClue("CALL_FOR_ACTION_TEXT"));
    advance(10s);
    EXPECT_FALSE(find<TooltipActivity>(stage()));
    advance(20s);
    EXPECT_TRUE(showsClue("HELP_CHOOSE_TEXT"));

    tapText(stage(), Lexicon::get("worlds.clue.HELP_CHOOSE_BUTTON_LABEL"));
    advance(2s);
    EXPECT_EQ(openWorldId(), SPEED_WORLD);
    EXPECT_EQ(analytics().all(Service::Usage, "Clue help choose action clicked"),
              std::vector{json(R"({"type":"section/world","id":2})")});

    goToBackground();
    returnToForeground();
    awaitLobby();
    // 25 s is longer than the first clue took to appear, so its absence shows that coming back to
    // the lobby does not start the run again.
    EXPECT_FALSE(advanceUntil([&] { return find<TooltipActivity>(stage()) != nullptr; }, 25s));
}

TEST_F(WorldMap, NoCluesForAPlayerWhoHoldsAPosition) {
    prepare({.level = 2});
    // Given before play(), so the player already holds it when the lobby opens; the 22 s are those
    // after which the idle beginner sees a clue.
    controls().givePosition(accountId(), 1, 100);
    play();
    advance(22s);
    EXPECT_FALSE(find<TooltipActivity>(stage()));
}

} // namespace

} // namespace vq
