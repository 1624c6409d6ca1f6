/*
 * Tests the screen of a world's categories: its market tabs with their countdowns, the grid of
 * tiles and its pages, the terms printed on the tiles, and the clues for new players. Most tests
 * log in, open a world and read the tabs and tiles on the stage; a few build a grid directly from
 * hand-made data. Market hours come from the server or are handed straight to the shared universe
 * model, and the tabs and tiles follow that model.
 */
#include "lobby/categories/CategorySection.h"

#include "core/events/AppEventBus.h"
#include "core/protocol/Protocol.h"
#include "core/text/Lexicon.h"
#include "core/text/TimeFormatter.h"
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/Universe.h"
#include "lobby/categories/CategoriesMarketTab.h"
#include "lobby/categories/CategoryItem.h"
#include "lobby/categories/CategorySelector.h"
#include "lobby/map/WorldItem.h"
#include "runtime/display/Bitmap.h"
#include "support/LobbyTest.h"
#include "ui/navigation/NavigationCommands.h"
#include "ui/widgets/TutorialPointer.h"

namespace vq {

namespace {

constexpr int ENERGY = 1;
constexpr int FOOD = 7;
constexpr int BANKS = 5;
constexpr int GADGETS = 4;
constexpr int MOTORS = 9;
constexpr int HEALTH = 14;

class Categories : public LobbyTest {
protected:
    static int openCategory() { return GameBoardModel::instance().activeCategotyId(); }
    // The grid that holds the tiles is what moves when a page turns, so its x tells which page is
    // shown.
    double gridX() { return tile(TECH).parent()->x(); }
};

TEST_F(Categories, TheFirstOpenMarketShowsUntilThePlayerChoosesOne) {
    prepare({});
    // With the US closed before the login, Europe is the first open market and must be the one
    // shown.
    controls().setMarketOpen(US, false);
    play();
    openWorld(SPEED_WORLD);
    EXPECT_EQ(tileIds().front(), ENERGY);
    EXPECT_EQ(Universe::shared().currentGeoLocation(), EUROPE);
    EXPECT_EQ(analytics().all(Service::Recorder, "Section").back(),
              Value("Categories/Speed Trading(2)/EUROPE(2)/Opened"));

    tap(marketTab(ASIA));
    openBoard(TECH);
    // Coming back from the board without a further tap on a tab must show the tiles of Asia, the
    // market chosen before.
    make<LocalActionNavigateToCategoriesSection>(SPEED_WORLD);
    advance(2s);
    EXPECT_EQ(tileIds(), (std::vector{GADGETS, MOTORS}));
}

TEST_F(Categories, ATabCountsDownAndTurnsWhenTheNewHoursArrive) {
    play();
    openWorld(SPEED_WORLD);
    server.delayNext(REQUEST_TYPE_GET_VOLATILE_GEOLOCATION_DATA, 3s);
    // 219600 s are 61 hours, the time the tab shows once this reply has arrived.
    server.reply(REQUEST_TYPE_GET_VOLATILE_GEOLOCATION_DATA, json(R"({"1":{"status":0,"nextStatus":219600}})"));
    Universe::shared().handleGeolocationVolitleData(json(R"({"1":{"status":1,"nextStatus":5}})"));
    // Two whole seconds of the five are gone, which leaves 3. The extra 150 ms keep the checks
    // away from the moment of a tick.
    advance(2150ms);
    EXPECT_EQ(shownTexts(marketTab(US)), (std::vector<std::string>{"US", "Closes In", "0:00:03"}));
    EXPECT_FALSE(findNamed(marketTab(US), "closedRibbon"));

    // Now 7.15 s have passed. The countdown ended at 5 s, but the reply with the new hours takes 3
    // s and is due at about 8 s, so for now the tab names no time at all.
    advance(5s);
    EXPECT_FALSE(shows(marketTab(US), "In"));
    // At 8.15 s the reply is in, and the new countdown has not yet lost a second.
    advance(1s);
    EXPECT_EQ(shownTexts(marketTab(US)), (std::vector<std::string>{"US", "Opens In", "61:00:00"}));
    EXPECT_TRUE(findNamed(marketTab(US), "closedRibbon"));
}

TEST_F(Categories, TheZoomsCopyTheTabsAsTheyAreWhenLeavingAndWhenComingBack) {
    prepare({});
    controls().setMarketOpen(EUROPE, false);
    play();
    openWorld(SPEED_WORLD);
    const Ref<CategorySection> section = find<CategorySection>(stage());
    // What the tabs show at this moment, which is when a zoom takes its copy of the screen.
    const auto tabsAreTrue = [&](const char* moment) {
        for (const int market : {US, EUROPE, ASIA}) {
            // The tabs stand in the order of the market ids, which begin at 1, hence the shift by
            // one.
            CategoriesMarketTab& tab = *findAll<CategoriesMarketTab>(*section).at(market - 1);
            const bool open = market != EUROPE;
            // The expected time is worked out from the model at this very moment, so a tab left
            // with an older time fails.
            const std::string time = TimeFormatter::format(Universe::shared().secondsToNextStatus(market));
            EXPECT_THAT(shownTexts(tab), testing::ElementsAre(testing::_, open ? "Closes In" : "Opens In", time))
                << moment << ", market " << market;
            EXPECT_EQ(findNamed(tab, "closedRibbon") != nullptr, !open) << moment << ", market " << market;
        }
    };

    tap(stage(), "lobbyBtn");
    // Checked directly after the tap, with no time passing in between, because the zoom takes its
    // copy at once.
    tabsAreTrue("leaving");
    advance(1500ms);
    // More than a minute on the map makes the times from the first zoom plainly out of date, so
    // tabs that were not renewed would show.
    advance(61s);
    tap(island(SPEED_WORLD).localToGlobal({128, 140}));
    tabsAreTrue("coming back");
    advance(2500ms);
    // The section is the same object as before and not a new one, so its tabs had to be brought up
    // to date rather than built afresh.
    EXPECT_EQ(find<CategorySection>(stage()), section);
}

TEST_F(Categories, OnlyAnOpenTileOpensItsBoard) {
    play();
    openWorld(SPEED_WORLD);
    int clicks = 0;
    AppEventBus::addOnce(AppEventBus::CATEGORY_CLICK, detached([&] { ++clicks; }));
    // This tile is still locked for the player, so neither a board nor a click event may follow.
    tap(tile(BANKS));
    EXPECT_EQ(openCategory(), GameBoardModel::NO_CATEGORY);
    EXPECT_EQ(clicks, 0);

    tap(tile(FOOD));
    EXPECT_EQ(openCategory(), FOOD);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gameState(), Model::GAME_SECTION_STATE_GAME_BOARD);
    EXPECT_EQ(analytics().all(Service::Usage, "Category"), std::vector{json(R"({"category_ID":7})")});
}

TEST_F(Categories, TheGridSortsByLockThenActivityThenOrder) {
    play();
    const auto selector = make<CategorySelector>(657, 290,
                                                 json(R"([
        {"id": 1, "displayOrder": 0, "isActive": true, "is_locked": true},
        {"id": 2, "displayOrder": 1, "isActive": false},
        {"id": 3, "displayOrder": 3, "isActive": true},
        {"id": 4, "displayOrder": 2, "isActive": true}])")
                                                     .items());
    std::vector<int> ids;
    for (int index = 0; selector->getItemAt(index); ++index)
        ids.push_back(selector->getItemAt(index)->data()["id"].toInt());
    // Item 1 is locked and goes last in spite of its order of 0. Item 2 is inactive and comes
    // before it. Of the two active ones, item 4 with order 2 precedes item 3 with order 3.
    EXPECT_EQ(ids, (std::vector{4, 3, 2, 1}));
    EXPECT_EQ(selector->getItemAt(3)->position(), (Point{210, 154}));
    EXPECT_EQ(selector->getItemAt(3)->parent()->position(), (Point{170, 8}));
}

TEST_F(Categories, BothArrowsIgnoreTapsWhileAPageTurns) {
    play();
    openWorld(SPEED_WORLD);
    const auto selector = find<CategorySelector>(stage());
    // Thirteen tiles fill three pages, enough for a turn that starts on the middle page and ends
    // on the last.
    selector->setData(std::vector(13, tile(TECH).data()));
    tap(stage(), "rightArrow");
    advance(1s);

    tap(stage(), "rightArrow");
    advance(100ms);
    // Falls 100 ms into the turn to the last page. If it counted, the grid would not come to rest
    // there.
    tap(stage(), "leftArrow");
    advance(1s);
    // Two pages of 630 from the start at 70 give -1190; on the last page the right arrow is gone.
    EXPECT_EQ(gridX(), 70 - 2 * 630);
    EXPECT_FALSE(findNamed(stage(), "rightArrow"));

    for (int page = 0; page < 2; ++page) {
        tap(stage(), "leftArrow");
        advance(1s);
    }
    EXPECT_EQ(gridX(), 70);
    EXPECT_FALSE(findNamed(stage(), "leftArrow"));
}

TEST_F(Categories, ALevelUpUnlocksTilesAndKeepsTheirWeekendBadges) {
    prepare({});
    controls().setWeekend(true);
    play();
    openWorld(SPEED_WORLD);
    // Level 7 unlocks this tile. It is drawn anew and must still carry its weekend badge in place
    // of the length of the game.
    reachLevel(7);
    EXPECT_TRUE(tappablePoint(tile(BANKS)));
    EXPECT_TRUE(findNamed(tile(BANKS), "weekendMode"));
    EXPECT_FALSE(shows(tile(BANKS), "1 min"));

    // Once the US market is reported open the weekend is over: the badges go and the length of the
    // game returns.
    Universe::shared().handleGeolocationVolitleData(json(R"({"1":{"status":1,"nextStatus":500}})"));
    EXPECT_FALSE(findNamed(stage(), "weekendMode"));
    EXPECT_TRUE(shows(tile(BANKS), "1 min"));
}

TEST_F(Categories, AWorldWithOneMarketKeepsItsGridThroughALevelUp) {
    play();
    // Puts all categories of the world into one market before it is opened, so there is nothing to
    // choose between.
    for (const Value& category :
         Universe::shared().getElement(Universe::ITEM_TYPE_WORLD, LONG_WORLD)["categories"].items())
        category.set("geolocationId", US);
    openWorld(LONG_WORLD);
    EXPECT_TRUE(shows(stage(), "Long Term"));
    // With a single market no location is chosen, and -1 stands for that. The level-up below must
    // still find all seven tiles.
    EXPECT_EQ(Universe::shared().currentGeoLocation(), -1);
    reachLevel(8);
    EXPECT_EQ(tileIds().size(), 7u);
}

TEST_F(Categories, TheTermsOfTimedGamesHaveTwoDecimalsAtMost) {
    play();
    const auto termsOf = [](const Value& category) {
        std::vector<std::string> texts =
            shownTexts(*make<CategorySelector>(657, 290, std::vector{category})->getItemAt(0));
        // The last text on the tile is not one of its terms and would only get in the way of the
        // comparison.
        texts.pop_back();
        return texts;
    };
    using Texts = std::vector<std::string>;

    const Value speed = Universe::shared().getElement(Universe::ITEM_TYPE_CATEGORY, TECH);
    // Below a minute the limit is given in seconds, from there on in minutes: 90 / 60 = 1.5, and
    // 100 / 60 = 1.666... is rounded to 1.67.
    for (const auto& [limit, text] : {std::pair{45, "45 sec"}, {60, "1 min"}, {90, "1.5 min"}, {100, "1.67 min"}}) {
        EvolutionModel::instance().current()->lgShowCustom4 = limit;
        EXPECT_EQ(termsOf(speed), Texts{text});
    }

    const Value derby = Universe::shared().getElement(Universe::ITEM_TYPE_CATEGORY, TECH_DERBY);
    const Ref<SideGameVO> race = GameBoardModel::instance().getSideGameById(derby["sideGames"][0]["id"].toInt());
    race->returnWin = 0.55;
    race->duration = 60;
    // A race of 60 s stays in seconds, unlike the timed game above, and a win of 0.55 reads as
    // 55%.
    EXPECT_EQ(termsOf(derby), (Texts{"60 sec", "win 55%"}));
    // No race has this id, so the tile falls back on zeros instead of failing.
    derby["sideGames"][0].set("id", 9999);
    EXPECT_EQ(termsOf(derby), (Texts{"0 min", "win 0 %"}));
}

TEST_F(Categories, ATileNeedsBothPicturesButOpensWithoutThem) {
    // One of this tile's pictures cannot be loaded. The tile then shows neither, yet it still
    // opens its board.
    serve("category_food_over.png", HttpReply{.status = 404});
    play();
    openWorld(SPEED_WORLD);
    EXPECT_TRUE(find<Bitmap>(tile(HEALTH)));
    EXPECT_FALSE(find<Bitmap>(tile(FOOD)));
    tap(tile(FOOD));
    EXPECT_EQ(openCategory(), FOOD);
}

// Pulled back as far as it bobs, the first clue's pointer touches the first tile and stays off the next one.
TEST_F(Categories, TheFirstCluePointsAtTheFirstTileAlone) {
    play({.level = 2});
    openWorld(SPEED_WORLD);
    advance(21s);
    const auto pointer = find<TutorialPointer>(stage());
    ASSERT_TRUE(pointer);
    const Rect first = tile(TECH).boundsIn(stage()), next = tile(FOOD).boundsIn(stage());
    // Sixteen looks 100 ms apart follow the pointer for 1.6 s, so that it is also seen at the far
    // end of its movement.
    for (int step = 0; step < 16; ++step) {
        advance(100ms);
        const Rect shown = pointer->boundsIn(stage());
        EXPECT_FALSE(shown.intersects(next)) << step * 100 << " ms";
        // The gap to the first tile may be less than 16 units at most, so the pointer cannot
        // satisfy the check above simply by standing far away.
        EXPECT_LT(shown.left(), first.right() + 16) << step * 100 << " ms";
    }
}

TEST_F(Categories, TheSecondClueOpensTheFirstBoard) {
    play({.level = 2});
    openWorld(SPEED_WORLD);
    advance(20s);
    tapText(stage(), Lexicon::get("categories.clue.CALL_FOR_ACTION_TEXT"));
    EXPECT_EQ(analytics().all(Service::Usage, "Clue call for action clicked"),
              std::vector{json(R"({"type":"section/category","id":2})")});

    // After another 22 s the second clue is up, and its button opens the first board without a tap
    // on a tile.
    advance(22s);
    tapText(stage(), Lexicon::get("categories.clue.HELP_CHOOSE_BUTTON_LABEL"));
    EXPECT_EQ(openCategory(), TECH);
}

} // namespace

} // namespace vq
