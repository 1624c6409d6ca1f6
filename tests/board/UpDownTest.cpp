/*
 * Plays the up/down side games through their panels against a test server and a clock that the
 * tests move by hand. A typical test opens the board, taps a bid, moves the price or the clock
 * until the panel reaches a trade state, collects, and then compares the account and the server's
 * request log. Faults and delays are queued on the server before the tap they are meant for, and
 * they apply to the next request of that type. The fixture's helpers wait a little after acting,
 * so that replies and redraws land before the checks that follow.
 */
#include "board/updown/TradeObjectSideGameView.h"
#include "core/Shell.h"
#include "data/actions/SideGameRequests.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "lobby/categories/CategoryItem.h"
#include "runtime/base/Loop.h"
#include "support/BoardTest.h"
#include "ui/controls/HSlider.h"
#include "ui/popups/Alert.h"
#include "ui/popups/AlertManager.h"

namespace vq {
namespace {

constexpr int START = REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_BUY;
constexpr int COLLECT = REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_SELL;
// A round goes from PROPOSAL to RUNNING, then to WON or LOST, and comes back to PROPOSAL once it
// is collected. A lost round is collected too, with its back button.
constexpr int PROPOSAL = TradeObjectView::TRADE_STATE_SIDEGAME_UPDOWN_PENDING;
constexpr int RUNNING = TradeObjectView::TRADE_STATE_SIDEGAME_UPDOWN_RUNNING;
constexpr int WON = TradeObjectView::TRADE_STATE_SIDEGAME_UPDOWN_WIN;
constexpr int LOST = TradeObjectView::TRADE_STATE_SIDEGAME_UPDOWN_LOST;
// Used as a category to switch to while a request from the currencies board is still under way.
constexpr int UP_DOWN_RESOURCES = 23;

/// The four games last 30, 45, 60 and 120 seconds, win 80%, and give 10% back when lost.
class UpDown : public BoardTest {
protected:
    // The second that follows the tap lets an undelayed reply arrive, so callers can check the new
    // state straight away.
    void start(int index, const char* button) {
        tap(panel(index), button);
        advance(1s);
    }
    // The 50 s limit covers the 30 and 45 second games on panels 0 and 1, but not a whole round on
    // panels 2 or 3. A failed ASSERT here leaves just this helper, so the test itself goes on.
    void awaitState(int index, int state) {
        ASSERT_TRUE(advanceUntil([&] { return panel(index).tradeState() == state; }, 50s));
        advance(1s);
    }
    // The verdict is read from the clip's frame: 1 is winning, anything else is not. A missing
    // clip fails the test and counts as not winning, so an EXPECT_FALSE on the result cannot pass
    // unnoticed without one.
    bool showsWinning(int index) {
        const auto verdict = findNamed(panel(index), "progressAnim").as<MovieClip>();
        EXPECT_TRUE(verdict);
        return verdict && verdict->currentFrame() == 1;
    }
    // A panel that waits for the server takes no mouse input, and that is what stands for loading
    // here.
    bool isLoading(int index) { return !panel(index).mouseEnabled(); }
    // Waits a second for the alert to come up, checks its words, then hides it within a turn of
    // the loop and waits another second. Callers that time other replies must count these two
    // seconds.
    void dismissAlert(const std::string& title, const std::string& text = "") {
        advance(1s);
        const auto alert = find<Alert>(stage());
        ASSERT_TRUE(alert) << title;
        EXPECT_TRUE(shows(*alert, title) && shows(*alert, text)) << testing::PrintToString(shownTexts(*alert));
        loop().runTurn([] { AlertManager::shared().hideAlert(); });
        advance(1s);
    }
};

TEST_F(UpDown, AGameIsWonAndCollected) {
    playOn(UP_DOWN_CURRENCIES, {.level = 4});
    EXPECT_TRUE(advanceUntil([&] { return shows(panel(0), "80%"); }));
    EXPECT_TRUE(advanceUntil([&] { return shows(panel(0), "10%"); }));
    EXPECT_TRUE(shows(panel(1), "00:45"));

    tap(panel(0), "preset2");
    // The reply is held for 500 ms so that the second tap, on the opposite button, falls while the
    // first start is under way. The single order checked below must be the down bid.
    server.delayNext(START, 500ms);
    tap(panel(0), "buyDownBtn");
    tap(panel(0), "buyUpBtn");
    EXPECT_TRUE(isLoading(0));
    awaitState(0, RUNNING);
    ASSERT_EQ(server.count(START), 1);
    const Value order = server.requests(START)[0];
    EXPECT_EQ(order["buyTypeCode"].toInt(), 2);
    EXPECT_EQ(order["investment"].toInt(), 300);
    EXPECT_EQ(order["gameType"].toInt(), 3);
    EXPECT_FALSE(isLoading(0));
    EXPECT_TRUE(showsWinning(0)) << "A tie wins.";

    // A rise goes against a down bid, so the verdict flips to losing; the fall below turns it back
    // to winning.
    setChange(0, +1);
    awaitRefresh();
    EXPECT_FALSE(showsWinning(0));
    setChange(0, -1);
    awaitRefresh();
    EXPECT_TRUE(showsWinning(0));
    // The lost game in the next test, whose verdict never turns back to winning, has one coin
    // sound where this one has two.
    EXPECT_EQ(timesPlayed("Sound_COIN"), 2);
    EXPECT_EQ(timesPlayed("Sound_CLOCK_TIMER"), 0);

    awaitState(0, WON);
    // None of the ten ticks had sounded while the verdict was flipping, so they belong to the
    // later part of the round.
    EXPECT_EQ(timesPlayed("Sound_CLOCK_TIMER"), 10);
    EXPECT_TRUE(shows(panel(0), "$240"));
    tap(panel(0), "collectBtn");
    awaitState(0, PROPOSAL);
    // The bid of 300 wins 80%, which is 240, on top of the 5000 the account began with.
    EXPECT_EQ(account().coins, 5240);
}

TEST_F(UpDown, AGameIsLostWithoutAChime) {
    playWithStillPrices({}, UP_DOWN_CURRENCIES);
    openWorld(UP_DOWN_WORLD);
    tap(tile(UP_DOWN_CURRENCIES));
    advance(2s);
    EXPECT_EQ(gameState(), Model::GAME_SECTION_STATE_UP_DOWN_GAMES);
    const auto slider = find<HSlider>(panel(0));
    // The drag raises the bid to 1000, which the final balance confirms: 5000 - 1000 + 10% of 1000
    // = 4100.
    drag(slider->localToGlobal({10, 5}), slider->localToGlobal({200, 5}));
    start(0, "buyUpBtn");
    setChange(0, -1);
    awaitState(0, LOST);
    EXPECT_EQ(timesPlayed("Sound_COIN"), 1);
    // The slow reply keeps the loader on screen long enough to measure it at 500 ms.
    server.delayNext(COLLECT, 2s);
    // The bounds are taken before the tap, because the button is gone from the panel while the
    // loader shows.
    const Rect button = findNamed(panel(0), "backBtn")->boundsIn(stage());
    tap(panel(0), "backBtn");
    advance(500ms);
    // The loader waits in the place of the button, and leaves the words of the verdict above it to be read.
    ASSERT_TRUE(isLoading(0));
    EXPECT_FALSE(findNamed(panel(0), "backBtn"));
    // The loader is found as the panel's last child, the one drawn on top.
    const Rect loader = panel(0).children().back()->boundsIn(stage());
    EXPECT_TRUE(button.contains(loader.center())) << loader.y << " beside " << button.y;
    awaitState(0, PROPOSAL);
    EXPECT_EQ(account().coins, 4100);
}

TEST_F(UpDown, EveryFailureIsToldAndRearmsTheForm) {
    playOn(UP_DOWN_CURRENCIES);
    // The failure must be queued on the server before this is called. Because the same panel is
    // used throughout, each later tap also proves that the failure before it left the form usable.
    const auto fail = [&](const char* button, const char* title, const char* text) {
        tap(panel(0), button);
        dismissAlert(title, text);
        EXPECT_FALSE(isLoading(0)) << title;
    };
    server.failNext(START, 721);
    fail("buyUpBtn", "Error #721", "currently closed");
    server.failNext(START, 710);
    fail("buyDownBtn", "Notice", "Game already started");
    server.failNext(START, 504, "No luck");
    fail("buyUpBtn", "Error #504", "No luck");
    server.dropNext(START);
    fail("buyUpBtn", "Error #0", "");

    // Four failed starts leave nothing behind: the fifth goes through and is played to its win.
    start(0, "buyUpBtn");
    awaitState(0, WON);
    server.failNext(COLLECT, 706);
    fail("collectBtn", "Hey there", "U already clicked it :)");
    server.dropNext(COLLECT);
    fail("collectBtn", "Error #0", "");
    // After two failed collects the win is still there to be collected.
    tap(panel(0), "collectBtn");
    awaitState(0, PROPOSAL);
}

// A start or a collect asked again while the first is under way or done, by a burst or by anyone else, is not sent;
// the next round of the same game is.
TEST_F(UpDown, AGameIsStartedAndCollectedOnceARoundWhoeverAsksAgain) {
    playOn(UP_DOWN_CURRENCIES);
    int id = 0;
    // Makes the request directly, past the panel and its locked buttons, so it is the request's
    // own guard that has to hold it back. The id is captured by reference because it is known only
    // once a start has been logged.
    const auto askAgain = [&](bool isStart) {
        loop().runTurn([&] {
            if (isStart)
                make<SrvActionSideGameBuyUpDown>(id, true, 100, GameBoardModel::GAME_TYPE_SIDE_GAME, id);
            else
                make<SrvActionSideGameSellUpDown>(id, GameBoardModel::GAME_TYPE_SIDE_GAME, id);
        });
    };
    for (int round = 1; round <= 2; ++round) {
        server.delayNext(START, 2s);
        // The point is fixed before the first tap, so the second lands on the same spot even if
        // the button has gone by then.
        const Point up = aimAt(*findNamed(panel(0), "buyUpBtn"));
        tap(up);
        advance(60ms);
        tap(up);
        ASSERT_EQ(server.count(START), round);
        id = server.requests(START).back()["gameId"].toInt();
        // Asked once while the reply is still held for 2 s, and again after 3 s, when the start
        // has been answered. The collect below is asked again at the same two moments.
        askAgain(true);
        advance(3s);
        askAgain(true);
        awaitState(0, WON);
        // One start per round: the count is 1 after the first round and 2 after the second, so the
        // guard lets the new round through.
        EXPECT_EQ(server.count(START), round);
        server.delayNext(COLLECT, 2s);
        tap(panel(0), "collectBtn");
        askAgain(false);
        advance(3s);
        askAgain(false);
        awaitState(0, PROPOSAL);
        EXPECT_EQ(server.count(COLLECT), round);
        EXPECT_THAT(controls().repeatedWork(), testing::IsEmpty());
    }
    // Two wins on a bid of 100 bring 80 each, which makes 5160.
    EXPECT_EQ(account().coins, 5000 + 2 * 80);
}

// A start or a collect whose reply is lost may have been carried out, and one that never arrived was not: either way
// the form stays locked, and no turn of the game is sent by anyone, until a read of the board that went out after the
// fault has answered. The form then shows the game as the server has it, and takes taps again.
TEST_F(UpDown, ATurnCutOffOnTheLineWaitsForTheNextReadOfTheBoard) {
    // One fault and its outcome: the type of request it strikes, whether that request reaches the
    // server, and the state the panel must show after the next read.
    struct Case {
        const char* name;
        int request;
        bool arrives;
        int settled;
    };
    // On the panels in order; the first two games are the shortest.
    const Case cases[] = {
        {"a collect whose reply is lost", COLLECT, true, PROPOSAL},
        {"a collect that never arrived", COLLECT, false, WON},
        {"a start whose reply is lost", START, true, RUNNING},
        {"a start that never arrived", START, false, PROPOSAL},
    };
    playOn(UP_DOWN_CURRENCIES);
    // Counts by game id, since the log also holds the requests of the panels that had their turn
    // earlier.
    const auto sentFor = [&](int request, int gameId) {
        const std::vector<Value> sent = server.requests(request);
        return std::ranges::count_if(sent, [&](const Value& data) { return data["gameId"].toInt() == gameId; });
    };
    for (int index = 0; index < std::ssize(cases); ++index) {
        const Case& fault = cases[index];
        SCOPED_TRACE(fault.name);
        // The same index picks the panel and the active game, so the two must be in the same
        // order.
        const int id = GameBoardModel::instance().activeSideGames().at(index)->id;
        const bool isStart = fault.request == START;
        // A collect needs a finished round first. Those cases come first in the table because only
        // the two shortest games end within the limit of awaitState.
        if (!isStart) {
            start(index, "buyUpBtn");
            awaitState(index, WON);
        }
        const char* button = isStart ? "buyUpBtn" : "collectBtn";
        if (fault.arrives)
            server.loseNextReply(fault.request);
        else
            server.dropNext(fault.request);
        // The read is held for 5 s to keep the game in doubt during the checks. Dismissing the
        // alert takes 2 s and the wait below 1 s, so the lock is tested at about 3 s; another 3 s
        // takes the clock past the answer.
        server.delayNext(REQUEST_TYPE_VOLYTILE_LIST_BY_TRADING_OBJECTS, 5s);
        const Point spot = aimAt(*findNamed(panel(index), button));
        tap(spot);
        dismissAlert("Error #0");
        EXPECT_TRUE(isLoading(index));
        tap(spot); // Where a finished game's button gave way to the loader.
        // Both kinds of turn are asked for directly, since a game in doubt must hold back a start
        // as well as a collect.
        loop().runTurn([&] {
            make<SrvActionSideGameBuyUpDown>(id, true, 100, GameBoardModel::GAME_TYPE_SIDE_GAME, id);
            make<SrvActionSideGameSellUpDown>(id, GameBoardModel::GAME_TYPE_SIDE_GAME, id);
        });
        advance(1s);
        EXPECT_EQ(sentFor(fault.request, id), 1);
        // A collect case has the one start that opened its round; a start case must have no
        // collect at all.
        EXPECT_EQ(sentFor(isStart ? COLLECT : START, id), isStart ? 0 : 1);

        advance(3s);
        EXPECT_EQ(panel(index).tradeState(), fault.settled);
        EXPECT_FALSE(isLoading(index));
        // A request that never arrived left the game as it was, so the same button must send it a
        // second time.
        if (!fault.arrives) {
            tap(panel(index), button);
            advance(1s);
            EXPECT_EQ(sentFor(fault.request, id), 2) << "Nothing was done, so it is asked again";
        }
    }
    EXPECT_THAT(controls().repeatedWork(), testing::IsEmpty());
}

// A read that went out before the fault tells nothing of it, though it answers after.
TEST_F(UpDown, AReadSentBeforeTheFaultLeavesTheGameInDoubt) {
    constexpr int POLL = REQUEST_TYPE_VOLYTILE_LIST_BY_TRADING_OBJECTS;
    playOn(UP_DOWN_CURRENCIES);
    start(0, "buyUpBtn");
    awaitState(0, WON);
    const int id = server.requests(START).at(0)["gameId"].toInt();
    // Two delays are queued: 1 s for the read that goes out before the fault and 5 s for the one
    // after it. The count is noted first, to tell when the earlier read has left.
    const int polls = server.count(POLL);
    server.delayNext(POLL, 1s);
    server.delayNext(POLL, 5s);
    ASSERT_TRUE(advanceUntil([&] { return server.count(POLL) > polls; }));
    server.loseNextReply(COLLECT);
    tap(panel(0), "collectBtn");
    // After 1.5 s the earlier read has answered and the later one has not. The game must still be
    // in doubt, and the collect asked for next must not be sent.
    advance(1500ms);
    loop().runTurn([&] { make<SrvActionSideGameSellUpDown>(id, GameBoardModel::GAME_TYPE_SIDE_GAME, id); });
    advance(100ms);
    EXPECT_TRUE(SrvActionSideGameTurn::awaitsRead(id));
    EXPECT_TRUE(isLoading(0));
    EXPECT_EQ(server.count(COLLECT), 1);
    dismissAlert("Error #0");
    // The collect was carried out and just its reply was lost, so the later read shows the round
    // closed.
    awaitState(0, PROPOSAL);
    EXPECT_FALSE(isLoading(0));
    EXPECT_THAT(controls().repeatedWork(), testing::IsEmpty());
}

// The server may end a round before the read that follows its start: the panel never leaves its proposal, and offers a
// new start once that read has come.
TEST_F(UpDown, AGameEndedBeforeTheReadAfterItsStartOffersAStartAgain) {
    playOn(UP_DOWN_CURRENCIES);
    // The read reaches the server 500 ms late, after the round has been ended at about 200 ms, so
    // no read ever shows this game running.
    server.arriveLate(REQUEST_TYPE_VOLYTILE_LIST_BY_TRADING_OBJECTS, 500ms);
    tap(panel(0), "buyUpBtn");
    advance(200ms);
    ASSERT_EQ(server.count(START), 1);
    controls().endSideGame(accountId(), server.requests(START).at(0)["gameId"].toInt());
    advance(2s);
    EXPECT_EQ(panel(0).tradeState(), PROPOSAL);
    start(0, "buyUpBtn");
    EXPECT_EQ(server.count(START), 2);
    EXPECT_EQ(panel(0).tradeState(), RUNNING);
}

// Another server may settle a game by itself when its time runs out; a read that shows the round closed lets a new one
// start.
TEST_F(UpDown, AGameThatTheServerEndsByItselfCanBeStartedAgain) {
    playOn(UP_DOWN_CURRENCIES);
    start(0, "buyUpBtn");
    ASSERT_EQ(panel(0).tradeState(), RUNNING);
    controls().endSideGame(accountId(), server.requests(START).at(0)["gameId"].toInt());
    // No collect is sent here; the panel comes back to its proposal through a read alone.
    awaitState(0, PROPOSAL);
    // A round ended this way neither keeps the stake nor pays a win.
    EXPECT_EQ(account().coins, 5000);
    start(0, "buyUpBtn");
    EXPECT_EQ(server.count(START), 2);
    EXPECT_EQ(panel(0).tradeState(), RUNNING);
}

// The coins form stays through the polls until it is closed; every other panel goes on following its game, also one
// started after the form came up, whose buttons would otherwise stay as the tap left them.
TEST_F(UpDown, TheCoinsFormHoldsOnlyItsOwnPanelUntilItIsClosed) {
    // 150 coins cover one bid of 100. The 50 left are too few for the second, which brings up the
    // coins form on panel 1.
    playOn(UP_DOWN_CURRENCIES, {.coins = 150});
    start(0, "buyUpBtn");
    start(1, "buyUpBtn");
    ASSERT_EQ(panel(1).tradeState(), TradeObjectView::TRADE_STATE_ERROR_COINS);
    awaitState(0, WON);
    tap(panel(0), "collectBtn");
    // The collected win leaves 50 + 180 = 230 coins, enough for the bid on panel 2.
    awaitState(0, PROPOSAL);
    start(2, "buyUpBtn");
    // The refused start on panel 1 is in the log too, hence three.
    EXPECT_EQ(server.count(START), 3);
    EXPECT_EQ(panel(2).tradeState(), RUNNING);
    EXPECT_EQ(panel(1).tradeState(), TradeObjectView::TRADE_STATE_ERROR_COINS);
    tap(panel(1), "closeBtn");
    settle();
    EXPECT_EQ(panel(1).tradeState(), PROPOSAL);
}

TEST_F(UpDown, TheOfferedPackIsBoughtAndTwoPositionsLeadToThePortfolioInstead) {
    playOn(UP_DOWN_CURRENCIES, {.coins = 50});
    start(0, "buyUpBtn");
    tap(panel(0), "getMoreBtn");
    advance(1s);
    tap(stage().overlay(), "confirm");
    awaitState(0, PROPOSAL);
    // The pack adds 4200 to the 50 coins, and the refused start has taken no stake.
    EXPECT_EQ(account().coins, 4250);

    controls().givePosition(accountId(), 1, 100);
    controls().givePosition(accountId(), 2, 100);
    // The counter in the model is set by hand to match the two positions just given on the server.
    Model::shared().setPortfolioAssetsCounter(2);
    // The account can now pay for the bid, so the refusal has to be forced.
    server.failNext(START, 700);
    start(1, "buyUpBtn");
    EXPECT_EQ(panel(1).tradeState(), TradeObjectView::TRADE_STATE_ERROR_COINS_SELL_TO);
}

TEST_F(UpDown, AChangeOfTabIsReported) {
    playOn(UP_DOWN_CURRENCIES);
    tap(panel(1), "tab2");
    advance(1s);
    EXPECT_EQ(analytics().all(Service::Web, "Change graph tab").size(), 1u);
}

// The 120 second game on panel 3 is still running when the level changes. Panel 0, which has no
// game, must take the new bid limit, while panel 3 must keep its verdict and get no slider.
TEST_F(UpDown, ANewLevelLeavesARunningGameAlone) {
    playOn(UP_DOWN_CURRENCIES);
    start(3, "buyDownBtn");
    setChange(3, -1);
    awaitRefresh();
    reachLevel(8);
    awaitRefresh();
    EXPECT_EQ(find<HSlider>(panel(0))->maxValue(), 1500);
    EXPECT_FALSE(find<HSlider>(panel(3)));
    EXPECT_TRUE(showsWinning(3));
}

TEST_F(UpDown, AGameWithoutItsTradeObjectLeavesTheOtherPanelsRight) {
    playWithStillPrices({}, UP_DOWN_CURRENCIES);
    // The trade object is taken away before the board opens, so the panels are built without it.
    // The game is found by its instrument, not by its place in the list.
    for (const Ref<SideGameVO>& game : GameBoardModel::instance().sideGames()) {
        if (game->tradingObjects.front()->id == instrumentAt(0))
            game->tradingObjects.clear();
    }
    openBoard(UP_DOWN_CURRENCIES);
    start(1, "buyUpBtn");
    EXPECT_EQ(panel(0).tradeState(), TradeObjectView::TRADE_STATE_NONE);
    EXPECT_EQ(panel(1).tradeState(), RUNNING);
    EXPECT_EQ(positions().at(0).instrumentId, instrumentAt(1));
}

TEST_F(UpDown, ABoardChangeAndALeaveBearRequestsInFlight) {
    playOn(UP_DOWN_CURRENCIES);
    // The failure and the delay apply to the same start: it is refused after 2 s, when the board
    // it came from has already been replaced.
    server.failNext(START, 700);
    server.delayNext(START, 2s);
    tap(panel(0), "buyUpBtn");
    loop().runTurn([] { GameBoardModel::instance().setActiveCategotyId(UP_DOWN_RESOURCES); });
    advance(3s);
    // The late refusal must not bring up an error form on the panel that now stands in the same
    // place.
    EXPECT_EQ(panel(0).tradeState(), PROPOSAL);

    tap(panel(0), "buyUpBtn");
    advance(100ms);
    server.delayNext(START, 2s);
    tap(panel(1), "buyUpBtn");
    // Leaves the board with the second start still held back; the 3 s that follow let its reply
    // arrive with the panels gone.
    Shell::gameScreen()->reset({}, false);
    advance(3s);
    // The log is cleared after the late replies, so any read counted below was sent after the
    // board was left.
    server.clearLog();
    advance(70s);
    EXPECT_EQ(server.count(REQUEST_TYPE_VOLYTILE_LIST_BY_TRADING_OBJECTS), 0);
    EXPECT_EQ(server.count(REQUEST_TYPE_GET_DAILY_CHANGE), 0);
}

TEST_F(UpDown, TheFormRoundsItsMiddleBidUpAndFitsItsAmount) {
    logIn({});
    const auto form = make<TradeObjectSideGameView>();
    // The middle bid is the mean of the lowest and the highest, rounded up: (5 + 8) / 2 = 6.5
    // gives 7, and (5 + 6) / 2 = 5.5 gives 6, which then equals the highest.
    form->setBidValues(5, 5, 8, false);
    EXPECT_THAT(shownTexts(*findNamed(*form, "bidButtons")), testing::ElementsAre("$5", "$7", "$8"));
    form->setBidValues(5, 5, 6, false);
    EXPECT_THAT(shownTexts(*findNamed(*form, "bidButtons")), testing::ElementsAre("$5", "$6", "$6"));

    // The amount shortens to fit its box in the middle of the form, at its full size.
    for (const auto& [won, shown] : {std::pair{1234.0, "$1,234"}, std::pair{1234567890.0, "$1.23B"}}) {
        form->showWin(won);
        const auto amount = findText(*form, shown).as<TextField>();
        ASSERT_TRUE(amount) << testing::PrintToString(shownTexts(*form));
        EXPECT_TRUE(amount->textFits()) << shown;
        // The size must stay at 40, so a long amount has to fit by being abbreviated and not by a
        // smaller font.
        EXPECT_EQ(amount->format().size, 40);
        EXPECT_LE(amount->width(), 150);
        // The middle of the text must lie within 1 of x = 85, whatever the width of the amount.
        EXPECT_NEAR(amount->x() + amount->width() / 2, 85, 1);
    }
}

} // namespace
} // namespace vq
