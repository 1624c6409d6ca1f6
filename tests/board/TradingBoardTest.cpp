/*
 * Plays the trading board against a server that the tests steer: they open a board, tap its
 * panels, delay, refuse, drop or lose chosen replies, and compare the panels with the requests
 * sent, the positions held and the account. A dropped request does not reach the server, while a
 * lost reply leaves its work done, and many cases turn on that difference. Such an order to the
 * server has to be given before the tap or wait that sends the request. The last tests check the
 * functions behind labels, feedback and faces without a board.
 */
#include "board/GameBoardMediator.h"
#include "board/forms/TradeObjectBuyView.h"
#include "board/forms/TradeObjectOfferViews.h"
#include "board/forms/TradeObjectSellView.h"
#include "board/panel/DailyGraph.h"
#include "board/panel/EQ.h"
#include "board/panel/TradeObjectHeaderView.h"
#include "board/trading/TrendUsers.h"
#include "core/config/Config.h"
#include "core/protocol/Protocol.h"
#include "core/text/Lexicon.h"
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/SideGamesModel.h"
#include "data/model/TutorialModel.h"
#include "data/model/UserModel.h"
#include "effects/coins/CoinsAnimation.h"
#include "effects/fireworks/FXFirework.h"
#include "runtime/art/MovieClip.h"
#include "runtime/base/Loop.h"
#include "standin/content/World.h"
#include "support/BoardTest.h"
#include "ui/controls/HSlider.h"
#include "ui/popups/Alert.h"
#include "ui/skin/SkinAssets.h"
#include "ui/tooltips/TooltipActivity.h"
#include "ui/tooltips/TooltipSimple.h"
#include "ui/widgets/TutorialPointer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>

namespace vq {

namespace {

using Panel = TradeObjectView;

class TradingBoard : public BoardTest {
protected:
    // The second covers a prompt reply and the turn of the card. When the reply is delayed, a test
    // has to play the further time itself.
    void buy(int index, const char* button = "buyUpBtn") {
        tap(panel(index), button);
        advance(1s);
    }

    // Valid while the panel has its buy form up; in another state the cast gives nothing to
    // dereference.
    TradeObjectBuyView& buyForm(int index) { return *panel(index).formView().as<TradeObjectBuyView>(); }
    size_t flyingStars() { return findAll<XPStarsAnimation>(stage()).size(); }
    // The search for coins also finds the stars, which are a kind of them, so these are taken off.
    // Otherwise a sale at a loss would seem to fly coins.
    size_t flyingCoins() { return findAll<CoinsAnimation>(stage()).size() - flyingStars(); }
};

TEST_F(TradingBoard, APositionIsBoughtFollowedAndSoldAtAProfit) {
    playOn(LONG_TERM_TECH, {.level = 4});
    // The delayed reply leaves the first order open when the second tap comes, so the single
    // request shows that the panel locks itself at the tap and not at the answer.
    server.delayNext(REQUEST_TYPE_BUY_TA, 100ms);
    tap(panel(0), "buyDownBtn");
    tap(panel(0), "buyDownBtn");
    ASSERT_EQ(server.count(REQUEST_TYPE_BUY_TA), 1);
    const Value order = server.requests(REQUEST_TYPE_BUY_TA)[0];
    EXPECT_EQ(order["toId"].toInt(), instrumentAt(0));
    EXPECT_EQ(order["investment"].toNumber(), 500);
    EXPECT_EQ(order["buyTypeCode"].toInt(), 2);
    EXPECT_EQ(order["leverage"].toInt(), 300);
    EXPECT_EQ(analytics().all(Service::Web, "Buy down").size(), 1u);

    advance(300ms);
    EXPECT_FALSE(shows(panel(0), "Current Value")) << "The form is still turning";
    advance(1s);
    EXPECT_TRUE(shows(panel(0), "Current Value"));
    EXPECT_EQ(find<DailyGraph>(panel(0))->columns().size(), 49u);

    tap(panel(0), "tab1");
    // The position bets on a fall, and its leverage of 300 multiplies a move by 3. A rise of 4%
    // thus costs 12% of $500, which is $60, and leaves $440. The fall of 10% further down gains
    // 30%, which is $150, and makes $650.
    setChange(0, +4);
    ASSERT_TRUE(advanceUntil([&] { return find<LookOutMc>(panel(0)) != nullptr; }));
    awaitRefresh();
    // The meter shows the position's move, the price label the instrument's own, as a panel without a position would.
    const double dailyChange = GameBoardModel::instance().activeTradigObjects()[0]->volytileData()->dailyChange;
    for (const std::string& text :
         std::vector<std::string>{"$440", "-$60", "-12.00%", priceLabelOf(104, dailyChange).front()})
        EXPECT_TRUE(shows(panel(0), text)) << text << testing::PrintToString(shownTexts(panel(0)));
    // The label would read this if it took the position's -12% for the day's change: 104 - 104 /
    // 0.88 = -14.182.
    EXPECT_FALSE(shows(panel(0), "104.000(-14.182)"));

    setChange(0, -10);
    ASSERT_TRUE(advanceUntil([&] { return find<BullishMc>(panel(0)) != nullptr; }));
    awaitRefresh();
    for (const char* text : {"$650", "+$150", "+30.00%"})
        EXPECT_TRUE(shows(panel(0), text)) << text << testing::PrintToString(shownTexts(panel(0)));

    tap(panel(0), "sellBtn");
    EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), 1);
    EXPECT_EQ(flyingCoins(), 1u);
    awaitRefresh();
    EXPECT_EQ(panel(0).tradeState(), Panel::TRADE_STATE_BUY);
    // The bid of 500 went out and 650 came back, so the account ends 150 above where it began.
    EXPECT_EQ(account().coins, 5150);
    EXPECT_TRUE(shows(stage(), "$5,150"));
}

// A board holds four panels, however many instruments the server lists in its category: a panel, a graph and a poll
// for each of them cost in proportion to whatever it sends. The others are left out, and said so once.
TEST_F(TradingBoard, ACategoryOfMoreInstrumentsThanABoardHoldsShowsTheFirstFour) {
    constexpr int INSTRUMENTS = 400;
    constexpr int BOARD_SIZE = 4;
    server.rewrite(REQUEST_TYPE_ALL_TRADING_OBJECTS, [&](const Value& rows) {
        // A list of its own, because the loop below adds rows to the one it was taken from.
        const std::vector<Value> listed = rows.items();
        const Value model =
            *std::ranges::find(listed, LONG_TERM_TECH, [](const Value& row) { return row["categoryId"].toInt(); });
        // The ids 100,004 to 100,399 make 396 further rows. With the four that the category has
        // already, that gives the 400 named in the log line.
        for (int extra = BOARD_SIZE; extra < INSTRUMENTS; ++extra) {
            // A copied Value still refers to the same record. Without the clone, the new ids would
            // overwrite one another in a single shared row.
            const Value copy = model.clone();
            copy.set("id", 100'000 + extra);
            rows.push(copy);
        }
        return rows;
    });
    playOn(LONG_TERM_TECH);
    EXPECT_EQ(board().numOfTradeObjects(), BOARD_SIZE);
    for (int index = 0; index < BOARD_SIZE; ++index)
        EXPECT_EQ(GameBoardModel::instance().activeTradigObjects().at(index)->id, instrumentAt(index));
    // The poll has to ask for the four on show alone, or its cost would still grow with the
    // server's list.
    EXPECT_EQ(server.requests(REQUEST_TYPE_VOLYTILE_LIST_BY_TRADING_OBJECTS).back()["ids"].size(), BOARD_SIZE);
    EXPECT_EQ(std::ranges::count_if(debugLines,
                                    [](const std::string& line) { return line.find("INSTEAD OF 400") != line.npos; }),
              1);
}

TEST_F(TradingBoard, ASaleAtALossFliesOnlyStarsAndOnlyWithNewExperience) {
    playOn(LONG_TERM_TECH);
    buy(0);
    setChange(0, -1);
    awaitRefresh();

    server.failNext(REQUEST_TYPE_SELL_TA, 504);
    tap(panel(0), "sellBtn");
    EXPECT_FALSE(advanceUntil([&] { return flyingStars() + flyingCoins() > 0; }, 5s));
    EXPECT_EQ(panel(0).tradeState(), Panel::TRADE_STATE_SELL);

    // Experience that comes after a failure, or while the sale that then fails is on its way, is another result's.
    for (const Milliseconds reply : {0ms, 3000ms}) {
        server.failNext(REQUEST_TYPE_SELL_TA, 504);
        server.delayNext(REQUEST_TYPE_SELL_TA, reply);
        // The experience is raised before the tap, so with a reply of 3 s it can be read while the
        // failing sale is still out, and with 0 ms it comes along with the failure.
        controls().setXp(accountId(), account().xp + 1);
        tap(panel(0), "sellBtn");
        EXPECT_FALSE(advanceUntil([&] { return flyingStars() > 0; }, reply + 5s)) << "a failed sale flies no stars";
    }

    // A sale that fails, and one that goes through as soon as the form takes taps again: the stars fly once.
    server.failNext(REQUEST_TYPE_SELL_TA, 504);
    tap(panel(0), "sellBtn");
    // Counted after the failing sale has gone out, so the loop ends at the first tap that sends
    // another. The taps before the form is released send nothing.
    const int sent = server.count(REQUEST_TYPE_SELL_TA);
    for (int tries = 0; tries < 50 && server.count(REQUEST_TYPE_SELL_TA) == sent; ++tries) {
        advance(100ms);
        tap(panel(0), "sellBtn");
    }
    controls().setXp(accountId(), account().xp + 1);
    EXPECT_TRUE(advanceUntil([&] { return flyingStars() > 0; }, 5s));
    EXPECT_EQ(flyingStars(), 1u);
    EXPECT_EQ(flyingCoins(), 0u);
    // The loss sounds for each sale sent, even one that fails: the first failure, two in the loop,
    // one more, and the sale that goes through.
    EXPECT_EQ(timesPlayed("Sound_SellLose"), 5);
}

// A sale cut off before it reached the server is in doubt until a read of the positions sent after the fault tells:
// its panel sends nothing meanwhile, whatever a board update read before shows, and experience that comes meanwhile is
// another result's. Once a read shows the position still open, it is sold, and its stars fly, once.
TEST_F(TradingBoard, ASaleInDoubtIsNeitherSentAgainNorCelebratedUntilAReadSettlesIt) {
    playOn(LONG_TERM_TECH);
    buy(0);
    setChange(0, -1);
    awaitRefresh();
    // The board's next read goes out before the sale and answers after its fault; every read after it lags more.
    server.clearLog();
    server.delayNext(REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST_BY_ID, 2s);
    ASSERT_TRUE(advanceUntil([&] { return server.count(REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST_BY_ID) > 0; }, 10s));
    // The delays are queued ahead for both kinds of read. At 6 s they outlast the 5 s played
    // below, so meanwhile just the read sent before the sale answers, and that one must not settle
    // the matter: it shows the position as it was before the sale went out.
    for (int read = 0; read < 4; ++read) {
        server.delayNext(REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST_BY_ID, 6s);
        server.delayNext(REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST, 6s);
    }
    server.dropNext(REQUEST_TYPE_SELL_TA);
    tap(panel(0), "sellBtn");
    advance(500ms);
    controls().setXp(accountId(), account().xp + 1);
    bool starsFlew = false;
    for (int tries = 0; tries < 45; ++tries) {
        advance(100ms);
        // Gathered at each step, because stars that flew and were gone again would be missed by
        // one look at the end.
        starsFlew = starsFlew || flyingStars() > 0;
        tap(panel(0), "sellBtn");
    }
    EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), 1) << "the sale in doubt is not sent again";
    EXPECT_FALSE(starsFlew) << "the sale in doubt flies no stars";

    // Only a read sent once the sale can no longer reach the server tells of it.
    waitPlaying(SrvActionSell::LATE_ARRIVAL);
    // Taps are ignored until a read has settled the sale, and the first one after that sends it
    // again, which ends the loop.
    for (int tries = 0; tries < 40 && server.count(REQUEST_TYPE_SELL_TA) == 1; ++tries) {
        pauseBetweenTaps();
        tap(panel(0), "sellBtn");
    }
    ASSERT_EQ(server.count(REQUEST_TYPE_SELL_TA), 2) << "a read has shown the position open";
    controls().setXp(accountId(), account().xp + 1);
    EXPECT_TRUE(advanceUntil([&] { return flyingStars() > 0; }, 5s));
    EXPECT_EQ(flyingStars(), 1u);
    awaitRefresh();
    EXPECT_THAT(positions(), testing::IsEmpty());
    EXPECT_EQ(panel(0).tradeState(), Panel::TRADE_STATE_BUY);
}

// A sale whose reply is lost may have gone through: while the reads of the positions lag, the automatic sale that
// comes due sends nothing, and the panel shows the position sold once a read tells.
TEST_F(TradingBoard, ASaleWhoseReplyIsLostIsNotSentAgainByTheAutomaticSale) {
    playOn(TECH);
    // Set before the buy, so that the new position falls due within the 30 s played below, while
    // the reads still lag.
    EvolutionModel::instance().current()->lgShowCustom4 = 15;
    buy(0);
    awaitRefresh();
    server.clearLog();
    for (int read = 0; read < 8; ++read) {
        server.delayNext(REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST_BY_ID, 10s);
        server.delayNext(REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST, 10s);
    }
    // The server does sell the position and just its answer is lost, so a second request would
    // show up as repeated work.
    server.loseNextReply(REQUEST_TYPE_SELL_TA);
    tap(panel(0), "sellBtn");
    advance(30s);
    EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), 1);
    EXPECT_THAT(controls().repeatedWork(), testing::IsEmpty());
    // Nothing but a read can tell the panel of the sale now, and the lagging ones take 10 s, hence
    // the long wait.
    ASSERT_TRUE(advanceUntil([&] { return panel(0).tradeState() == Panel::TRADE_STATE_BUY; }, 30s));
    EXPECT_THAT(positions(), testing::IsEmpty());
}

TEST_F(TradingBoard, ARefusedOrLostBuyLeavesTheButtonsUsable) {
    playOn(TECH);
    server.failNext(REQUEST_TYPE_BUY_TA, 721);
    buy(0);
    const Ref<Alert> alert = find<Alert>(stage());
    ASSERT_TRUE(alert) << "A refusal says why";
    EXPECT_TRUE(shows(*alert, "Error #721") && shows(*alert, "currently closed"));
    tap(*alert, "closeButton");
    advance(1s);
    EXPECT_FALSE(find<Alert>(stage()));

    server.failNext(REQUEST_TYPE_BUY_TA, 504, "Try again in a moment.");
    buy(0);
    EXPECT_TRUE(find<Alert>(stage()) && shows(*find<Alert>(stage()), "Try again in a moment."));
    tap(*find<Alert>(stage()), "closeButton");
    advance(1s);

    // The order does not reach the server, so there is no position to follow, and the panel has to
    // free its buttons without an answer. The buy after it shows that they work.
    server.dropNext(REQUEST_TYPE_BUY_TA);
    buy(0, "buyDownBtn");
    EXPECT_EQ(panel(0).tradeState(), Panel::TRADE_STATE_BUY);
    EXPECT_FALSE(find<Alert>(stage())) << "A lost reply is no refusal";
    buy(0);
    EXPECT_EQ(panel(0).tradeState(), Panel::TRADE_STATE_SELL);
}

TEST_F(TradingBoard, ASpeedBuyWhoseReplyIsLostStillSellsItself) {
    playOn(TECH);
    server.loseNextReply(REQUEST_TYPE_BUY_TA);
    buy(0);
    EXPECT_EQ(positions().size(), 1u);
    // The server holds a position of which the panel had no answer. It runs for 60 s, and five
    // more leave room for the sale.
    advance(65s);
    EXPECT_TRUE(positions().empty());
}

// Its time runs out while the session is lost, and the player logs in again a good while later: the automatic sale
// has not gone out meanwhile, and goes out at its next check.
TEST_F(TradingBoard, ASpeedPositionWhoseTimeRanOutWithoutASessionIsSoldSoonAfterTheNextLogin) {
    playOn(TECH);
    buy(0);
    ASSERT_EQ(positions().size(), 1u);
    controls().endSessions();
    // Ninety seconds outlast the 60 of the position, so it falls due while there is no session to
    // sell it with.
    advance(90s);
    EXPECT_EQ(positions().size(), 1u);
    tapText(stage(), "Retry");
    EXPECT_TRUE(advanceUntil([&] { return positions().empty(); }, 5s));
    EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), 1);
    EXPECT_TRUE(controls().repeatedWork().empty());
}

TEST_F(TradingBoard, TheHighestBidFollowsTheCoinsAndASliderKeepsItsFraction) {
    playOn(TECH, {.coins = 750});
    EXPECT_EQ(buyForm(0).getUserBidValue(), 750);
    controls().setCoins(accountId(), 600);
    advance(3s);
    EXPECT_TRUE(shows(panel(0), "$600"));

    // A tap on the track picks a bid between whole dollars, so rounding it on the way to the order
    // would show below. The refresh before the buy must not move the slider either.
    tap(find<HSlider>(panel(0))->localToGlobal({50, 5}));
    const double bid = buyForm(0).getUserBidValue();
    EXPECT_NE(bid, std::floor(bid));
    awaitRefresh();
    buy(0);
    EXPECT_EQ(server.requests(REQUEST_TYPE_BUY_TA).at(0)["investment"].toNumber(), bid);
}

TEST_F(TradingBoard, LackOfCoinsOffersAPackThatOutlastsPollsAndALevelChange) {
    playOn(TECH, {.level = 4, .coins = 50});
    // Fifty coins are too few for a bid, so both panels turn to the error form. Panel 1 is there
    // to show that a purchase made on panel 0 frees it as well.
    buy(0);
    buy(1);
    reachLevel(5);
    awaitRefresh();
    for (const char* text : {"Not enough coins", "0.99", "4.2K"})
        EXPECT_TRUE(shows(panel(0), text)) << text << testing::PrintToString(shownTexts(panel(0)));

    tap(panel(0), "getMoreBtn");
    advance(1s);
    tap(stage().overlay(), "confirm");
    awaitRefresh();
    // The 50 left and the 4200 of the pack.
    EXPECT_EQ(account().coins, 4250);
    EXPECT_EQ(analytics().all(Service::Web, "Buy coins").size(), 1u);
    EXPECT_EQ(panel(1).tradeState(), Panel::TRADE_STATE_BUY) << "One answer releases every error form";
}

TEST_F(TradingBoard, APlayerWhoHasPaidIsOfferedTheDearestPackAndTheLinkOpensTheStore) {
    playOn(TECH, {.coins = 50});
    // Has to be set before the buy that brings up the offer. Without a deposit the offer is the
    // pack for 0.99, as in the test before.
    UserModel::current()->hasDeposited = true;
    buy(0);
    EXPECT_TRUE(shows(panel(0), "99.99"));
    EXPECT_TRUE(shows(panel(0), "800K"));

    const auto link = findText(panel(0), "More packs").as<TextField>();
    // The link is a part of its field, so the tap goes to the middle of the link's own bounds,
    // turned from the field's coordinates into the stage's.
    tap(link->localToGlobal(link->linkBounds().center()));
    advance(2s);
    EXPECT_FALSE(board().isActive());
    EXPECT_EQ(server.count(REQUEST_TYPE_GET_BUY_COINS_DATA), 3) << "At the login, for the offer, and for the store";
}

TEST_F(TradingBoard, LackOfCoinsWithTwoPositionsLeadsToThePortfolio) {
    playOn(LONG_TERM_TECH, {.coins = 2050});
    buy(0);
    buy(1);
    // The login has asked for the packs already, so the log is emptied to show that this third buy
    // does not ask again. With two positions to sell, the panel points to them and offers no pack.
    server.clearLog();
    buy(2);
    EXPECT_EQ(panel(2).tradeState(), Panel::TRADE_STATE_ERROR_COINS_SELL_TO);
    EXPECT_EQ(server.count(REQUEST_TYPE_GET_BUY_COINS_DATA), 0);
    tap(panel(2), "viewPortfolioBtn");
    awaitRefresh();
    EXPECT_FALSE(board().isActive());
    EXPECT_EQ(panel(2).tradeState(), Panel::TRADE_STATE_BUY);
}

TEST_F(TradingBoard, LackOfPowerPlayOffersTheCheapestPackWithAClueForBeginners) {
    playOn(TECH, {.level = 2});
    controls().setPowerPlay(accountId(), 0);
    // The delay parts the two stages of the form: 360K is on show while the details of the pack
    // are still on their way, and its price of 100 comes with them.
    server.delayNext(REQUEST_TYPE_GET_LEVERAGE_BUY_DETAILS, 3s);
    buy(1);
    EXPECT_EQ(board().lastClueType(), GameBoardView::CLUE_TYPE_BUY_LEVERAGE);
    tap(panel(0), "preset1");
    EXPECT_EQ(board().lastClueType(), GameBoardView::CLUE_TYPE_BUY_LEVERAGE) << "Activity does not hide it";
    EXPECT_TRUE(shows(panel(1), "360K"));

    advance(3s);
    EXPECT_TRUE(shows(panel(1), "100"));
    tap(panel(1), "getMoreBtn");
    awaitRefresh();
    // The pack costs 100 coins, out of 5000, and brings the power play from 0 to 1000.
    EXPECT_EQ(account().coins, 4900);
    EXPECT_EQ(account().powerPlay, 1000);
    EXPECT_EQ(board().lastClueType(), GameBoardView::CLUE_TYPE_NONE);
    EXPECT_EQ(panel(1).tradeState(), Panel::TRADE_STATE_BUY);
}

// Pulled back as far as it bobs, a clue's pointer stays off the buttons of the panel that its tail faces.
TEST_F(TradingBoard, AClueLeavesTheButtonsOfTheNeighbourFree) {
    struct Case {
        int type;
        int panel;
        int neighbour;
    };
    const Case cases[] = {{GameBoardView::CLUE_TYPE_CALL_FOR_ACTION, -1, 2},
                          {GameBoardView::CLUE_TYPE_BUY_LEVERAGE, 0, 1},
                          {GameBoardView::CLUE_TYPE_BUY_LEVERAGE, 3, 2}};
    playOn(TECH, {.level = 1, .settings = {R"(DISABLE_TUTORIAL="1")"}});
    for (const Case& clue : cases) {
        // The clue is shown inside a turn of the loop and without its entrance, so the pointer is
        // at its place from the first look on.
        loop().runTurn([&] { board().showClue(clue.type, clue.panel, GameBoardView::Animate::No); });
        const Rect button = findNamed(panel(clue.neighbour), "buyBtn")->boundsIn(stage());
        // Sixteen looks spread over 1.6 s follow the pointer as it bobs. A single look might catch
        // it at the end that is far from the button.
        for (int step = 0; step < 16; ++step) {
            advance(100ms);
            EXPECT_FALSE(find<TutorialPointer>(board())->boundsIn(stage()).intersects(button))
                << clue.type << " at " << clue.panel << ", " << step * 100 << " ms";
        }
    }
}

// A clue's mascot and bubble leave in sight what the player reads: every panel's name, graph tabs and bids, and the
// power-play form of the panel that the clue is about.
class TradingBoardClues : public TradingBoard, public testing::WithParamInterface<Layout> {
protected:
    // Gives each part a name for the failure message and its bounds in the stage's coordinates, in
    // which the pieces of the clue are measured too. A part that a panel lacks in its present form
    // is left out, so one list serves both the buy form and the power-play form.
    std::vector<std::pair<std::string, Rect>> readables() {
        std::vector<std::pair<std::string, Rect>> parts;
        const auto addTexts = [&](DisplayObject& holder) {
            for (const Ref<TextField>& text : findAll<TextField>(holder)) {
                if (text->visible() && !text->text().empty())
                    parts.emplace_back('"' + text->text() + '"', text->boundsIn(stage()));
            }
        };
        for (int index = 0; index < board().numOfTradeObjects(); ++index) {
            const std::string of = " of panel " + std::to_string(index);
            // A logo without a child has no picture to measure, so its panel adds no name to the
            // list.
            if (const Ref<Sprite> logo = findNamed(panel(index), "logo").as<Sprite>(); logo && logo->numChildren() > 0)
                parts.emplace_back("the name" + of, logo->getChildAt(0)->boundsIn(stage()));
            parts.emplace_back("the tabs" + of, findNamed(panel(index), "graphTabs")->boundsIn(stage()));
            for (const char* presets : {"bidButtons", "leverageButtons"}) {
                if (const Ref<DisplayObject> row = findNamed(panel(index), presets); row && row->visible())
                    addTexts(*row);
            }
            if (const Ref<TradeObjectErrorLeverageView> form = find<TradeObjectErrorLeverageView>(panel(index))) {
                addTexts(*form);
                parts.emplace_back("the power-play button" + of, findNamed(*form, "getMoreBtn")->boundsIn(stage()));
            }
        }
        return parts;
    }

    void expectInSight(const std::string& clue) {
        const Ref<TooltipActivity> bubble = find<TooltipActivity>(board());
        // A failed ASSERT leaves this helper and not the test that called it, so the clues that
        // follow are still checked.
        ASSERT_TRUE(bubble) << clue;
        // The mascot is the first child of the bubble's parent. The bubble itself is measured
        // child by child, since its bounds as a whole would count the empty room between its parts
        // as covered.
        std::vector<Rect> pieces{bubble->parent()->getChildAt(0)->boundsIn(stage())};
        for (const Ref<DisplayObject>& piece : bubble->children())
            pieces.push_back(piece->boundsIn(stage()));
        for (const auto& [name, part] : readables()) {
            EXPECT_TRUE(std::ranges::none_of(pieces, [&](const Rect& piece) { return piece.intersects(part); }))
                << clue << " covers " << name;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Layouts, TradingBoardClues, testing::Values(Layout::Device, Layout::Web));

TEST_P(TradingBoardClues, CoverNoNameTabsBidsOrForm) {
    playOn(TECH, {.layout = GetParam(), .level = 1, .settings = {R"(DISABLE_TUTORIAL="1")"}});
    for (const int type : {GameBoardView::CLUE_TYPE_CALL_FOR_ACTION, GameBoardView::CLUE_TYPE_HELP_CHOOSE}) {
        loop().runTurn([&] { board().showClue(type, -1, GameBoardView::Animate::No); });
        advance(100ms);
        expectInSight("The idle clue " + std::to_string(type));
    }
    for (const int index : {0, 1, 2, 3}) {
        // The refusal with 707 turns the panel to its power-play form, and that brings up the
        // clue.
        server.failNext(REQUEST_TYPE_BUY_TA, 707);
        tap(panel(index), "buyBtn");
        advance(3s);
        ASSERT_EQ(board().lastClueType(), GameBoardView::CLUE_TYPE_BUY_LEVERAGE);
        expectInSight("The power-play clue over panel " + std::to_string(index));
        // Closing the form takes it out of the way, so the next pass measures the clue over one
        // power-play form and not over several.
        tap(panel(index), "closeBtn");
        advance(1s);
    }
}

TEST_F(TradingBoard, ABombGoesOffOnceAndRestartBringsTheBuyFormBack) {
    playOn(LONG_TERM_TECH);
    buy(0);
    setChange(0, -50);
    ASSERT_TRUE(advanceUntil([&] { return panel(0).tradeState() == Panel::TRADE_STATE_BOMB; }));
    // The explosion comes some time after the state: nothing is heard in the first 3 s, and by 23
    // s it has been heard once, though refreshes went on in between.
    advance(3s);
    EXPECT_EQ(timesPlayed("Sound_Bomb"), 0);
    advance(20s);
    EXPECT_EQ(timesPlayed("Sound_Bomb"), 1);
    EXPECT_TRUE(shows(panel(0), "$250"));

    tap(panel(0), "restartBtn");
    advance(1s);
    EXPECT_TRUE(positions().empty());
    // The flip must leave a single form behind, and its button has to take taps, not just be seen.
    EXPECT_EQ(findAll<TradeObjectForm>(panel(0)).size(), 1u);
    EXPECT_TRUE(tappablePoint(*findNamed(panel(0), "buyUpBtn")));
}

// The reply is slow or lost, and the player taps again and again meanwhile. A second position stays open throughout.
TEST_F(TradingBoard, RepeatedTapsOnSellOrRestartSellOnceAndTheBadgeFollows) {
    enum class Line { Delayed, Lost };
    struct Case {
        const char* button;
        Line line;
        Milliseconds gap;
    };
    playOn(LONG_TERM_TECH);
    buy(1);
    // The gaps spread the four taps over 80 to 800 ms. With a delayed reply of 3 s they fall while
    // the sale is still out; with a lost one they can fall on either side of the moment when the
    // panel learns of the loss.
    for (const Case& each : {Case{"sellBtn", Line::Delayed, 20ms}, Case{"sellBtn", Line::Lost, 80ms},
                             Case{"restartBtn", Line::Delayed, 200ms}, Case{"restartBtn", Line::Lost, 80ms}}) {
        const bool isBomb = std::string_view(each.button) == "restartBtn";
        // The pass before has moved the price, so it goes back first. The new position then opens
        // at zero, and the change after the buy gives its full gain or loss.
        setChange(0, 0);
        awaitRefresh();
        buy(0);
        setChange(0, isBomb ? -50 : +10);
        ASSERT_TRUE(advanceUntil([&] { return findNamed(panel(0), each.button) != nullptr; }));
        awaitRefresh();
        if (each.line == Line::Delayed)
            server.delayNext(REQUEST_TYPE_SELL_TA, 3s);
        else
            server.loseNextReply(REQUEST_TYPE_SELL_TA);
        // Emptied in each pass, so the count of one sale below is that of this case alone.
        server.clearLog();
        const int gains = timesPlayed("Sound_SellGain");
        // The point is fixed before the first tap. The button may be gone after it, and the later
        // taps must still land where it stood.
        const Point button = aimAt(*findNamed(panel(0), each.button));
        for (int count = 0; count < 4; ++count) {
            tap(button);
            advance(each.gap);
        }
        EXPECT_LE(flyingCoins(), 1u);
        advance(6s);
        const std::string name =
            std::string(each.button) + ", " + std::to_string(static_cast<int>(each.gap.count())) + " ms";
        EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), 1) << name;
        // The position left is the one of panel 1, which the taps must not touch, and the badge
        // has to count it too.
        EXPECT_EQ(positions().size(), 1u) << name;
        EXPECT_EQ(panel(0).tradeState(), Panel::TRADE_STATE_BUY) << name;
        EXPECT_EQ(Model::shared().portfolioAssetsCounter(), 1) << name;
        EXPECT_EQ(timesPlayed("Sound_SellGain") - gains, isBomb ? 0 : 1) << name;
        // A sale whose reply was lost settles once it can no longer reach the server, and its panel buys again then.
        if (each.line == Line::Lost)
            waitPlaying(SrvActionSell::LATE_ARRIVAL + 3s);
    }
    buy(0);
    EXPECT_EQ(positions().size(), 2u) << "the new form takes taps";
}

// The automatic sale is under way when the player taps Sell: the position is sold once, and its gain or loss is
// celebrated once.
TEST_F(TradingBoard, ASaleUnderWayElsewhereIsNotSentAgainFromTheBoard) {
    playOn(TECH);
    int sales = 0;
    // An even result counts as a gain and -5 as a loss, so the two passes cover both ways of
    // celebrating a sale.
    for (const double change : {0.0, -5.0}) {
        setChange(0, 0);
        awaitRefresh();
        buy(0);
        setChange(0, change);
        awaitRefresh();
        // The reply of the automatic sale takes 3 s, and the sell form stays up for that long. The
        // player's tap falls into this gap.
        server.delayNext(REQUEST_TYPE_SELL_TA, 3s);
        ASSERT_TRUE(advanceUntil([&] { return server.count(REQUEST_TYPE_SELL_TA) == sales + 1; }, 70s));
        advance(100ms); // A sound starts at the next turn.
        // Taken before the tap, since the coins of the automatic sale may still be in the air. The
        // tap may not add to them.
        const size_t coins = flyingCoins();
        const int losses = timesPlayed("Sound_SellLose");
        ASSERT_TRUE(findNamed(panel(0), "sellBtn"));
        tap(panel(0), "sellBtn");
        advance(100ms);
        EXPECT_LE(flyingCoins(), coins) << "no coins fly for the tap";
        EXPECT_EQ(timesPlayed("Sound_SellLose"), losses) << "no loss sounds for the tap";
        advance(6s);
        // The macro evaluates its arguments once, so sales grows by one in a pass and the next
        // wait looks for the sale after it.
        EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), ++sales);
        awaitRefresh();
        EXPECT_EQ(panel(0).tradeState(), Panel::TRADE_STATE_BUY);
    }
    EXPECT_EQ(timesPlayed("Sound_SellLose"), 1) << "the automatic sale's loss sounds once";
    buy(0);
    EXPECT_EQ(positions().size(), 1u) << "a new position on the same instrument can be sold again";
    tap(panel(0), "sellBtn");
    advance(2s);
    EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), sales + 1);
}

// The sale never reached the server. The panel stays locked until a read of the positions sent after the fault shows
// the position still open, and then sells it once.
TEST_F(TradingBoard, ASaleLostOnItsWayOutIsOfferedAgainOnceAReadShowsThePositionOpen) {
    playOn(LONG_TERM_TECH);
    buy(0);
    ASSERT_TRUE(advanceUntil([&] { return findNamed(panel(0), "sellBtn") != nullptr; }));
    awaitRefresh();
    const Point button = aimAt(*findNamed(panel(0), "sellBtn"));
    // With a latency of 1 s the loss is known at about 1 s, and a read sent then answers at about
    // 2 s. The second tap at 1.2 s thus meets a panel still in doubt.
    server.setLatency(1s);
    server.dropNext(REQUEST_TYPE_SELL_TA);
    tap(button);
    advance(1200ms); // The fault has come back, and the reads sent after it are on their way.
    tap(button);
    advance(300ms);
    EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), 1);
    server.setLatency(0ms);
    // Only a read sent once the sale can no longer reach the server tells of it.
    waitPlaying(SrvActionSell::LATE_ARRIVAL);
    ASSERT_TRUE(advanceUntil([&] { return findNamed(panel(0), "sellBtn") != nullptr; }, 10s));
    awaitRefresh();
    tap(panel(0), "sellBtn");
    advance(2s);
    EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), 2);
    EXPECT_TRUE(positions().empty());
    EXPECT_TRUE(controls().repeatedWork().empty());
}

// A position opened again, whose buy reply was lost, can be sold: its buy went out after the earlier sale.
TEST_F(TradingBoard, APositionBoughtAgainWithALostReplyCanBeSold) {
    playOn(LONG_TERM_TECH);
    buy(0);
    ASSERT_TRUE(advanceUntil([&] { return findNamed(panel(0), "sellBtn") != nullptr; }));
    tap(panel(0), "sellBtn");
    ASSERT_TRUE(advanceUntil([&] { return findNamed(panel(0), "buyUpBtn") != nullptr; }));
    awaitRefresh();
    // The server opens the position but the panel is not told. The sell form has to come from a
    // later read, for which the wait below allows 30 s.
    server.loseNextReply(REQUEST_TYPE_BUY_TA);
    buy(0);
    ASSERT_TRUE(advanceUntil([&] { return findNamed(panel(0), "sellBtn") != nullptr; }, 30s));
    awaitRefresh();
    tap(panel(0), "sellBtn");
    advance(2s);
    // Both sales name the same instrument, and the second must not be held back as a repeat of the
    // first.
    EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), 2);
    EXPECT_TRUE(positions().empty());
}

TEST_F(TradingBoard, ASpeedPositionCountsDownTicksAndSellsItself) {
    playOn(TECH);
    EXPECT_TRUE(shows(panel(0), "01:00"));
    EXPECT_EQ(server.count(REQUEST_TYPE_GET_DAILY_CHANGE), 0);
    buy(0);
    // With 11 s left the clock is still silent. It then ticks once a second through the last ten,
    // which makes the ten sounds counted below.
    ASSERT_TRUE(advanceUntil([&] { return shows(panel(0), "00:11"); }, 55s));
    EXPECT_EQ(timesPlayed("Sound_CLOCK_TIMER"), 0);
    ASSERT_TRUE(advanceUntil([&] { return server.count(REQUEST_TYPE_SELL_TA) == 1; }, 15s));
    EXPECT_EQ(timesPlayed("Sound_CLOCK_TIMER"), 10);
    EXPECT_EQ(flyingCoins(), 1u) << "An even result counts as a gain here";
    awaitRefresh();
    EXPECT_EQ(panel(0).tradeState(), Panel::TRADE_STATE_BUY);
}

TEST_F(TradingBoard, ANewSpeedPositionTurnsUpWithItsFullTime) {
    playOn(TECH);
    // Tapped directly and not through buy(), whose extra second would run down the clock that is
    // measured here.
    tap(panel(0), "buyUpBtn");
    ASSERT_TRUE(advanceUntil([&] { return panel(0).tradeState() == Panel::TRADE_STATE_SELL; }));
    EXPECT_GE(panel(0).formView()->timerSeconds(), 59);
}

TEST_F(TradingBoard, ASpeedPositionThatIsNotListedYetShowsItsWholeTime) {
    playOn(TECH);
    // The list that would name the new position lags by 10 s, so the panel turns to its sell form
    // before it can know when the position ends.
    server.delayNext(REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST, 10s);
    tap(panel(0), "buyUpBtn");
    ASSERT_TRUE(advanceUntil([&] { return panel(0).tradeState() == Panel::TRADE_STATE_SELL; }));
    EXPECT_EQ(panel(0).formView()->timerSeconds(), 60) << "The card turns with it";
    advance(700ms);
    // Eight looks over 4 s, well within the lag. A clock without an end to count to has to stand
    // at its full time and not drop to zero.
    for (int half = 0; half < 8; ++half) {
        EXPECT_TRUE(shows(panel(0), "01:00")) << half;
        EXPECT_FALSE(shows(panel(0), "00:00")) << half;
        advance(500ms);
    }
    // The unfinished figure matches whatever lies between 00:59 and 00:50.
    ASSERT_TRUE(advanceUntil([&] { return shows(panel(0), "00:5"); }, 15s)) << "It runs once it is listed";
}

TEST_F(TradingBoard, TheLastOfSeveralQuickTabsWinsAndTheNowTabEndsThePoll) {
    playOn(TECH);
    // The taps follow one another without a wait, so a graph asked for by an earlier tab must not
    // replace that of tab4, nor the meter of tab1 come back.
    for (const char* tab : {"tab2", "tab1", "tab4"})
        tap(panel(0), tab);
    advance(2s);
    ASSERT_TRUE(find<DailyGraph>(panel(0)));
    EXPECT_FALSE(find<DailyGraph>(panel(0))->columns().empty());
    EXPECT_FALSE(find<EQ>(panel(0)));

    tap(panel(0), "tab1");
    server.clearLog();
    // More than a minute, so that a poll of the graph left running would send at least one request
    // if it came once a minute.
    advance(65s);
    EXPECT_TRUE(find<EQ>(panel(0)));
    EXPECT_EQ(server.count(REQUEST_TYPE_GET_DAILY_CHANGE), 0);
}

TEST_F(TradingBoard, AnIdleBeginnerGetsTwoCluesAndTheSecondBuys) {
    playOn(TECH, {.level = 2});
    advance(20s);
    EXPECT_EQ(board().lastClueType(), GameBoardView::CLUE_TYPE_CALL_FOR_ACTION);
    advance(10s);
    EXPECT_EQ(board().lastClueType(), GameBoardView::CLUE_TYPE_NONE);
    // Counted from the opening, the first clue is up at 20 s and gone at 30 s, and the second is
    // up at 52 s.
    advance(22s);
    tapText(board(), "Buy for me");
    advance(1s);
    EXPECT_EQ(panel(1).tradeState(), Panel::TRADE_STATE_SELL);
    EXPECT_EQ(analytics().all(Service::Web, "Clue help choose action clicked").size(), 1u);
    EXPECT_FALSE(shows(board(), "Buy for me"));
}

TEST_F(TradingBoard, NoIdleClueShowsOverAPosition) {
    playOn(TECH, {.level = 2});
    buy(0);
    // An idle board of this level has its first clue by 20 s, so 25 s are enough to catch one that
    // should stay away.
    EXPECT_FALSE(advanceUntil([&] { return board().lastClueType() != GameBoardView::CLUE_TYPE_NONE; }, 25s));
}

TEST_F(TradingBoard, TheTutorialsPanelTradesWithoutTheServer) {
    playWithStillPrices({}, TECH);
    // The state is set before the board opens, so that the panel comes up with the tutorial's
    // limits and without a timer.
    TutorialModel::instance().setState(TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_A);
    openBoard(TECH);
    EXPECT_EQ(buyForm(0).getUserBidValue(), 500) << "The limits are those of the first level";
    EXPECT_EQ(buyForm(0).timerSeconds(), 0);
    buy(0);
    TutorialModel::instance().setState(TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_B);
    awaitRefresh();
    EXPECT_TRUE(shows(panel(0), "$500"));
    tap(panel(0), "sellBtn");
    EXPECT_EQ(server.count(REQUEST_TYPE_BUY_TA) + server.count(REQUEST_TYPE_SELL_TA), 0);
}

TEST_F(TradingBoard, AChangeOfCategoryReplacesThePanels) {
    playOn(TECH);
    // The reference keeps the first panel alive. Its address could otherwise be given to a new
    // panel, and the comparison below would mean nothing.
    const Ref<Panel> first = &panel(0);
    GameBoardModel::instance().setActiveCategotyId(LONG_TERM_TECH);
    advance(1s);
    EXPECT_EQ(board().numOfTradeObjects(), 4);
    EXPECT_NE(&panel(0), first.get());
    EXPECT_TRUE(find<DailyGraph>(panel(0)));
    // A panel takes init() once. The board has called it for this one, so a second call throws.
    EXPECT_THROW(panel(0).init("", 1), Error);
}

TEST_F(TradingBoard, FireworksRiseOverTheWonBonusGameAndGoWithTheBoard) {
    playOn(TECH, {.layout = Layout::Web});
    const auto game = [&](int index, int timeLeft) {
        return Value::record({{"toId", instrumentAt(index)}, {"timeLeft", timeLeft}, {"win", true}, {"change", 7}});
    };
    // The game of panel 0 still has 30 s to run, while that of panel 2 is won and has none left.
    // The fireworks therefore belong over panel 2, though both records say win.
    SideGamesModel::instance().updateActiveGamesData(Value::list({game(0, 30), game(2, 0)}));
    awaitRefresh();
    EXPECT_TRUE(shows(panel(0), "+7.00%"));
    ASSERT_TRUE(find<FXFirework>(stage()));
    const auto fireworks = find<FXFirework>(stage());
    EXPECT_NEAR(fireworks->localToGlobal({}).x, panel(2).localToGlobal({}).x, 0.01);
    EXPECT_NEAR(fireworks->localToGlobal({}).y, panel(2).localToGlobal({}).y, 0.01)
        << "They rise from the foot of the screen only as high as the panel, clear of the bars and their figures";
    goBack();
    EXPECT_FALSE(find<FXFirework>(stage()));
}

TEST_F(TradingBoard, ABonusGameOfTheServerIsWatchedUntilItIsCollected) {
    playWithStillPrices({.layout = Layout::Web}, TECH);
    // The whole list of ids is compared, so this finds the game played on that one instrument and
    // no other. The result is used without a check, so the content has to hold such a game.
    const auto game =
        std::ranges::find(standin::sideGames(), std::vector{instrumentAt(2)}, &standin::SideGame::instrumentIds);
    // No screen starts or collects one: the server runs it.
    controls().startBonusGame(accountId(), game->id, 100);
    openBoard(TECH);
    setChange(2, 7);
    awaitRefresh();
    EXPECT_TRUE(shows(panel(2), "+7.00%"));
    // While the game runs, the panel shows its change but no fireworks. They come once its time is
    // up, which the wait below allows 40 s for.
    EXPECT_FALSE(find<FXFirework>(stage()));
    ASSERT_TRUE(advanceUntil([&] { return find<FXFirework>(stage()) != nullptr; }, 40s));

    controls().endSideGame(accountId(), game->id);
    advance(12s);
    EXPECT_FALSE(find<FXFirework>(stage()));
    EXPECT_EQ(panel(2).tradeState(), Panel::TRADE_STATE_BUY);
}

TEST_F(TradingBoard, AMarketCountsDownOnlyItsLastTenMinutes) {
    controls().setMarketOpen(US, true);
    playOn(LONG_TERM_TECH);
    const auto closeIn = [&](int seconds) {
        GameBoardModel::instance().activeTradigObjects()[0]->exchangeData->update(
            Value::record({{"entityType", ExchangeVO::ENTITY_TYPE}, {"status", 1}, {"nextStatus", seconds}}));
        advance(1s);
    };
    // A second passes after each update, so 603 has become 602, still above the 600 of ten
    // minutes. The 599 further down becomes 598 and reads 0:09:58.
    closeIn(603);
    EXPECT_FALSE(shows(panel(0), "Closes in"));
    closeIn(599);
    EXPECT_TRUE(shows(panel(0), "Closes in") && shows(panel(0), "0:09:5"));
}

// Rounded apart, a value of 498.5 and a profit of -1.5 would read $499 and -$2 beside a bid of $500.
TEST_F(TradingBoard, TheProfitOnShowIsTheValueOnShowLessTheBidOnShow) {
    playOn(LONG_TERM_TECH, {.level = 4});
    // The rewrite applies to the later reads too, and set() changes the rows in place, so the
    // refreshes keep bringing the same two halves. The value shows as $499, and 499 - 500 gives
    // the -$1.
    server.rewrite(REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST_BY_ID, [&](const Value& rows) {
        for (const Value& row : rows.items()) {
            if (row["toId"].toInt() == instrumentAt(0)) {
                row.set("value", 498.5);
                row.set("profit", -1.5);
            }
        }
        return rows;
    });
    buy(0);
    awaitRefresh();
    const auto form = panel(0).formView().as<TradeObjectSellView>();
    ASSERT_TRUE(form);
    EXPECT_THAT(shownTexts(*form), testing::IsSupersetOf({"$500", "$499", "-$1"}));
}

/// Whether a short form shows its figure by the one rule: three digits, or the whole of its units, and no trailing
/// zero.
bool followsTheShortFormRule(const std::string& text) {
    static const std::regex SHORT_FORM(R"(^[<>]?[+-]?\$?([\d,]+)(?:\.(\d+))?[KMB]%?$)");
    std::smatch parts;
    if (!std::regex_match(text, parts, SHORT_FORM))
        return true;
    const std::string whole = std::regex_replace(parts[1].str(), std::regex(","), "");
    const std::string decimals = parts[2].str();
    const bool hasTrailingZero = !decimals.empty() && decimals.back() == '0';
    return !hasTrailingZero && whole.size() + decimals.size() <= std::max<size_t>(3, whole.size());
}

// The figures of one board in units read alike, and a huge daily change leaves the price label readable.
TEST_F(TradingBoard, HugeFiguresTakeTheirShortFormsByOneRule) {
    playWithStillPrices({.level = 30, .coins = 1e12}, LONG_TERM_TECH);
    controls().givePosition(accountId(), instrumentAt(0), 1'000'000'000'000, 1000);
    // 999,999,999 rounds up to a thousand millions and has to move on to the next unit, so it
    // reads $1B and not $1,000M. The first position stays at $1,000B, with no larger unit to move
    // to.
    controls().givePosition(accountId(), instrumentAt(1), 999'999'999, 300, standin::DOWN);
    advance(1s);
    setChange(0, 40);
    setChange(1, 30);
    setChange(2, 1e300);
    openBoard(LONG_TERM_TECH);
    tap(panel(2), "tab1");
    awaitRefresh();

    for (const std::string& text : shownTexts(stage()))
        EXPECT_TRUE(followsTheShortFormRule(text)) << text;
    EXPECT_TRUE(shows(panel(0), "$1,000B"));
    EXPECT_TRUE(shows(panel(1), "$1B"));

    const auto fields = findAll<TextField>(panel(2));
    // The price label is known by the closing bracket of its change. The check for a miss has to
    // come before the iterator is used.
    const auto label = std::ranges::find_if(fields, [](const auto& field) { return field->text().ends_with(")"); });
    ASSERT_NE(label, fields.end());
    // The change of 1e300 is cut off at a bound, marked by the sign before it. Written out, it
    // would run to some three hundred digits.
    EXPECT_THAT((*label)->text(), testing::HasSubstr("(>999,999B)"));
    EXPECT_LT((*label)->text().size(), 40u);
}

// A board's badges come from its own figures: from the first poll that brings them after the board opens, however
// the panels are refreshed, and then from every 60th poll. The records still carry the flags of an earlier visit.
TEST_F(TradingBoard, TheBadgesComeFromTheBoardsOwnFirstFiguresAndThenEverySixtiethPoll) {
    const auto badgeOf = [&](int index) { return findNamed(panel(index), "best").as<MovieClip>()->currentFrame(); };
    const auto badges = [&] { return std::vector{badgeOf(0), badgeOf(1), badgeOf(2), badgeOf(3)}; };
    // Far beyond the moves of the day, whatever the instruments' own.
    const auto rank = [&](double first, double last) {
        controls().setPrice(instrumentAt(0), START_PRICE * first);
        controls().setPrice(instrumentAt(3), START_PRICE * last);
    };
    constexpr int NONE = TradeObjectHeaderView::BADGE_NONE;
    constexpr int GAIN = TradeObjectHeaderView::BADGE_BIGGEST_GAINING;
    constexpr int LOSS = TradeObjectHeaderView::BADGE_BIGGEST_LOSING;

    playWithStillPrices({}, TECH);
    rank(10, 0.1);
    openBoard(TECH);
    awaitRefresh();
    ASSERT_EQ(badgeOf(0), GAIN);
    ASSERT_EQ(badgeOf(3), LOSS);

    openBoard(LONG_TERM_TECH);
    rank(0.1, 10);
    // The first read of the reopened board fails, so a refresh can come while the records still
    // hold the flags of the earlier visit. The prices have been swapped since, so badges drawn
    // from the old flags would be the wrong way round.
    server.failNext(REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST_BY_ID, 500);
    openBoard(TECH);
    awaitRefresh();
    EXPECT_EQ(badgeOf(0), LOSS) << testing::PrintToString(badges());
    EXPECT_EQ(badgeOf(3), GAIN) << testing::PrintToString(badges());

    // Polls every four seconds: the badges hold for sixty of them, and then follow the prices.
    rank(10, 0.1);
    // At one poll in four seconds, 200 s are 50 polls, too few for a change. The 50 s after them
    // make it 62, past the sixtieth.
    advance(200s);
    EXPECT_EQ(badgeOf(0), LOSS);
    advance(50s);
    EXPECT_EQ(badgeOf(0), GAIN);
    EXPECT_EQ(badgeOf(3), LOSS);
    EXPECT_EQ(std::ranges::count(badges(), NONE), 1) << "one popular, one plain";
}

TEST_F(TradingBoard, TheHelpIconsAndTheBadgeExplainThemselves) {
    playOn(TECH, {.layout = Layout::Web});
    const auto tooltipAt = [&](DisplayObject& view) {
        // The pointer has to rest on the view for a while before the bubble comes. If none has
        // come after 1500 ms, the empty text fails the comparisons below.
        hover(view);
        advance(1500ms);
        const auto bubble = find<TooltipSimple>(stage());
        return bubble ? shownTexts(*bubble).at(0) : "";
    };
    const auto helpIconOf = [](DisplayObject& part) {
        const auto clips = findAll<MovieClip>(part);
        // The icon is known by the name of its symbol, and the first match wins. A part without an
        // icon gives nullptr, and the uses below count on there being one.
        const auto icon = std::ranges::find(clips, SkinAssets::QUESTION_MARK_ICON, &MovieClip::symbolName);
        return icon == clips.end() ? nullptr : *icon;
    };
    using testing::HasSubstr;
    EXPECT_THAT(tooltipAt(*helpIconOf(buyForm(3))), HasSubstr("after 60 seconds"));
    EXPECT_EQ(tooltipAt(*helpIconOf(panel(0))), Lexicon::get("TRADING_OBJECTS_DESC.TRADING_OBJECT_DESC_1"));
    EXPECT_THAT(tooltipAt(*findNamed(panel(1), "best")), HasSubstr("biggest gain"));
}

TEST_F(TradingBoard, LeavingWithEverythingInFlightEndsThePollsAndFreesTheBoard) {
    playOn(LONG_TERM_TECH, {.layout = Layout::Web});
    buy(0);
    setChange(0, +5);
    awaitRefresh();
    // A weak reference, so that the test does not itself keep the board alive. It turns empty once
    // the last owner has let go.
    const Weak<GameBoardView> left = &board();

    tap(panel(0), "sellBtn");
    tap(panel(1), "tab1");
    // Both buys below go out under this latency, so their answers, one good and one a refusal,
    // come when the board has been left. It is set back before goBack().
    server.setLatency(4s);
    tap(panel(2), "buyUpBtn");
    server.failNext(REQUEST_TYPE_BUY_TA, 700);
    tap(panel(3), "buyUpBtn");
    server.setLatency(0ms);
    goBack();
    awaitRefresh();
    EXPECT_FALSE(left);
    // The sale closed one position and the buy of panel 2 opened one, while that of panel 3 was
    // refused: 1 - 1 + 1. The count has to follow though no board is there to see the answers.
    EXPECT_EQ(Model::shared().portfolioAssetsCounter(), 1);

    server.clearLog();
    advance(65s);
    EXPECT_EQ(server.count(REQUEST_TYPE_VOLYTILE_LIST_BY_TRADING_OBJECTS), 0);
    EXPECT_EQ(server.count(REQUEST_TYPE_GET_DAILY_CHANGE), 0);
}

TEST_F(TradingBoard, ALogoutInTheMiddleOfAFlipLeavesNothingRunning) {
    playOn(TECH);
    const Weak<GameBoardView> left = &board();
    tap(panel(0), "buyUpBtn");
    // Leaves in the middle of the turn, so an animation or callback that still held the board
    // would keep it alive past the 30 s below.
    advance(200ms);
    goToBackground();
    server.clearLog();
    advance(30s);
    EXPECT_FALSE(left);
    EXPECT_TRUE(server.types().empty());
}

using BoardFigures = HeadlessTest;

TEST_F(BoardFigures, ThePriceLabelNeverShowsWhatIsNoNumber) {
    // The bracket holds the price less the price before the change: 100 - 100 / 1.023 = 2.248. A
    // change of -100% would make that a division by zero, so the price then stands alone, as it
    // does when the change is no number. Without a price there is no label at all.
    EXPECT_EQ(priceLabelOf(100, 2.3).front(), "100.000(2.248)");
    EXPECT_EQ(priceLabelOf(123.456, -1.5).front(), "123.456(-1.880)");
    EXPECT_EQ(priceLabelOf(50, -100).front(), "50.000");
    EXPECT_EQ(priceLabelOf(50, NOT_A_NUMBER).front(), "50.000");
    EXPECT_TRUE(priceLabelOf(NOT_A_NUMBER, 1).empty());
    EXPECT_TRUE(priceLabelOf(-std::numeric_limits<double>::infinity(), 1).empty());
}

TEST_F(BoardFigures, EachBoundOfTheFeedbackBelongsToTheBandBelowIt) {
    // For a bid of 1000 the bounds lie at 5%, 25% and 50% of it, on both sides of zero. Below goes
    // by the sign: 50 still has level 0, but -50 belongs with the greater losses and has level 1.
    const std::pair<double, int> cases[] = {{-500, 3}, {-499, 2}, {-250, 2}, {-50, 1},          {-49, 0},
                                            {50, 0},   {250, 1},  {500, 2},  {NOT_A_NUMBER, 0}, {501, 3}};
    for (const auto& [profit, level] : cases)
        EXPECT_EQ(GameBoardMediator::feedbackLevelOf(profit, 1000), level) << profit;
    // A bid of zero gives no ratio to grade, so the level is 0 even with a profit.
    EXPECT_EQ(GameBoardMediator::feedbackLevelOf(10, 0), 0);
}

TEST_F(BoardFigures, TheDrawOfFacesSkipsThePlayerAndTwinsAndEndsWhenTooFewAreLeft) {
    const auto profiles = [](std::initializer_list<const char*> ids) {
        const Value list = Value::list();
        for (const char* id : ids) {
            const auto profile = make<UserProfile>();
            profile->intId = id;
            list.push(profile);
        }
        return list;
    };
    // Asked before a user or a list of profiles is set, the draw has to answer with an empty list.
    EXPECT_TRUE(getRandomFriends().empty());

    UserModel::setCurrent(make<UserModel>());
    UserModel::current()->intId = "me";
    Config::Instance().addValue("userFriends", profiles({"me", "ann"}));
    Config::Instance().addValue("randomUsers", profiles({"ann", "me", "bob", "bob"}));
    // Of the friends, ann is left once the player is skipped. Of the random users, ann is drawn
    // already, me is the player and the second bob is a twin, so one bob is left. The draw has to
    // stop at these two and not go on looking for more.
    const auto faces = getRandomFriends();
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0]->intId, "ann");
    EXPECT_EQ(faces[1]->intId, "bob");
}

} // namespace

} // namespace vq
