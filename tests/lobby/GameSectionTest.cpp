/*
 * Drives the whole game screen as a player would, against a simulated server and clock, and checks
 * the toolbar, the navigation between map, categories and boards, the bottom strip, settings,
 * promotions and idle adverts. A test first prepares the server if it needs to, then logs in with
 * play, acts by taps or navigation commands, and lets time pass before it looks. Results are read
 * from the texts on the stage, from the shared models, and from the server's request log. The
 * models are shared objects, so what a test sets in them reaches the screen without further
 * wiring.
 */
#include "lobby/GameSection.h"

#include "core/ActivityManager.h"
#include "core/config/Config.h"
#include "core/protocol/Protocol.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/Promotions.h"
#include "data/model/TutorialModel.h"
#include "data/model/Universe.h"
#include "lobby/categories/CategoryItem.h"
#include "lobby/game/BottomStrip.h"
#include "lobby/game/Toolbar.h"
#include "lobby/map/WorldItem.h"
#include "lobby/options/SettingsSection.h"
#include "runtime/base/Loop.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/text/TextField.h"
#include "sound/SoundOptions.h"
#include "support/LobbyTest.h"
#include "ui/containers/ControllerContainerStack.h"
#include "ui/navigation/LocalActionFullScreenMode.h"
#include "ui/navigation/NavigationCommands.h"
#include "ui/popups/PopupManager.h"
#include "ui/tooltips/TooltipNextLevelInfo.h"
#include "ui/views/DesignSize.h"

namespace vq {

namespace {

class GameScreen : public LobbyTest {
protected:
    std::string fieldText(const char* name) { return findNamed(stage(), name).as<TextField>()->text(); }
    // The map counts as a screen too: 1 is the map alone, 2 adds a world's categories and 3 a
    // board on top of them.
    static int screensOpen() { return GameSection::shared()->sectionStack().numOfControllers(); }
};

TEST_F(GameScreen, TheToolbarFollowsThePollAndTheTutorialsMockedFigures) {
    play({.level = 4, .coins = 24900});
    EXPECT_EQ(fieldText("coinsTF"), "$24,900");
    EXPECT_FALSE(findNamed(stage(), "notifications"));

    controls().setCoins(accountId(), 1234567);
    controls().setXp(accountId(), 310);
    controls().setPowerPlay(accountId(), 1250);
    Model::shared().setPortfolioAssetsCounter(3);
    // The new figures were set on the server, so they reach the toolbar only with its next poll,
    // which falls within these two seconds.
    advance(2s);
    EXPECT_EQ(fieldText("balanceTF"), "$1,234,567");
    EXPECT_EQ(fieldText("levelTF"), "310/360");
    EXPECT_EQ(fieldText("levelNumberTF"), "4");
    // The power play of 1250 set above is shown divided by 100, as 12.5.
    EXPECT_EQ(fieldText("leverageTF"), "12.5/29");
    EXPECT_TRUE(shows(*findNamed(stage(), "notifications"), "3"));

    // From here the tutorial's own figures take the place of the player's, although the server
    // still holds the values set above.
    TutorialModel::instance().setState(TutorialModel::STATE_NORMAL);
    advance(2s);
    EXPECT_EQ(fieldText("coinsTF"), "$5,000");
    EXPECT_EQ(fieldText("levelTF"), "1/30");
    EXPECT_EQ(fieldText("levelNumberTF"), "1");
    EXPECT_EQ(fieldText("leverageTF"), "20/20");
}

// The coins read in full as the total beside them does, their type narrowed to fit down to 70 % of its size; only a
// figure too long for that takes the next form, without its cents, and then the shortest.
TEST_F(GameScreen, TheToolbarsMoneyReadsInFullWhileItsTypeMayNarrowToFit) {
    struct Case {
        double coins;
        const char* shown;
    };
    const std::vector<Case> cases{
        {24'900, "$24,900"},
        {1'000'000, "$1,000,000"},
        {1'234'567.5, "$1,234,567.5"},
        {123'456'789.5, "$123,456,789.5"},
        {1'234'567'890.5, "$1,234,567,891"},
        {12'345'678'901.5, "$12.3B"},
    };
    double coins = 0;
    // The reply reads the variable by reference, so assigning a new amount below is enough to
    // change what the next poll brings.
    server.rewrite(REQUEST_TYPE_GET_VOLITILE_USER_DETAILS, [&coins](const Value& figures) {
        figures.set("coins", coins);
        figures.set("totalValue", 0);
        return figures;
    });
    play();
    const auto field = findNamed(stage(), "coinsTF").as<TextField>();
    // The text has the field's width less the gutter on both sides.
    const double room = field->width() - 2 * TextField::GUTTER;
    for (const Case& each : cases) {
        coins = each.coins;
        advance(3s);
        EXPECT_EQ(field->text(), each.shown);
        // Text that does not fit has to be narrowed by room / textWidth: with room for 70 units, a
        // text 100 wide gives 0.7, the narrowest allowed. Text that fits counts as 1.
        EXPECT_GE(field->textFits() ? 1 : room / field->textWidth(), 0.7) << each.shown;
    }
}

TEST_F(GameScreen, TheRechargeCountdownShowsWhileItRunsEvenWhenItRestartsInMidRetreat) {
    play();
    Toolbar& toolbar = *find<Toolbar>(stage());
    // A countdown of 3 s has lost one whole second after 1.1 s and so shows 2.
    Model::shared().setLeverageCountDown(3);
    advance(1100ms);
    EXPECT_TRUE(shows(toolbar, "0:00:02"));

    // This makes 3.1 s since the start, just past the end of the countdown, so the new one of 5 s
    // begins while the old timer is still retreating.
    advance(2s);
    Model::shared().setLeverageCountDown(5);
    advance(1100ms);
    EXPECT_TRUE(shows(toolbar, "0:00:04"));

    // 1.1 + 6 = 7.1 s is well past the 5 s countdown and leaves time for the retreat, after which
    // the field must be gone.
    advance(6s);
    EXPECT_FALSE(findNamed(toolbar, "timerTF"));
}

TEST_F(GameScreen, ATapOnTheExperienceBarTogglesTheNextLevelsTerms) {
    play({.level = 4});
    // The point is worked out once, before the tooltip appears, so both taps land on the same
    // spot.
    const Point bar = aimAt(*findNamed(stage(), "levelTF"));
    tap(bar);
    advance(1s);
    ASSERT_TRUE(find<TooltipNextLevelInfo>(stage()));
    EXPECT_TRUE(shows(*find<TooltipNextLevelInfo>(stage()), "5"));
    tap(bar);
    EXPECT_FALSE(find<TooltipNextLevelInfo>(stage()));
}

TEST_F(GameScreen, AtTheLastLevelTheBarCountsTowardNoGoal) {
    play({.level = 80});
    EXPECT_EQ(fieldText("levelNumberTF"), "80");
    EXPECT_EQ(fieldText("levelTF"), "");
    tap(aimAt(*findNamed(stage(), "levelTF")));
    advance(1s);
    ASSERT_TRUE(find<TooltipNextLevelInfo>(stage()));
    EXPECT_TRUE(shows(*find<TooltipNextLevelInfo>(stage()), "Coming soon"));
}

TEST_F(GameScreen, TheBoardCommandLandsOnTheBoardAndTheWorldsCommandComesBack) {
    play();
    openWorld(LONG_WORLD);
    std::vector<int> states;
    // Records the states in the order they are passed through, so that the detours show up as well
    // as the end state.
    Model::shared().addEventListener(Model::GAME_SECTION_EVENT_STATE_CHANGED,
                                     detached([&] { states.push_back(gameState()); }));

    // No category or world has the id 9999, and neither request may cause even a passing change of
    // state.
    openBoard(9999);
    make<LocalActionNavigateToCategoriesSection>(9999);
    EXPECT_TRUE(states.empty());

    openBoard(TECH);
    openBoard(UP_DOWN_CURRENCIES);
    openBoard(TECH_DERBY);
    // Each board adds three states: 0 and 1 on the way through the map and the world, then the
    // board's own. That is 2 for the first, 3 for the currencies and 4 for the derby.
    EXPECT_EQ(states, (std::vector{0, 1, 2, 0, 1, 3, 0, 1, 4}));
    EXPECT_EQ(GameBoardModel::instance().activeCategotyId(), TECH_DERBY);
    EXPECT_FALSE(find<BottomStrip>(stage()));

    make<LocalActionNavigateToWorldsSection>();
    advance(1s);
    EXPECT_EQ(gameState(), Model::GAME_SECTION_STATE_WORLDS);
    EXPECT_EQ(GameBoardModel::instance().activeCategotyId(), GameBoardModel::NO_CATEGORY);
    EXPECT_FALSE(Universe::shared().currentWorldData());
    EXPECT_EQ(screensOpen(), 1);
    EXPECT_TRUE(find<BottomStrip>(stage()));
}

TEST_F(GameScreen, BackLeadsFromABoardToTheChosenMarketAndFromThereToTheMap) {
    play({.layout = Layout::Web});
    openWorld(SPEED_WORLD);
    tap(marketTab(ASIA));
    openBoard(TECH);
    EXPECT_EQ(screensOpen(), 3);

    goBack();
    EXPECT_EQ(gameState(), Model::GAME_SECTION_STATE_CATEGORIES);
    EXPECT_EQ(Universe::shared().currentGeoLocation(), ASIA);
    EXPECT_TRUE(find<BottomStrip>(stage()));
    // Clearing the log leaves only requests made after the board was left. There must be none for
    // its trading objects, or the closed board would still be polling.
    server.clearLog();
    advance(5s);
    EXPECT_EQ(server.count(REQUEST_TYPE_VOLYTILE_LIST_BY_TRADING_OBJECTS), 0);

    goBack();
    EXPECT_EQ(gameState(), Model::GAME_SECTION_STATE_WORLDS);
    EXPECT_EQ(screensOpen(), 1);
}

// A ticker item, a reward or a mission link tapped while a tapped island zooms in, or while the map zooms back from a
// world: the commands end the zoom themselves, since a world's categories cannot be pushed while the map comes back.
// Only a step back waits for nothing.
TEST_F(GameScreen, ACommandDuringAZoomEndsTheZoomAndThenActs) {
    const std::function<void()> intoAWorld = [this] { tap(island(SPEED_WORLD).localToGlobal({128, 140})); };
    // Goes into a world, waits for that zoom to finish and then steps back, so the case's command
    // meets the zoom in the other direction.
    const std::function<void()> backToTheMap = [this, &intoAWorld] {
        intoAWorld();
        advance(2s);
        make<LocalActionNavigateBack>();
    };
    struct Case {
        // Refers to one of the two functions above, which live until the end of the test and so
        // outlast the table.
        const std::function<void()>& zoom;
        std::function<void()> command;
        int state;
        int world;
        int category;
        int screens;
    };
    const int none = GameBoardModel::NO_CATEGORY;
    // Most commands end where they point, whatever world was tapped: a board of the long-term
    // world opens that world with it and makes 3 screens. The step back during the zoom in is the
    // exception, as the tapped world's categories still come up.
    const std::vector<Case> cases{
        {intoAWorld, [] { make<LocalActionNavigateToGameBoard>(LONG_TERM_TECH); }, Model::GAME_SECTION_STATE_GAME_BOARD,
         LONG_WORLD, LONG_TERM_TECH, 3},
        {intoAWorld, [] { make<LocalActionNavigateToCategoriesSection>(LONG_WORLD); },
         Model::GAME_SECTION_STATE_CATEGORIES, LONG_WORLD, none, 2},
        {intoAWorld, [] { make<LocalActionNavigateToWorldsSection>(); }, Model::GAME_SECTION_STATE_WORLDS, 0, none, 1},
        {intoAWorld, [] { GameSection::shared()->reset(); }, Model::GAME_SECTION_STATE_WORLDS, 0, none, 1},
        {intoAWorld, [] { make<LocalActionNavigateBack>(); }, Model::GAME_SECTION_STATE_CATEGORIES, SPEED_WORLD, none,
         2},
        {backToTheMap, [] { make<LocalActionNavigateToGameBoard>(LONG_TERM_TECH); },
         Model::GAME_SECTION_STATE_GAME_BOARD, LONG_WORLD, LONG_TERM_TECH, 3},
        {backToTheMap, [] { make<LocalActionNavigateToCategoriesSection>(LONG_WORLD); },
         Model::GAME_SECTION_STATE_CATEGORIES, LONG_WORLD, none, 2},
    };
    play({.layout = Layout::Web});
    for (const Case& each : cases) {
        each.zoom();
        advance(300ms);
        // Makes sure that 300 ms falls within the zoom; a command given after its end would prove
        // nothing here.
        ASSERT_TRUE(GameSection::shared()->isNavigating());
        loop().runTurn(each.command);
        advance(2s);
        EXPECT_EQ(gameState(), each.state);
        // The map has no current world, and the id of an empty value reads as 0, which is what the
        // table holds for the map.
        EXPECT_EQ(Universe::shared().currentWorldData()["id"].toInt(), each.world);
        EXPECT_EQ(GameBoardModel::instance().activeCategotyId(), each.category);
        EXPECT_EQ(screensOpen(), each.screens);
        // Returns to the map, because the next case begins by tapping an island there.
        make<LocalActionNavigateToWorldsSection>();
        advance(2s);
    }
}

TEST_F(GameScreen, TheStripSlidesToTheScreensEdgeAndComesBackFromMidSlide) {
    setScreenSize({1920, 1080});
    play();
    const Ref<BottomStrip> strip = find<BottomStrip>(stage());
    GameSection::shared()->hideFriendsLeaderBoard();
    advance(400ms);
    EXPECT_FALSE(strip->visible());
    // A hidden strip rests with its top on the lower edge of the design area; a shown one stands
    // higher by its own height.
    EXPECT_NEAR(strip->y(), DESIGN_HEIGHT, 0.01);

    GameSection::shared()->showFriendsLeaderBoard();
    advance(1s);
    GameSection::shared()->hideFriendsLeaderBoard();
    // The hide is only 100 ms old when the strip is called back, so it turns round from a place
    // between its two rests and must still end exactly in the upper one.
    advance(100ms);
    GameSection::shared()->showFriendsLeaderBoard();
    advance(1s);
    EXPECT_TRUE(strip->visible());
    EXPECT_NEAR(strip->y(), DESIGN_HEIGHT - strip->height(), 0.01);
}

TEST_F(GameScreen, TheFullScreenCommandTogglesAndReports) {
    play();
    make<LocalActionFullScreenMode>();
    EXPECT_EQ(stage().displayState(), DisplayState::FullScreen);
    make<LocalActionFullScreenMode>();
    EXPECT_EQ(stage().displayState(), DisplayState::Normal);
    EXPECT_EQ(analytics().all(Service::Usage, "Max window"),
              (std::vector{json(R"({"on_off":1})"), json(R"({"on_off":0})")}));
}

TEST_F(GameScreen, TheDebugRowShowsOnlyWhenAskedForAndOpensTheLikePopup) {
    play();
    EXPECT_FALSE(shows(stage(), "activateADV"));

    // The client is started afresh so that it takes up the debug setting, which comes with the
    // login below.
    restartClient();
    play({.settings = {R"(DEBUG="1")"}});
    tapText(stage(), "like");
    EXPECT_EQ(PopupManager::lastIndexOf("LikePopup"), 0);
}

TEST_F(GameScreen, TheHiddenSettingsScreenSwitchesSoundAndFullScreen) {
    play();
    SettingsSection& settings = SettingsSection::shared();
    EXPECT_FALSE(settings.visible());
    // The screen starts hidden, so the test has to show it before its switches can be tapped.
    settings.setVisible(true);

    tap(settings.localToGlobal({670, 70}));
    EXPECT_EQ(LocalStore(SoundOptions::STORE).get(SoundOptions::MUSIC_KEY), Value(false));
    for (const DisplayState state : {DisplayState::FullScreen, DisplayState::Normal}) {
        // Keeps each tap apart from the one before it; the first round follows the tap on the
        // music switch.
        pauseBetweenTaps();
        tap(settings.localToGlobal({738, 72}));
        EXPECT_EQ(stage().displayState(), state);
    }
}

TEST_F(GameScreen, ThePromotionChainPassesOverMessagesThatHaveNoPopupHere) {
    prepare({});
    controls().offerPromotions({"like", "unheard_of"});
    play();
    // The first request for promotions is due between 1.4 s and 1.6 s after the login, so the two
    // checks close in on it from both sides.
    advance(1400ms);
    EXPECT_EQ(server.count(REQUEST_TYPE_GET_PROMOTIONS), 0);
    advance(200ms);
    EXPECT_EQ(server.count(REQUEST_TYPE_GET_PROMOTIONS), 1);
    EXPECT_FALSE(Promotions::instance().getNextMessage());
}

TEST_F(GameScreen, NoPromotionsForANewcomerOrWhenSwitchedOff) {
    // The setting has to work both with and without quotes round its value, hence the two
    // spellings. Each player gets a fresh client.
    for (const Player& player : {Player{.level = 2}, Player{.settings = {R"(DISABLE_PROMOTIONS="1")"}},
                                 Player{.settings = {"DISABLE_PROMOTIONS=1"}}}) {
        restartClient();
        play(player);
        advance(3s);
        EXPECT_EQ(server.count(REQUEST_TYPE_GET_PROMOTIONS), 0);
    }
}

TEST_F(GameScreen, OneAdvertAfterThreeIdleMinutes) {
    play();
    int adverts = 0;
    dynamic_cast<DisplayObject&>(*Shell::mainView()).addEventListener(Shell::SHOW_ADV, detached([&](Event& event) {
                                                                          // The event is stopped here, so it is counted
                                                                          // without travelling further up the display tree.
                                                                          event.stopPropagation();
                                                                          ++adverts;
                                                                      }));
    advance(100s);
    // The reset comes 100 s in, and 179 s later there is still no advert although 279 s have
    // passed in all: the count starts again from the reset. Two seconds more make 181 s, past the
    // three minutes.
    ActivityManager::reset();
    advance(179s);
    EXPECT_EQ(adverts, 0);
    advance(2s);
    EXPECT_EQ(adverts, 1);

    // Reaching level 7 must remove the advert timer altogether.
    reachLevel(7);
    EXPECT_FALSE(ActivityManager::hasTimer(ActivityManager::TYPE_ADV));
}

TEST_F(GameScreen, TheAdvertWaitsForThePlayerAndNotForTheMapsClues) {
    play({.level = 3});
    int adverts = 0;
    dynamic_cast<DisplayObject&>(*Shell::mainView()).addEventListener(Shell::SHOW_ADV, detached([&](Event& event) {
                                                                          event.stopPropagation();
                                                                          ++adverts;
                                                                      }));
    ActivityManager::reset();
    advance(179s);
    // Clues that show up by themselves are not activity of the player. Were they counted as such,
    // they would restart the timer, and the advert would not be there at 181 s.
    EXPECT_GE(Config::Instance().getValueFor("WorldClueId").toInt(), 2) << "Both clues came and went meanwhile";
    EXPECT_EQ(adverts, 0);
    advance(2s);
    EXPECT_EQ(adverts, 1);
}

TEST_F(GameScreen, NothingActsAfterDestroyEvenWithoutBeingRetired) {
    prepare({.layout = Layout::Web, .level = 3});
    // Both replies are held back so that they can arrive late, when the section they were meant
    // for is destroyed.
    server.delayNext(REQUEST_TYPE_GET_HOURLY_BONUS, 3s);
    server.delayNext(REQUEST_TYPE_GET_LEADERBOARD_POPUP_WEEKLY_DATA, 3s);
    play();
    // The reference keeps the object alive after destroy, so a listener or timer left behind would
    // still find it and act.
    const Ref<GameSection> game = GameSection::shared();
    game->destroy();
    server.clearLog();
    // A state change is what normally opens a board; the destroyed section must not follow it.
    Model::shared().setGameSectionState(Model::GAME_SECTION_STATE_GAME_BOARD);
    // Over five minutes, long enough for the three-minute advert and for repeated requests to show
    // up if something still ran.
    advance(310s);

    EXPECT_EQ(GameSection::shared(), nullptr);
    for (int type : {REQUEST_TYPE_GET_PROMOTIONS, REQUEST_TYPE_GET_HOURLY_BONUS, REQUEST_TYPE_GET_RECEIVED_GIFTS,
                     REQUEST_TYPE_ACCOUNT_DETAILS})
        EXPECT_EQ(server.count(type), 0) << type;
    for (const char* timer : {ActivityManager::TYPE_WORLD, ActivityManager::TYPE_ADV})
        EXPECT_FALSE(ActivityManager::hasTimer(timer)) << timer;
    // The late replies must not have built new buttons into the destroyed screen either.
    EXPECT_FALSE(findNamed(*game, "lobbyBtn"));
    EXPECT_FALSE(findNamed(*game, "collectButton"));
}

} // namespace

} // namespace vq
