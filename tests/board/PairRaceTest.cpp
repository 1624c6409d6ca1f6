/*
 * Plays the two-rival race through the real lobby and board against a scripted server whose prices
 * the tests move. The fixture opens the race with its rivals level, places a bid and waits for a
 * state of the screen; the tests then check the shown amounts, the player's coins and how often a
 * start or a collection was sent. Several of them delay, drop or lose a reply to catch the race
 * between two states. The last tests check the graph, the series behind it and the percentages
 * without a running game.
 */
#include "board/SideGameTerms.h"
#include "board/pairrace/AirPlane.h"
#include "board/pairrace/PairRaceGraph.h"
#include "board/pairrace/PairRaceView.h"
#include "board/pairrace/RaceSeries.h"
#include "core/Shell.h"
#include "data/actions/SideGameRequests.h"
#include "data/model/Model.h"
#include "lobby/categories/CategoryItem.h"
#include "runtime/art/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/text/TextField.h"
#include "support/LobbyTest.h"
#include "ui/animation/SnapshotContainer.h"
#include "ui/popups/Alert.h"

#include <numeric>

namespace vq {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr int START = REQUEST_TYPE_PAIR_RACE_UPDOWN_BUY;
constexpr int COLLECT = REQUEST_TYPE_PAIR_RACE_SELL;

/// The Tech Derby lasts 30 seconds, wins 75% and loses 85%. The bids are 100, 550 and 1,000.
class PairRace : public LobbyTest {
protected:
    // The rivals get the same price before the board is opened, so a race starts as a tie and only
    // the moves made by a test decide it.
    void openRace() {
        play({});
        for (const int rival : rivals)
            controls().setPrice(rival, 100);
        openWorld(RACE_WORLD);
        tap(tile(TECH_DERBY));
        advance(2s);
        ASSERT_EQ(gameState(), Model::GAME_SECTION_STATE_PAIR_RACES);
    }

    Ref<PairRaceView> screen() { return find<PairRaceView>(stage()); }
    std::string textOf(const char* name) {
        const auto field = findNamed(stage(), name).as<TextField>();
        return field ? field->text() : "(not shown)";
    }

    // Both arguments are positions counted from zero: start(1, 2) backs the second rival with the
    // third bid, 1,000.
    void start(int pick, int bid) {
        tap(stage(), "selectTradeObject_" + std::to_string(pick));
        tap(stage(), "bid_" + std::to_string(bid));
        tap(stage(), "startBtn");
        advance(1s);
    }
    void awaitState(int state) {
        // The limit is longer than the 30 seconds of a race, so an end state can be awaited right
        // after the start.
        ASSERT_TRUE(advanceUntil([&] { return screen()->state() == state; }, 40s));
    }
    void winRace(int bid) {
        start(0, bid);
        controls().movePrice(rivals[0], 1);
        awaitState(PairRaceView::STATE_FINISH_WIN);
    }

    const std::vector<int> rivals = standin::instrumentIdsOf(TECH_DERBY);
};

TEST_F(PairRace, IsWonReplayedAndWonAgainWithAnotherBid) {
    openRace();
    EXPECT_EQ(textOf("startTimer"), "00:30");
    winRace(2);
    ASSERT_EQ(server.count(START), 1);
    const Value order = server.requests(START)[0];
    EXPECT_EQ(order["toId"].toInt(), rivals[0]);
    EXPECT_EQ(order["investment"].toInt(), 1000);
    // The third bid of 1,000 wins 75%, which is 750, and takes the player's 5,000 coins to the
    // 5,750 checked below.
    EXPECT_EQ(textOf("valueTF"), "$750"); // With the very poll that ended the race.
    advance(1s);
    EXPECT_EQ(textOf("winValue"), "$750");
    EXPECT_FALSE(find<AirPlane>(stage()));

    server.delayNext(COLLECT, 500ms);
    // The point is taken once, so the second tap lands on the same place whatever the first one
    // did to the button. With the reply held back, both taps fall within one collection.
    const Point replay = aimAt(*findNamed(stage(), "replayBtn"));
    tap(replay);
    tap(replay);
    advance(4s);
    EXPECT_EQ(server.count(COLLECT), 1);
    EXPECT_EQ(account().coins, 5750);

    winRace(0);
    EXPECT_EQ(textOf("valueTF"), "$75");
    advance(1s);
    EXPECT_EQ(textOf("winValue"), "$75");
}

TEST_F(PairRace, FollowsTheLeadIsLostAndGoesOnToTheNextRace) {
    openRace();
    start(1, 2);
    EXPECT_EQ(textOf("valueTF"), "$750") << "A tie wins.";
    controls().movePrice(rivals[0], 2);
    advance(4s);
    // The backed rival stands at 100 while the other has gone to 102, so the amount turns from the
    // win of 750 to the loss of 85% of 1,000. The coins end at 5,000 - 850 = 4,150.
    EXPECT_EQ(textOf("valueTF"), "$850");
    EXPECT_EQ(textOf("tradeObjectDataLabel_0"), "$102.00(2%)");
    // One second went by in the start and four after the move, which leaves 25 of the 30.
    EXPECT_EQ(textOf("labelTF"), "00:25");
    EXPECT_TRUE(shows(stage(), "You are behind"));

    awaitState(PairRaceView::STATE_FINISH_LOST);
    advance(1s);
    EXPECT_TRUE(shows(stage(), "85%"));
    EXPECT_EQ(textOf("tradeObjectDataLabel_0"), "$102.00(2%)") << "The result still reads as the race went.";
    EXPECT_EQ(textOf("tradeObjectDataLabel_1"), "$100.00(0%)");
    tap(stage(), "nextBtn");
    advance(3s);
    EXPECT_EQ(account().coins, 4150);
    EXPECT_EQ(textOf("headerTF"), "Gold Rush");
    start(0, 0);
    EXPECT_EQ(screen()->state(), PairRaceView::STATE_INGAME);
}

// A race shown again, or anyone else, asking to start it while its start is under way or done sends nothing more.
TEST_F(PairRace, IsStartedOnceThoughItIsAskedAgain) {
    openRace();
    const int id = screen()->id();
    server.delayNext(START, 2s);
    tap(stage(), "startBtn");
    // The first start is still waiting for its delayed reply here. The next attempt, after three
    // seconds, meets a race that is already running and names the other rival.
    loop().runTurn([&] { make<SrvActionPairRaceBuyUpDown>(id, rivals[0], 100); });
    advance(3s);
    loop().runTurn([&] { make<SrvActionPairRaceBuyUpDown>(id, rivals[1], 100); });
    // No price has moved, so the race ends in a tie, which counts as won.
    awaitState(PairRaceView::STATE_FINISH_WIN);
    EXPECT_EQ(server.count(START), 1);
    EXPECT_THAT(controls().repeatedWork(), testing::IsEmpty());
    tap(stage(), "replayBtn");
    advance(2s);
    start(0, 0);
    EXPECT_EQ(server.count(START), 2) << "the next round starts";
}

// A start or a replay cut off on the line may have been carried out: the buttons stay off, and no turn of the race is
// sent by anyone, until a read of the race that went out after the fault shows how it stands.
TEST_F(PairRace, ATurnWhoseReplyIsLostWaitsForTheNextReadOfTheRace) {
    openRace();
    const int id = screen()->id();
    const auto cutOff = [&](int request, const char* button, const char* title) {
        server.loseNextReply(request);
        // The next read is held back for five seconds and the steps below take three, so the
        // second tap and both actions fall before the race's true state is known.
        server.delayNext(REQUEST_TYPE_VOLYTILE_LIST_BY_TRADING_OBJECTS, 5s);
        tap(stage(), button);
        advance(1s);
        ASSERT_TRUE(shows(stage(), title));
        tapText(*find<Alert>(stage()), "OK");
        advance(1s);
        tap(stage(), button);
        loop().runTurn([&] {
            make<SrvActionPairRaceBuyUpDown>(id, rivals[1], 100);
            make<SrvActionPairRaceSell>(id);
        });
        advance(1s);
        EXPECT_EQ(server.count(request), 1) << title;
    };
    cutOff(START, "startBtn", "Buy Error");
    EXPECT_EQ(server.count(COLLECT), 0);
    awaitState(PairRaceView::STATE_INGAME);
    EXPECT_EQ(server.count(START), 1);

    controls().movePrice(rivals[0], 1);
    awaitState(PairRaceView::STATE_FINISH_WIN);
    advance(1s);
    // The log starts afresh because the helper expects exactly one request of its kind, and
    // because no start may be sent while the collection is in doubt.
    server.clearLog();
    cutOff(COLLECT, "replayBtn", "Sell Error");
    EXPECT_EQ(server.count(START), 0);
    awaitState(PairRaceView::STATE_PRE);
    advance(1s);
    start(0, 0);
    EXPECT_EQ(server.count(START), 1) << "the next round starts";
    EXPECT_EQ(screen()->state(), PairRaceView::STATE_INGAME);
    EXPECT_THAT(controls().repeatedWork(), testing::IsEmpty());
}

TEST_F(PairRace, ABidButtonReadsTheBidItPlaces) {
    play({.level = 10});
    openBoard(TECH_DERBY);
    EXPECT_EQ(textOf("bidlabel_0"), "$100");
    EXPECT_EQ(textOf("bidlabel_1"), "$1.05K");
    // The button shortens the amount but loses nothing of it: 1,050 reads as $1.05K, the order
    // carries 1050, and the running race shows it in full.
    EXPECT_EQ(textOf("bidlabel_2"), "$2K");
    start(0, 1);
    EXPECT_EQ(server.requests(START).at(0)["investment"].toInt(), 1050);
    EXPECT_EQ(textOf("bidTF"), "$1050");
}

TEST_F(PairRace, ANewSessionLearnsThePickFromTheServer) {
    openRace();
    // The second rival and the second bid are chosen because an untouched board backs the first
    // rival. A new session that fell back on that would be found out.
    start(1, 1);
    controls().movePrice(rivals[1], 1);
    restartClient();
    play();
    openBoard(TECH_DERBY);
    EXPECT_EQ(screen()->masterTradeObjectIndex(), 1);
    EXPECT_EQ(findNamed(stage(), "tradeObjectState").as<MovieClip>()->currentFrame(), 3);
    EXPECT_EQ(textOf("bidTF"), "$550");
    EXPECT_TRUE(findNamed(stage(), "green"));
}

// A race that an earlier session began runs on the server: until a read of this session has shown it, the race
// offers no START, and a tap on it sends nothing.
TEST_F(PairRace, ARaceOfAnEarlierSessionOffersNothingBeforeTheBoardHasReadIt) {
    openRace();
    start(0, 0);
    restartClient();
    play();
    server.clearLog();
    // The read is held back for eight seconds, so the checks after two and four seconds see the
    // board before it knows of the race. Waiting for the running state then shows that the read
    // alone brings the race up.
    server.delayNext(REQUEST_TYPE_VOLYTILE_LIST_BY_TRADING_OBJECTS, 8s);
    openWorld(RACE_WORLD);
    tap(tile(TECH_DERBY));
    advance(2s);
    ASSERT_TRUE(screen());
    EXPECT_FALSE(findNamed(stage(), "startBtn").as<SimpleButton>()->enabled());
    tap(stage(), "startBtn");
    advance(2s);
    EXPECT_EQ(server.count(START), 0);
    EXPECT_FALSE(shows(stage(), "Buy Error"));
    awaitState(PairRaceView::STATE_INGAME);
    EXPECT_EQ(server.count(START), 0);
    EXPECT_THAT(controls().repeatedWork(), testing::IsEmpty());
}

TEST_F(PairRace, AFinishedRaceThatIsOpenedAgainShowsItsCurve) {
    openRace();
    winRace(0);
    goBack();
    openBoard(TECH_DERBY);
    advance(1s);
    // The curve has to be rebuilt from what is kept or read, as the screen that drew it was left.
    // Only the first graph holds clips; the second stays empty.
    EXPECT_FALSE(findAll<MovieClip>(*findAll<PairRaceGraph>(stage()).at(0)).empty());
    EXPECT_TRUE(findAll<MovieClip>(*findAll<PairRaceGraph>(stage()).at(1)).empty());
    EXPECT_EQ(textOf("winValue"), "$75");
}

TEST_F(PairRace, RefusalsAreShownAndLeaveTheButtonsUsable) {
    openRace();
    const auto dismiss = [&](const char* title) {
        advance(2s);
        ASSERT_TRUE(shows(stage(), title));
        tapText(*find<Alert>(stage()), "OK");
        advance(2s);
    };
    // Two kinds of failure are covered: the start is answered with an error, and the collection
    // further down is dropped. After each alert the same button must work again.
    server.failNext(START, 700);
    tap(stage(), "startBtn");
    dismiss("Buy Error");
    winRace(0);
    advance(1s);
    server.dropNext(COLLECT);
    tap(stage(), "replayBtn");
    dismiss("Sell Error");
    tap(stage(), "replayBtn");
    advance(1s);
    EXPECT_EQ(screen()->state(), PairRaceView::STATE_PRE);
}

TEST_F(PairRace, HastyArrowsGoRoundAndLeaveTheScreenInItsPlace) {
    openRace();
    const Point place = screen()->position();
    tap(stage(), "navigationLeft_btn");
    // The second arrow is tapped soon after the first swap, so any offset or snapshot left over
    // from the hurry would show in the position and container checks.
    advance(1250ms);
    EXPECT_EQ(textOf("headerTF"), "Sky Chase");
    tap(stage(), "navigationRight_btn");
    advance(3s);
    EXPECT_EQ(textOf("headerTF"), "Tech Derby");
    EXPECT_EQ(screen()->position(), place);
    EXPECT_FALSE(find<SnapshotContainer>(stage()));
}

TEST_F(PairRace, LeavingWithAStartAndASwapInFlightEndsThePolling) {
    openRace();
    server.delayNext(START, 2s);
    tap(stage(), "startBtn");
    tap(stage(), "navigationRight_btn");
    advance(100ms);
    // The reset comes 100 milliseconds after the taps, with the swap running and the start
    // unanswered. The snapshots must be gone at once, not when the animation would have ended.
    Shell::gameScreen()->reset({}, false);
    EXPECT_FALSE(find<SnapshotContainer>(stage()));
    // This lets the delayed start reply arrive before the log is cleared, so the 70 seconds that
    // follow would show any polling it had set off again.
    advance(3s);
    server.clearLog();
    advance(70s);
    EXPECT_EQ(server.count(REQUEST_TYPE_VOLYTILE_LIST_BY_TRADING_OBJECTS), 0);
    EXPECT_EQ(server.count(REQUEST_TYPE_GET_DAILY_CHANGE), 0);
}

TEST_F(PairRace, ALineGrowsInBatchesBetweenItsBounds) {
    const auto line = make<PairRaceGraph>(480, 120, 0, "GreenGraphPatern", 0x00FF00);
    const auto points = [&] { return dynamic_cast<Sprite*>(line->getChildAt(0))->children(); };
    // The 48 values share a width of 480, so each takes 10 and the last stands at 47 * 10 = 470.
    // The lowest value, -5, lies on the bottom edge at 120 and the highest, 5, on the top edge at
    // 0.
    std::vector<double> values(48, 5);
    values.front() = -5;
    line->update(values, -5, 5);
    // The first two points are there at once and the rest follow as time passes.
    EXPECT_EQ(points().size(), 2u);
    advance(1s);
    ASSERT_EQ(points().size(), 48u);
    EXPECT_EQ(points().front()->localToGlobal({}), (Point{0, 120}));
    EXPECT_EQ(points().back()->localToGlobal({}), (Point{470, 0}));
    line->update({}, 0, 0);
    EXPECT_TRUE(points().empty());
}

TEST(RaceSeries, IsCutThinnedAndFilled) {
    std::vector<double> day(360);
    std::iota(day.begin(), day.end(), 0);
    // Each value equals its index, so the results show which entries were taken. Here they are the
    // last ten of the day.
    EXPECT_THAT(RaceSeries::ofDay(day, 0), ElementsAre(350, 351, 352, 353, 354, 355, 356, 357, 358, 359));

    const std::vector<double> full = RaceSeries::ofDay(day, 2);
    // Every third value from 1 to 358 makes 120 entries, and the 0 in front of them makes 121.
    ASSERT_EQ(full.size(), 121u);
    EXPECT_THAT(std::vector(full.begin(), full.begin() + 4), ElementsAre(0, 1, 4, 7));
    EXPECT_EQ(full.back(), 358);

    day.resize(100);
    const std::vector<double> brief = RaceSeries::ofDay(day, 2);
    // Every third value from 2 to 98 makes only 33 entries, so 87 zeros are put in front to reach
    // 120. The newest value stays at the end.
    ASSERT_EQ(brief.size(), 120u);
    EXPECT_THAT(std::vector(brief.begin(), brief.begin() + 87), Each(0));
    EXPECT_EQ(brief[87], 2);
    EXPECT_EQ(brief.back(), 98);
}

TEST(SideGameTerms, PercentagesAreCutWithoutTheProductsError) {
    // In floating point 1 - 0.8 falls just short of 0.2, and 0.57 * 100 just short of 57, so plain
    // truncation would give 19 and 56. The last case shows that the result is still cut and not
    // rounded: 19.9 gives 19.
    EXPECT_EQ(wholePercent(1 - 0.8), 20);
    EXPECT_EQ(wholePercent(0.57), 57);
    EXPECT_EQ(wholePercent(0.199), 19);
}

} // namespace
} // namespace vq
