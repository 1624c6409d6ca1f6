/*
 * Plays missions through the client as a player does, with taps on tiles, popups, links and the
 * board, and checks the stage, the account and the server's request log. playWith() starts a game
 * with the given missions, and togglePanel() folds or unfolds the panel whose tiles are then
 * tapped. Taps and waits depend on each other: a test lets time pass before it expects a reply, a
 * refresh or the end of an animation. Where a log or a coin balance is taken midway, what follows
 * is measured from that point. The tests at the end run once for each layout.
 */
#include "core/Shell.h"
#include "core/config/Config.h"
#include "data/actions/TradingRequests.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/TutorialModel.h"
#include "effects/coins/CoinsAnimation.h"
#include "missions/MissionsSection.h"
#include "missions/model/MissionsModel.h"
#include "missions/panel/MissionYieldBar.h"
#include "missions/popups/MissionCompletedPopup.h"
#include "missions/popups/MissionDetailsActionPopup.h"
#include "missions/popups/MissionDetailsYieldPopup.h"
#include "missions/popups/MissionNewPopup.h"
#include "missions/popups/MissionProgressPopup.h"
#include "missions/widgets/MissionBillsJar.h"
#include "runtime/tween/Tween.h"
#include "support/MissionsTest.h"
#include "ui/widgets/Sparkle.h"

namespace vq {

namespace {

using namespace standin;
using testing::ElementsAre;

constexpr int PULL = REQUEST_TYPE_GET_USER_ACTIVE_MISSIONS;
constexpr int START = REQUEST_TYPE_MISSION_START_PROGRESS;
constexpr int POSITIONS = REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST_BY_ID;

class MissionsPlay : public MissionsTest {
protected:
    // The popup of this kind on the stage, or null. With MissionPopupBase it finds a popup of
    // whichever kind is open.
    template <class Popup>
    Ref<Popup> popup() {
        return find<Popup>(stage());
    }

    bool alerts() { return missionsPanel().expandBtn().indicatorVisible(); }

    // Locked slots are listed too, under negative ids such as -2 and -3.
    std::vector<int> tileMissionIds() {
        std::vector<int> ids;
        for (const auto& tile : findAll<MissionsPanelItemView>(stage()))
            ids.push_back(tile->mission()->id);
        return ids;
    }

    // The link is a stretch of text within the body and no view of its own, so the tap goes to the
    // middle of its bounds, turned into stage coordinates. The wait at the end gives the popup
    // time to close.
    void tapLink() {
        const auto body = findNamed(*popup<MissionPopupBase>(), "body").as<TextField>();
        tap(body->localToGlobal(body->linkBounds().center()));
        advance(1100ms);
    }

    void sellInDoubt(const std::function<void()>& fault, bool isStillOpen);
};

TEST_F(MissionsPlay, AnActionMissionRunsFromItsFirstPopupToCollect) {
    playWith({FIRST_STEPS}, {.level = 2});
    ASSERT_TRUE(popup<MissionNewPopup>());
    tapInPopup("missionActionBtn");
    EXPECT_FALSE(popup<MissionNewPopup>());
    EXPECT_EQ(server.requests(START).at(0)["id"], Value(1));

    // The first of the three trades goes through the buttons on the board, the other two through
    // the helpers.
    openBoard(TECH);
    awaitRefresh();
    tap(panel(0), "buyUpBtn");
    awaitRefresh();
    tap(panel(0), "sellBtn");
    advance(3s);
    EXPECT_TRUE(shows(*popup<MissionProgressPopup>(), "1/3 done"));
    EXPECT_EQ(timesPlayed("Sound_Bonus2"), 1);
    // Nobody taps the progress popup; it goes by itself.
    advance(1500ms);
    EXPECT_FALSE(popup<MissionProgressPopup>());

    buy(2);
    buy(3);
    sell(2);
    advance(4s);
    // Taken just before the sale that completes the mission, so the difference is that sale's
    // alone: the bid comes back and the reward of 300 comes with it.
    const int64_t coins = account().coins;
    sell(3);
    EXPECT_EQ(account().coins, coins + BID + 300);
    EXPECT_THAT(tileMissionIds(), testing::Not(testing::Contains(FIRST_STEPS)));
    ASSERT_TRUE(popup<MissionCompletedPopup>());

    // From here on only what the collect button causes is counted. The reward was booked with the
    // sale, so the button plays its animation, changes no coins and neither pulls nor starts a
    // mission.
    server.clearLog();
    tapInPopup("missionActionBtn");
    EXPECT_TRUE(find<XPStarsAnimation>(stage()));
    advance(5s);
    EXPECT_FALSE(popup<MissionCompletedPopup>());
    EXPECT_EQ(account().coins, coins + BID + 300);
    EXPECT_EQ(server.count(PULL) + server.count(START), 0);
    EXPECT_EQ(analytics().all(Service::Web, "Mission completed").size(), 1u);
    EXPECT_THAT(analytics().all(Service::Recorder, "Section"),
                testing::IsSupersetOf({Value("Mission/Click on new mission popup for missionID/1"),
                                       Value("Mission/Click on progress mission popup for missionID/1"),
                                       Value("Mission/Click on completed mission popup for missionID/1")}));
}

TEST_F(MissionsPlay, TheActionDetailsSellAndFollowWithRowsAndCount) {
    playWith({FIRST_STEPS});
    togglePanel();
    buy(1);
    buy(2);
    openMission(FIRST_STEPS);
    const auto details = popup<MissionDetailsActionPopup>();
    EXPECT_TRUE(shows(*details, "0/3 done"));
    // Three actions are asked for and two positions are open, which leaves the third row without a
    // trade object.
    EXPECT_TRUE(shows(*details->getTaskInfoAt(2), "Still to buy"));

    tap(*details->getTaskInfoAt(1), "missionSellBtn");
    advance(1s);
    // The row at index 1 belongs to trade object 2, so the sale must carry that id and not the
    // row's index.
    EXPECT_EQ(server.requests(REQUEST_TYPE_SELL_TA).at(0)["toId"], Value(2));
    EXPECT_TRUE(shows(*details, "1/3 done"));
    // The sale was made from the second row, but it is the first that shows as completed: the
    // finished one has moved to the front.
    EXPECT_EQ(details->getTaskInfoAt(0)->state(), TaskState::Completed);

    advance(2s);
    sell(1);
    advance(2s);
    ASSERT_EQ(findAll<MissionProgressPopup>(stage()).size(), 1u) << "The news keeps the same popup open";
    EXPECT_TRUE(shows(*popup<MissionProgressPopup>(), "2/3 done"));
    // Its frame does not line up with that of the details beneath, whose rows would seem to be its own.
    const Rect progress = popup<MissionProgressPopup>()->boundsIn(stage()), beneath = details->boundsIn(stage());
    EXPECT_GT(progress.x, beneath.x);
    EXPECT_GT(progress.y, beneath.y);
    // One plainly lies above the other: its close button stands clear of the one beneath, and so does its medal,
    // which stands as high as the button at the middle of its top.
    EXPECT_FALSE(popup<MissionProgressPopup>()->closeButton().boundsIn(stage()).intersects(
        details->closeButton().boundsIn(stage())));
    EXPECT_GT(progress.y - beneath.y, details->closeButton().boundsIn(stage()).height);

    // The third sale completes the mission, and its popup takes the place of the details.
    buy(3);
    sell(3);
    EXPECT_FALSE(popup<MissionDetailsActionPopup>());
    EXPECT_TRUE(popup<MissionCompletedPopup>());
}

TEST_F(MissionsPlay, APositionSoldFromTheDetailsLeavesTheBoardAtOnce) {
    playWith({FIRST_STEPS});
    openBoard(TECH);
    buy(1);
    awaitRefresh();
    ASSERT_EQ(panel(0).tradeState(), TradeObjectView::TRADE_STATE_SELL);
    openMission(FIRST_STEPS); // On a board the panel stands open.
    tap(*popup<MissionDetailsActionPopup>()->getTaskInfoAt(0), "missionSellBtn");
    // Only half a second and no awaitRefresh(): the board has to follow a sale made from the popup
    // without being told to refresh.
    advance(500ms);
    ASSERT_EQ(server.count(REQUEST_TYPE_SELL_TA), 1);
    EXPECT_EQ(panel(0).tradeState(), TradeObjectView::TRADE_STATE_BUY);
}

TEST_F(MissionsPlay, AYieldMissionOffersTheSaleExactlyAtItsGoal) {
    playWith({IN_THE_GREEN});
    togglePanel();
    buy(1);
    openMission(IN_THE_GREEN);
    const auto bar = find<MissionYieldBar>(missionsPanel());
    const auto goal = popup<MissionDetailsYieldPopup>()->getTaskInfoAt(0);

    // Just short of the goal of 5: 4.8 / 5 = 0.96. The bar and the jar both stand there, and
    // neither the tile nor the popup has a sell button yet.
    setGain(1, 4.8);
    EXPECT_NEAR(bar->progress(), 0.96, 1e-9);
    EXPECT_NEAR(find<MissionBillsJar>(*goal)->progress(), 0.96, 1e-9);
    EXPECT_TRUE(shows(*goal, "4.80%"));
    EXPECT_FALSE(findNamed(stage(), "missionSellBtn"));

    setGain(1, 5);
    EXPECT_TRUE(bar->sellBtn()->visible());
    // The sale fails once. The client must not send it again by itself, so the count stays at 1
    // until the player taps anew.
    server.failNext(REQUEST_TYPE_SELL_TA, 504);
    tapInPopup("missionSellBtn");
    EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), 1);
    tapInPopup("missionCloseBtn");

    togglePanel();
    // With the panel folded its buttons are out of sight, and the dot on the tab has to tell of
    // the waiting sale.
    EXPECT_TRUE(alerts());
    togglePanel();
    // The second attempt comes from the tile instead of the popup and completes the mission.
    tapOnTile(IN_THE_GREEN, "missionSellBtn");
    EXPECT_TRUE(popup<MissionCompletedPopup>());
    // The bid is back in the account by now, so it does not appear in the sum.
    EXPECT_EQ(account().coins, 5000 + 25 + 400);
}

// The first sale meets a line fault on its way out or back. Until a read of the positions sent once the sale can no
// longer arrive is in, neither the yield bar nor the board sells again; then only a position that it shows open is sold
// again, and once.
void MissionsPlay::sellInDoubt(const std::function<void()>& fault, bool isStillOpen) {
    playWith({IN_THE_GREEN});
    openBoard(TECH);
    buy(1);
    setGain(1, 5);
    ASSERT_TRUE(find<MissionYieldBar>(missionsPanel())->sellBtn()->visible());
    ASSERT_TRUE(findNamed(panel(0), "sellBtn"));
    // Once a read has shown the sale done, the mission that it completed leaves the panel.
    const auto showsMission = [&] {
        return missionsPanel().getMissionView(MissionsModel::instance().getMission(IN_THE_GREEN)) != nullptr;
    };
    // Taps each sell button only while it is there: after a sale the tile may have left the panel,
    // and the board offers the purchase again.
    const auto tapBoth = [&] {
        if (showsMission())
            tap(missionTile(IN_THE_GREEN), "missionSellBtn");
        if (findNamed(panel(0), "sellBtn"))
            tap(panel(0), "sellBtn");
    };

    // One second of latency makes room for taps between the fault and the next read. The fault is
    // set only now, after the purchase and the change of price, so that it meets the sale.
    server.setLatency(1s);
    fault();
    tap(missionTile(IN_THE_GREEN), "missionSellBtn");
    advance(1200ms); // The fault has come back, and the reads sent after it are on their way.
    // The outcome is unknown at this point, and neither button may send a second sale.
    tapBoth();
    advance(300ms);
    EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), 1);

    // Only a read sent once the sale can no longer reach the server tells of it.
    waitPlaying(SrvActionSell::LATE_ARRIVAL + 3s);
    // Replies now come without delay, so the outcome of the following taps is in before the
    // checks.
    server.setLatency(0ms);
    // Tapped twice, since one round could not show that a position found open is sold again only
    // once.
    tapBoth();
    tapBoth();
    advance(2s);
    // The log still holds the first attempt. A position found open adds one more, which makes 2;
    // one already sold adds none.
    EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), isStillOpen ? 2 : 1);
    EXPECT_FALSE(showsMission());
    EXPECT_TRUE(positions().empty());
    EXPECT_TRUE(controls().repeatedWork().empty());
}

TEST_F(MissionsPlay, ASaleWhoseRequestWasLostGoesOutAgainOnceAReadShowsItsPositionOpen) {
    // The server does not get the request, so a later read shows the position open.
    sellInDoubt([&] { server.dropNext(REQUEST_TYPE_SELL_TA); }, true);
}

TEST_F(MissionsPlay, ASaleWhoseReplyWasLostDoesNotGoOutAgain) {
    // The server makes the sale and only its answer is missing, so a later read no longer shows
    // the position.
    sellInDoubt([&] { server.loseNextReply(REQUEST_TYPE_SELL_TA); }, false);
}

// The sale goes through while the session is lost, and the missions panel stays open across the new login.
TEST_F(MissionsPlay, ANewLoginSellsNothingFromTheRowsOfTheOldOne) {
    playWith({IN_THE_GREEN});
    togglePanel();
    buy(1);
    setGain(1, 5);
    // The sale is held up for two seconds, and the session ends before its reply can come.
    server.delayNext(REQUEST_TYPE_SELL_TA, 2s);
    tapOnTile(IN_THE_GREEN, "missionSellBtn");
    controls().endSessions();
    advance(5s);
    tapText(stage(), "Retry");
    advance(2s);
    // Three taps spread over a second and a half, so that a row left from the old login would be
    // caught at different moments after the new one.
    for (int count = 0; count < 3; ++count) {
        tap(missionTile(IN_THE_GREEN), "missionSellBtn");
        advance(500ms);
    }
    // Only the sale from before the new login is in the log.
    EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), 1);
    EXPECT_TRUE(positions().empty());
    EXPECT_TRUE(controls().repeatedWork().empty());
}

TEST_F(MissionsPlay, ATimedMissionHurriesFailsAndIsTriedAgain) {
    playWith({QUICK_HANDS});
    togglePanel();
    EXPECT_TRUE(findNamed(missionsPanel(), "MissionRibbonNew"));
    tapOnTile(QUICK_HANDS, "playBtn");
    EXPECT_TRUE(shows(missionsPanel(), "02:59"));
    // One finished action, so that the check for 0 after the retry means something.
    buy(1);
    sell(1);
    advance(157s);
    EXPECT_FALSE(findNamed(missionsPanel(), "hurryTag"));
    openMission(QUICK_HANDS);
    // Now 16 seconds are left and the tag is there; three seconds earlier, with at least 19 left,
    // it was not.
    advance(3s);
    EXPECT_TRUE(findNamed(missionsPanel(), "hurryTag"));
    EXPECT_TRUE(shows(*popup<MissionDetailsActionPopup>(), "00:16"));

    // More than the 16 seconds left, so the time runs out with the details open; the failed popup
    // replaces them.
    advance(18s);
    EXPECT_FALSE(popup<MissionDetailsActionPopup>());
    EXPECT_TRUE(findNamed(missionsPanel(), "MissionRibbonRetry"));
    ASSERT_TRUE(popup<MissionFailedPopup>());
    EXPECT_TRUE(shows(*popup<MissionFailedPopup>(), "00:00")) << "Its clock has run out.";
    // The full duration, which a mission waiting for its next try might otherwise show.
    EXPECT_FALSE(shows(*popup<MissionFailedPopup>(), "03:00"));
    tapInPopup("missionActionBtn");
    EXPECT_TRUE(shows(missionsPanel(), "02:59"));
    // The action finished in the first try does not count in the second.
    EXPECT_EQ(missionTile(QUICK_HANDS).mission()->volytileData->completedActions, 0);

    // Two seconds more than the three minutes of the mission. This time the popup is left alone
    // and closes by itself.
    advance(182s);
    EXPECT_TRUE(popup<MissionFailedPopup>());
    advance(4s);
    EXPECT_FALSE(popup<MissionFailedPopup>());
}

TEST_F(MissionsPlay, TheLinkLeadsToWhereTheMissionIsPlayedAndStartsIt) {
    playWith({RIPE_FOR_PICKING, MOTHER_LODE, THE_LONG_VIEW});
    togglePanel();
    openMission(RIPE_FOR_PICKING);
    tapLink();
    // The link does three things at once: it opens the board of the category, starts the mission
    // and closes the popup.
    EXPECT_EQ(GameBoardModel::instance().activeCategotyId(), TECH);
    EXPECT_TRUE(missionTile(RIPE_FOR_PICKING).mission()->isRunning());
    EXPECT_FALSE(popup<MissionPopupBase>());

    openMission(MOTHER_LODE);
    tapLink();
    EXPECT_EQ(GameBoardModel::instance().activeCategotyId(), 10);

    openMission(THE_LONG_VIEW);
    tapLink();
    // This mission leads to a section of the worlds instead of a category, and there the panel is
    // folded.
    EXPECT_EQ(gameState(), Model::GAME_SECTION_STATE_WORLDS + 1);
    EXPECT_FALSE(missionsPanel().shown());
}

// The folded strip holds nothing: above the tab nothing of the panel is seen, with no bar to hide it on the device.
TEST_F(MissionsPlay, AFoldedPanelShowsItsTabAlone) {
    playWith({FIRST_STEPS});
    // Depending on the start, the panel may already be folded, and toggling would then open it.
    if (missionsPanel().shown())
        togglePanel();
    advance(1s);
    ASSERT_FALSE(missionsPanel().shown());
    const double tabTop = missionsPanel().expandBtn().boundsIn(stage()).top();
    for (const Ref<DisplayObject>& part : missionsPanel().children()) {
        Rect seen = part->boundsIn(stage());
        // A masked part counts only as far as its mask lets it be seen; without this, hidden tiles
        // would fail the test.
        if (part->mask())
            seen = seen.intersected(part->mask()->boundsIn(stage()));
        // Leaves out what cannot be seen: hidden or transparent parts, the masks themselves, empty
        // areas and parts that lie wholly above the stage.
        if (part->visible() && part->alpha() > 0 && !part->isMask() && !seen.isEmpty() && seen.bottom() > 0) {
            // One unit of play allows for rounding at the tab's edge.
            EXPECT_GE(seen.top(), tabTop - 1) << missionsPanel().getChildIndex(part);
        }
    }
}

TEST_F(MissionsPlay, LockedSlotsOpenLevelByLevel) {
    playWithStillPrices({.level = 2, .missions = true}, TECH);
    advance(1s);
    tapInPopup("missionCloseBtn");
    EXPECT_THAT(tileMissionIds(), ElementsAre(-2, -3, FIRST_STEPS));
    togglePanel();
    // The first tile is the locked slot -2, and a tap on it must not open a popup.
    tap(*findAll<MissionsPanelItemView>(stage()).front());
    EXPECT_FALSE(popup<MissionPopupBase>());

    controls().setLevel(accountId(), 3);
    // Gives the client time to notice the new level, which is set on the server alone.
    advance(4s);
    // The new mission replaces slot -2 and joins at the end; slot -3 stays until level 4.
    EXPECT_THAT(tileMissionIds(), ElementsAre(FIRST_STEPS, -3, IN_THE_GREEN));
    controls().setLevel(accountId(), 4);
    advance(4s);
    EXPECT_THAT(tileMissionIds(), ElementsAre(FIRST_STEPS, IN_THE_GREEN, QUICK_HANDS));
    EXPECT_FALSE(popup<MissionPopupBase>());
}

TEST_F(MissionsPlay, TheDotCallsForAMinuteAndThenOnlyForAReason) {
    playWith({QUICK_HANDS});
    advance(2s);
    EXPECT_TRUE(alerts());
    EXPECT_EQ(missionsPanel().expandBtn().indicator().blinkTime(), 6);
    // Together with the two seconds above, this is past the minute for which a new mission lights
    // the dot.
    advance(60s);
    EXPECT_FALSE(alerts());

    togglePanel();
    tapOnTile(QUICK_HANDS, "playBtn");
    EXPECT_FALSE(alerts());
    togglePanel();
    // The dot is off while the panel is open, even for a running mission, and comes back when it
    // is folded, with a blink time of 3 instead of 6.
    EXPECT_TRUE(alerts());
    EXPECT_EQ(missionsPanel().expandBtn().indicator().blinkTime(), 3);
}

TEST_F(MissionsPlay, NothingShowsUntilTheTutorialIsOver) {
    playWith({FIRST_STEPS}, {.level = 1});
    ASSERT_NE(TutorialModel::instance().state(), TutorialModel::STATE_INACTIVE);
    // The level alone would be enough for missions, as level 2 is in other tests; the tutorial's
    // state is what holds them back here.
    TutorialModel::instance().setState(TutorialModel::STATE_MOCKED_DATA_LEVEL_2);
    controls().setLevel(accountId(), 2);
    advance(5s);
    EXPECT_FALSE(find<MissionsPanelView>(stage()));
    EXPECT_EQ(server.count(PULL), 0);

    TutorialModel::instance().setState(TutorialModel::STATE_INACTIVE);
    // The end of the tutorial brings the panel without a new login.
    advance(1s);
    EXPECT_THAT(tileMissionIds(), ElementsAre(-2, -3, FIRST_STEPS));
    EXPECT_TRUE(popup<MissionNewPopup>());
}

TEST_F(MissionsPlay, WithoutTheSettingNothingIsWired) {
    playOn(TECH, {.missions = false});
    // A trade would be a reason to ask for missions, so the count of pulls below also covers that
    // path.
    buy(1);
    EXPECT_FALSE(find<MissionsPanelView>(stage()));
    EXPECT_FALSE(Config::Instance().getValueFor(Config::KEY_MISSIONS_PANEL_VISIBLE));
    EXPECT_EQ(server.count(PULL), 0);
}

TEST_F(MissionsPlay, ALogoutLeavesNothingBehindAndTheNextLoginGoesOn) {
    playWith({RIPE_FOR_PICKING, IN_THE_GREEN});
    togglePanel();
    // The steps up to the logout leave as much open as they can: a mission that was started, an
    // open position with a gain, and the popup of a completed mission.
    tapOnTile(RIPE_FOR_PICKING, "playBtn");
    buy(1);
    buy(2);
    setGain(1, 6);
    setGain(2, 6);
    openMission(RIPE_FOR_PICKING);
    sell(2);
    ASSERT_TRUE(popup<MissionCompletedPopup>());

    goToBackground();
    advance(1s);
    // Cleared a second after the client goes to the background, so requests that belong to leaving
    // do not count; the next 30 seconds must be silent.
    server.clearLog();
    advance(30s);
    EXPECT_THAT(server.types(), testing::IsEmpty());
    EXPECT_FALSE(find<MissionsSection>(stage()));
    EXPECT_FALSE(find<Sparkle>(stage()));
    EXPECT_EQ(tweenCount(), 0);

    returnToForeground();
    awaitLobby();
    advance(3s);
    // The sale of 2 completed the other mission, so only this one is left.
    EXPECT_THAT(tileMissionIds(), ElementsAre(RIPE_FOR_PICKING));
    // A second login must not add the missions to those of the first.
    EXPECT_EQ(MissionsModel::instance().missions().size(), missions().size());
    // Position 1 is still open, so the polling has to start again.
    EXPECT_GT(server.count(POSITIONS), 0);
    EXPECT_FALSE(popup<MissionPopupBase>());
}

class MissionsLayout : public MissionsPlay, public testing::WithParamInterface<Layout> {};

TEST_P(MissionsLayout, ABeginnersBoardMakesRoomWhenThePanelIsOpened) {
    // Checks that the four panels begin below the tab and end above the lower edge of the stage.
    // It runs once with the panel folded and once with it open.
    const auto expectBoardInReach = [&] {
        const Rect tab = missionsPanel().expandBtn().boundsIn(stage());
        for (int i = 0; i < 4; ++i) {
            EXPECT_GT(panel(i).localToGlobal({0, 0}).y, tab.bottom() - 1);
            EXPECT_LT(panel(i).localToGlobal({0, 460}).y, stage().stageHeight());
        }
    };
    // At this level a board opens with the panel folded.
    playWith({FIRST_STEPS}, {.layout = GetParam(), .level = 2});
    tapInPopup("missionCloseBtn");
    openBoard(TECH);
    awaitRefresh();
    ASSERT_FALSE(missionsPanel().shown());
    expectBoardInReach();
    togglePanel();
    expectBoardInReach();
}

TEST_P(MissionsLayout, TheOpenPanelLeavesTheWholeBoardInReach) {
    playWith({FIRST_STEPS, QUICK_HANDS, DOUBLE_TAKE}, {.layout = GetParam()});
    openBoard(TECH);
    awaitRefresh();
    // Here the panel is open with the board without a toggle, unlike at level 2 in the test above.
    ASSERT_TRUE(missionsPanel().shown());
    const Rect tab = missionsPanel().expandBtn().boundsIn(stage());
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(panel(i).localToGlobal({0, 0}).y, tab.bottom() - 1);
        const auto button = findNamed(panel(i), "buyDownBtn");
        EXPECT_LT(button->boundsIn(stage()).bottom(), stage().stageHeight());
        // Lying within the stage is not enough: the button must also have a point that a tap can
        // reach.
        EXPECT_TRUE(tappablePoint(*button));
    }
}

TEST_P(MissionsLayout, EveryMissionsTextsFitAndItsPopupsStayOnTheScreen) {
    playWith({}, {.layout = GetParam()});
    togglePanel();
    for (const Mission& mission : missions()) {
        // The texts are measured for each mission in the catalogue, on a view that is not on the
        // stage.
        const auto info = make<MissionInfoView>(mission.title, mission.text, "", "");
        for (const auto& text : findAll<TextField>(*info))
            EXPECT_TRUE(text->textFits() && text->numLines() <= 2) << text->text();
    }

    controls().offerMissions({QUICK_HANDS, MOTHER_LODE});
    buy(1);
    for (const int id : {QUICK_HANDS, MOTHER_LODE}) {
        tapOnTile(id, "playBtn");
        openMission(id);
        const auto card = popup<MissionPopupBase>();
        // The lowest 64 units of the card may reach past the edge of the stage; what is above must
        // be seen.
        const Point belowCard = card->localToGlobal({0, card->height() - 64});
        EXPECT_LT(belowCard.y, stage().stageHeight());
        EXPECT_LT(card->closeButton().boundsIn(stage()).right(), stage().stageWidth());
        tapInPopup("missionCloseBtn");
    }
}

// The empty first argument is the prefix that GoogleTest would put before the names.
INSTANTIATE_TEST_SUITE_P(, MissionsLayout, testing::Values(Layout::Device, Layout::Web));

} // namespace

} // namespace vq
