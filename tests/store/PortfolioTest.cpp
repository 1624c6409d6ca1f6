#include "core/events/AppEventDispatcher.h"
#include "core/events/EventWithData.h"
#include "data/actions/TradingRequests.h"
#include "data/model/GameBoardModel.h"
#include "data/model/TradingObjectVolytileDataVO.h"
#include "runtime/audio/Mixer.h"
#include "runtime/text/TextField.h"
#include "store/StoreCommands.h"
#include "store/portfolio/LastSessionComparePopupSection.h"
#include "store/portfolio/PlayerPanel.h"
#include "store/portfolio/PortfolioTableRow.h"
#include "support/StoreTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/List.h"
#include "ui/controls/VSlider.h"
#include "ui/widgets/BiggestBoard.h"
#include "ui/widgets/Logo.h"

#include <algorithm>

namespace vq {
namespace {

using Names = std::vector<std::string>;
using Row = Ref<PortfolioTableRow>;

// Sent three times in six seconds while the portfolio is on top, so an `advance(2s)` covers one
// poll.
constexpr int POLL = REQUEST_TYPE_GET_PORTFOLIO_VOLITILE_TRADING_OBJECTS;
constexpr int SELL = REQUEST_TYPE_SELL_TA;

class Portfolio : public StoreTest {
protected:
    // The setting makes the rows offer SELL. It goes in front of the test's own settings, so that
    // a test can still override it with a later entry, as the one for VIEW does. The positions
    // must exist before the game starts and the popup reads them.
    void openWith(int positionCount, Player player = {}) {
        player.settings.insert(player.settings.begin(), abTest("AB_TEST_PORTFOLIO_SELL_RESTART", false));
        prepare(player);
        ids = givePositions(positionCount);
        play();
        open("portfolioButton");
    }

    List& list() { return *find<List>(top()); }
    // Finds the row objects that are on display, fewer than the positions: 4 of 10 once scrolled
    // down. `column` goes through the list's provider instead and so covers every position.
    std::vector<Row> rows() { return findAll<PortfolioTableRow>(top()); }
    static int idOf(const Row& row) { return row->data()["id"].toInt(); }

    /// Drags the slider's thumb to the top (0) or the bottom (1).
    void scrollTo(double end) {
        const auto slider = find<VSlider>(top());
        // A slider value from 0 to 1 lies at a height of 10 to 150 on the slider.
        const auto pointAt = [&](double value) { return slider->localToGlobal({7, 10 + value * 140}); };
        // Drags past the end so that the thumb surely reaches it: an `end` of 0 aims at -0.25, a
        // height of -25, and an `end` of 1 at 1.25, a height of 185.
        drag(pointAt(slider->value()), pointAt(end * 1.5 - 0.25));
    }

    /// That key of every listed position, from the top.
    std::vector<Value> column(const char* key) {
        std::vector<Value> values;
        for (int index = 0; index < list().provider()->totalCells(); ++index)
            values.push_back(list().provider()->cellForPosition(index).as<PortfolioTableRow>()->data()[key]);
        return values;
    }

    // A position that is listed twice counts as not listed, so a duplicate row fails the test as
    // well.
    bool isListed(int id) { return std::ranges::count(column("id"), Value(id)) == 1; }

    std::vector<int> ids;
};

TEST_F(Portfolio, ScrollsAndSortsByEachColumn) {
    openWith(10);
    EXPECT_EQ(column("id").size(), 10u);
    EXPECT_TRUE(std::ranges::is_sorted(column("name"), {}, &Value::toText));
    scrollTo(1);
    ASSERT_EQ(rows().size(), 4u);
    EXPECT_EQ(rows().back()->data()["name"], column("name").back());

    for (const auto& [title, key] : {std::pair{"Investment", "investment"},
                                     {"Power Play", "leverage"},
                                     {"Current Value", "value"},
                                     {"Change", "change"}}) {
        // The order before the tap is kept because a column may happen to be sorted already: the
        // tap must also change something.
        const std::vector<Value> before = column("id");
        tapText(top(), title);
        EXPECT_TRUE(std::ranges::is_sorted(column(key), {}, &Value::toNumber)) << key;
        EXPECT_NE(column("id"), before) << key;
        // The list was scrolled to its end above; a new sort must bring it back to the top.
        EXPECT_EQ(list().offset(), 0);
    }
}

TEST_F(Portfolio, PollsChangeFiguresAndALiveOrderButNeverTheSetOfRows) {
    openWith(2);
    tapText(top(), "Current Value");
    EXPECT_EQ(idOf(rows()[0]), ids[0]);
    // The price rises by 300 percent, which carries the first row of the ascending order to the
    // end at the next poll.
    controls().movePrice(ids[0], 300);
    // A position that the popup has not read yet: the poll must not add a row for it.
    controls().givePosition(accountId(), 1, 100);
    advance(2s);
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(idOf(rows()[1]), ids[0]);
    EXPECT_TRUE(shows(*rows()[1], "$384"));
}

// A poll finds each row by its trade object: a search of the table for each of them cost the square of the positions.
TEST_F(Portfolio, APollUpdatesTheRowsWithWorkInProportionToThem) {
    // Ten positions in 100 copies make 1000 rows, so the poll may look up 200,000 keys. Searching
    // the table for each row would take about half a million comparisons and break the limit.
    constexpr int COPIES = 100;
    constexpr std::size_t KEYS_A_ROW = 200;
    prepare({});
    ids = givePositions(10);
    multiplyPositions(COPIES);
    play();
    open("portfolioButton");
    ASSERT_EQ(list().provider()->totalCells(), 10 * COPIES);
    tapText(top(), "Current Value");

    // The copies' ids lie a million apart, so the hundredth copy of the first position has its id
    // plus 99,000,000.
    const Value lastCopy = ids[0] + (COPIES - 1) * 1'000'000;
    const auto placeOfLastCopy = [&] {
        const std::vector<Value> shown = column("id");
        // An id that is not listed gives the number of rows, which no later place could exceed, so
        // the last check would fail.
        return std::ranges::find(shown, lastCopy) - shown.begin();
    };
    const std::ptrdiff_t placeBefore = placeOfLastCopy();
    controls().movePrice(ids[0], 300);
    // The counter only grows, so the difference is what counts. It is read after
    // `placeOfLastCopy`, which looks up a key in every row itself.
    const std::size_t before = Value::keysLookedUp();
    advance(2s);
    EXPECT_LE(Value::keysLookedUp() - before, KEYS_A_ROW * 10 * COPIES);
    EXPECT_EQ(list().provider()->totalCells(), 10 * COPIES);
    EXPECT_GT(placeOfLastCopy(), placeBefore);
}

// A sort by a column reads each row's figure once: read at each comparison, a thousand rows cost twenty thousand keys.
TEST_F(Portfolio, ASortReadsEachRowsKeyOnce) {
    constexpr int COPIES = 100;
    constexpr std::size_t KEYS_A_ROW = 4;
    prepare({});
    givePositions(10);
    multiplyPositions(COPIES);
    play();
    open("portfolioButton");
    ASSERT_EQ(list().provider()->totalCells(), 10 * COPIES);
    for (const char* column : {"Current Value", "Products"}) {
        // With 1000 rows, each sort may look up 4000 keys in all.
        const std::size_t before = Value::keysLookedUp();
        tapText(top(), column);
        EXPECT_LE(Value::keysLookedUp() - before, KEYS_A_ROW * 10 * COPIES) << column;
    }
}

TEST_F(Portfolio, PollsOnlyWhileOnTop) {
    openWith(2);
    const auto pollsInSixSeconds = [this] {
        // Clears the log first, so that only requests of these six seconds are counted.
        server.clearLog();
        advance(6s);
        return server.count(POLL);
    };
    EXPECT_EQ(pollsInSixSeconds(), 3);
    tapText(top(), "Buy Coins!");
    EXPECT_EQ(openPopups(), (Names{"PortfolioPopupSection", "BuyCoinsPopupSection"}));
    EXPECT_EQ(pollsInSixSeconds(), 0);
    closeTop();
    EXPECT_EQ(pollsInSixSeconds(), 3);
    closeTop();
    EXPECT_EQ(pollsInSixSeconds(), 0);
}

TEST_F(Portfolio, AColumnChosenWhileLoadingSortsTheFirstReply) {
    prepare({});
    givePositions(6);
    play();
    // The first read fails, so the column is chosen while the table is still empty. The choice
    // must outlive the failure and sort the rows that a later read brings.
    server.failNext(POLL, 504);
    tap(stage(), "portfolioButton");
    tapText(top(), "Power Play");
    EXPECT_TRUE(rows().empty());
    advance(2s);
    EXPECT_EQ(column("id").size(), 6u);
    EXPECT_TRUE(std::ranges::is_sorted(column("leverage"), {}, &Value::toNumber));
}

TEST_F(Portfolio, ARowThatIsReusedDuringItsSaleKeepsNoTraceOfIt) {
    openWith(10);
    const int soldId = idOf(rows()[0]);
    // The reply comes after a second. By then the list is scrolled and the row object that was
    // tapped may show another position, which must be neither faded nor locked by the sale's end.
    server.delayNext(SELL, 1s);
    tapText(*rows()[0], "SELL");
    scrollTo(1);
    advance(1400ms);
    for (const Row& row : rows()) {
        EXPECT_EQ(row->alpha(), 1);
        EXPECT_TRUE(find<Button>(*row)->enabled());
    }
    advance(500ms);
    // The sale must name the position that the row held when it was tapped.
    EXPECT_EQ(server.requests(SELL).at(0)["toId"].toInt(), soldId);
    for (const int id : ids)
        EXPECT_EQ(isListed(id), id != soldId);
    EXPECT_EQ(positions().size(), 9u);
}

TEST_F(Portfolio, ASaleOutlastsTheRefreshOfALiveColumn) {
    openWith(3);
    tapText(top(), "Change");
    const int soldId = idOf(rows()[0]);
    server.delayNext(SELL, 3s);
    tapText(*rows()[0], "SELL");
    // Long enough for a poll to refresh the rows, but short of the sale's reply after 3 s: the
    // second tap must find the row still locked and send nothing.
    advance(2500ms);
    tapText(*rows()[0], "SELL");
    advance(2s);
    EXPECT_EQ(server.count(SELL), 1);
    EXPECT_FALSE(isListed(soldId));
}

// The word on a sale may come while another popup lies on top of the portfolio: the row shows it once back on top.
TEST_F(Portfolio, ASaleThatEndsUnderAnotherPopupShowsOnceThePortfolioIsBack) {
    openWith(3);
    // The portfolio stays open for both rounds, with one position fewer in the second.
    for (const bool isRefused : {false, true}) {
        SCOPED_TRACE(isRefused ? "refused" : "sold");
        const Row sold = rows()[0];
        const int soldId = idOf(sold);
        // The log is not cleared between the rounds, so sales are counted from here.
        const int salesBefore = server.count(SELL);
        server.setLatency(1s);
        if (isRefused)
            server.failNext(SELL, 721, "Closed");
        tapText(*sold, "SELL");
        tapText(top(), "Buy Coins!");
        // The latency of a second lets the reply arrive while the other popup is on top, where the
        // portfolio does not poll.
        advance(5s);
        server.setLatency(0ms);
        closeTop();
        advance(2s);
        ASSERT_EQ(isListed(soldId), isRefused);
        if (isRefused) {
            tapText(*rows()[0], "SELL");
            advance(1s);
            // The refused sale and its repetition make two.
            EXPECT_EQ(server.count(SELL), salesBefore + 2) << "the row offers its sale again";
        }
    }
}

TEST_F(Portfolio, ARefusedSaleShowsWhyAndCanBeTriedAgain) {
    openWith(1);
    server.failNext(SELL, 721, "Closed");
    tapText(top(), "SELL");
    advance(100ms);
    EXPECT_TRUE(shows(*rows()[0], "Closed"));
    EXPECT_EQ(Mixer::shared().history().back(), "Sound_SellLose");
    // The reason gives way to the button again within 2.7 s of the tap. Only one sale was set to
    // fail, so the next goes through.
    advance(2600ms);
    EXPECT_FALSE(shows(*rows()[0], "Closed"));
    tapText(top(), "SELL");
    advance(1s);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(positions().empty());
}

// A position that blew up on its board can only be restarted, which sells it; RESTART stays live while its sale is out.
TEST_F(Portfolio, EveryTapOnASellButtonSoundsAlsoOneThatSendsNoSale) {
    prepare({.settings = {abTest("AB_TEST_PORTFOLIO_SELL_RESTART", false)}});
    givePositions(1);
    // All three replies can carry a position's state. If one were left as it is, it could turn the
    // row back into an ordinary one.
    for (const int type : {REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST, POLL, REQUEST_TYPE_STATIC_PORTFOLIO_LIST}) {
        server.rewrite(type, [](const Value& rows) {
            for (const Value& row : rows.items()) {
                if (row.has("state"))
                    row.set("state", TradingObjectVolytileDataVO::STATE_BOMBED);
            }
            return rows;
        });
    }
    play();
    open("portfolioButton");
    ASSERT_TRUE(shows(top(), "RESTART"));
    // The mixer's history is shared and may hold this sound already, so the test compares counts.
    const auto sounds = [] { return std::ranges::count(Mixer::shared().history(), "Sound_SellLose"); };
    const auto soundsBefore = sounds();
    server.delayNext(SELL, 1s);
    tapText(top(), "RESTART");
    pauseBetweenTaps();
    tapText(top(), "RESTART");
    advance(2s);
    EXPECT_EQ(server.count(SELL), 1);
    // Two taps make two sounds, although only the first sends a sale.
    EXPECT_EQ(sounds() - soundsBefore, 2);
    EXPECT_TRUE(rows().empty());
}

// The row of a sale that met a line fault stays locked until the next poll tells whether it went through: then a sold
// position leaves, and one still open may be sold again, once.
TEST_F(Portfolio, ASaleInDoubtLocksItsRowUntilAReadOfThePositions) {
    // The client sees the same silence in both cases, but only in the second has the server sold
    // the position. So the row must not guess, and stays locked until a read settles it.
    struct Case {
        const char* name;
        std::function<void()> fault;
        bool isStillOpen;
    };
    const Case cases[] = {
        {"request lost", [&] { server.dropNext(SELL); }, true},
        {"reply lost", [&] { server.loseNextReply(SELL); }, false},
    };
    openWith(3);
    for (const auto& [name, fault, isStillOpen] : cases) {
        server.clearLog();
        const int soldId = idOf(rows()[0]);
        server.setLatency(800ms);
        fault();
        tapText(*rows()[0], "SELL");
        advance(1s);
        EXPECT_FALSE(find<Button>(*rows()[0])->enabled()) << name;
        // This tap falls on the locked row and must not add a sale to the count below.
        tapText(*rows()[0], "SELL");
        server.setLatency(0ms);
        // Only a read sent once the sale can no longer reach the server tells of it.
        waitPlaying(SrvActionSell::LATE_ARRIVAL + 3s);
        EXPECT_EQ(isListed(soldId), isStillOpen) << name;
        if (isStillOpen) {
            tapText(*rows()[0], "SELL");
            advance(3s);
        }
        // Two sales where the first was lost on its way, since the player sells again; one where
        // only the reply was lost.
        EXPECT_EQ(server.count(SELL), isStillOpen ? 2 : 1) << name;
        EXPECT_FALSE(isListed(soldId)) << name;
    }
    // Each round ends with one position sold, which leaves one of three.
    EXPECT_EQ(positions().size(), 1u);
    EXPECT_TRUE(controls().repeatedWork().empty());
}

TEST_F(Portfolio, AnAutomaticSaleRemovesAPositionThatIsOutOfView) {
    openWith(10);
    // The last of ten is below the part that shows, so no row object stands for it and the list's
    // data must be changed instead.
    const Value lastId = column("id").back();
    run([&] {
        AppEventDispatcher::dispatchEvent(
            EventWithData(AppEventDispatcher::TRADE_OBJECT_AUTO_SALE, Value::record({{"id", lastId}})));
    });
    EXPECT_EQ(column("id").size(), 9u);
    EXPECT_FALSE(isListed(lastId.toInt()));
}

// The sale's reply is lost, so the row offers it again; the login ends and a new one keeps the popup open.
TEST_F(Portfolio, ANewLoginReadsTheRowsAgainAndOffersNoSoldPosition) {
    openWith(2);
    const int soldId = idOf(rows()[0]);
    server.loseNextReply(SELL);
    tapText(*rows()[0], "SELL");
    advance(1s);
    controls().endSessions();
    advance(3s);
    tapText(stage(), "Retry");
    advance(3s);
    EXPECT_EQ(openPopups().back(), "PortfolioPopupSection");
    EXPECT_FALSE(isListed(soldId));
    EXPECT_EQ(rows().size(), 1u);
    // The new login must not send the sale again: the server has already carried it out.
    EXPECT_EQ(server.count(SELL), 1);
    EXPECT_TRUE(controls().repeatedWork().empty());
}

TEST_F(Portfolio, InTheViewVariantARowOpensItsBoard) {
    // The player's own entry follows the one that `openWith` puts in front, and it wins.
    openWith(1, {.layout = Layout::Web, .settings = {abTest("AB_TEST_PORTFOLIO_SELL_RESTART", true)}});
    EXPECT_FALSE(shows(top(), "SELL"));
    tapText(top(), "VIEW");
    advance(2s);
    EXPECT_TRUE(openPopups().empty());
    EXPECT_EQ(GameBoardModel::instance().activeCategotyId(), LONG_TERM_TECH);
}

TEST_F(Portfolio, OpensFromTheBoardWhenTheCoinsAreAllInPositions) {
    // Without coins the tap on the buy button can't buy; it leads to a popup with a way to the
    // portfolio.
    prepare({.coins = 0});
    givePositions(2);
    play();
    openBoard(TECH);
    tap(stage(), "buyUpBtn");
    advance(3s);
    open("viewPortfolioBtn");
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(Portfolio, SharingPostsTheTotalButAsksAnAnonymousPlayerToConnect) {
    // With no positions the total is just the coins, which is the sum that the shared text must
    // name.
    openWith(0, {.coins = 12'345});
    tapText(top(), "Share Portfolio");
    advance(1s);
    EXPECT_TRUE(shows(stage().overlay(), "I have over $12,345 at Velquist."));
    answerSheet("confirm");
    EXPECT_EQ(server.count(REQUEST_TYPE_REPORT_SOCIAL_ACTIONS), 0); // The feed dialog never answers.

    // The second half needs a fresh client with an anonymous login. There the request to connect
    // takes the portfolio's place, and no sheet for sharing may open.
    restartClient();
    openWith(0, {.login = Login::Anonymous});
    EXPECT_TRUE(shows(top(), "Your portfolio"));
    tapText(top(), "Share Portfolio");
    advance(1s);
    EXPECT_EQ(openPopups(), Names{"NeedToConnectPopup"});
    EXPECT_FALSE(findNamed(stage().overlay(), "confirm"));
}

TEST_F(Portfolio, AnotherPlayersSellsNothingAndFollowsThatPlayersFigures) {
    openWith(1);
    const auto rival = makeRival();
    run([&] { make<LocalActionShowPortfolio>(rival); });
    EXPECT_EQ(openPopups(), Names{"UserPortfolioPopupSection"});
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_FALSE(shows(top(), "SELL"));
    EXPECT_FALSE(shows(top(), "Buy Coins!"));
    EXPECT_TRUE(shows(top(), "Odile Marchetti"));

    // Three billion exceeds a signed 32-bit integer, so the figure must come through the poll and
    // onto the panel uncut.
    controls().setCoins(Value(rival->intId).toInt(), 3'000'000'000);
    advance(2s);
    EXPECT_TRUE(shows(top(), "$3,000,000,000"));
    closeTop();
    server.clearLog();
    advance(4s);
    // The player's own figures may still be polled, so each request is checked for the rival's id
    // instead of counting them.
    for (const Value& request : server.requests(REQUEST_TYPE_GET_VOLITILE_USER_DETAILS))
        EXPECT_FALSE(request["id"].looselyEquals(rival->intId));
    EXPECT_EQ(server.count(POLL), 0);
}

using PortfolioParts = StandinTest;

TEST_F(PortfolioParts, ARowColoursTheValueByTheLossAndTheChangeByItsSign) {
    logIn({.settings = {R"(AB_TEST_PORTFOLIO_SELL_RESTART="0")"}});
    constexpr uint32_t RED = 0xFF0000;
    constexpr uint32_t GREEN = 0x00FF00;
    // Direction 1 loses when the price falls and direction 2 when it rises, so a change of -0.5
    // gives a red value for 1 and a green one for 2. The change itself is red only below zero. The
    // text is rounded to two decimals: 0.306 becomes 0.31%.
    const struct {
        int direction;
        double change;
        int state;
        uint32_t valueColor;
        uint32_t changeColor;
        const char* changeText;
        const char* button;
    } cases[] = {
        {1, -0.5, 1, RED, RED, "-0.5%", "redButton"},    {2, -0.5, 1, GREEN, RED, "-0.5%", "greenButton"},
        {2, 0.306, 1, RED, GREEN, "0.31%", "redButton"}, {1, 0, 1, GREEN, GREEN, "0%", "greenButton"},
        {1, -80, 2, RED, RED, "-80%", "yellowButton"},
    };
    // One row takes all the cases in turn, so anything that `init` left from the case before would
    // show, such as a second button.
    const auto row = make<PortfolioTableRow>();
    for (const auto& each : cases) {
        row->init(Value::record({{"buyTypeId", each.direction}, {"change", each.change}, {"state", each.state}}));
        const auto change = findNamed(*row, "changeTF").as<TextField>();
        EXPECT_EQ(change->text(), each.changeText);
        EXPECT_EQ(change->textColor(), each.changeColor);
        EXPECT_EQ(findNamed(*row, "currentValueTF").as<TextField>()->textColor(), each.valueColor);
        ASSERT_EQ(findAll<Button>(*row).size(), 1u);
        EXPECT_EQ(find<Button>(*row)->name(), each.button);
    }

    // A given profit decides over the direction: a fall of 8 percent would be a gain for direction
    // 2, but the profit of -24 makes the value red.
    row->init(Value::record({{"buyTypeId", 2}, {"change", -8}, {"profit", -24}, {"state", 1}}));
    EXPECT_EQ(findNamed(*row, "currentValueTF").as<TextField>()->textColor(), RED);
    EXPECT_EQ(find<Button>(*row)->name(), "redButton");
}

TEST_F(PortfolioParts, ThePercentOfAPeriodIsCutAndNeverWraps) {
    // Sold and open results are added up before the percentage is taken: -12,349 of 100,000 is
    // -12.349 percent, cut to -12.34 where rounding would give -12.35. In the last case 3 of 12
    // billion is 25 percent, with sums beyond 32 bits. Longer amounts are set in smaller type.
    const struct {
        PlayerPanel::Result sold;
        PlayerPanel::Result open;
        Names texts;
        double amountSize;
    } cases[] = {
        {{0, 0}, {0, 0}, {"Weekly Gain", "+0%", "$0"}, 21},
        {{-12'000, 60'000}, {-349, 40'000}, {"Weekly Loss", "-12.34%", "-$12,349"}, 21},
        {{0.1, 10}, {0.2, 10}, {"Weekly Gain", "+0%", "$0.3"}, 21},
        {{1'234'500, 1'000'000}, {0, 0}, {"Weekly Gain", "+123.45%", "$1,234,500"}, 18},
        {{3e9, 4e9}, {0, 8e9}, {"Weekly Gain", "+25%", "$3,000,000,000"}, 12},
    };
    for (const auto& each : cases) {
        const auto panel = make<PlayerPanel>();
        panel->showResult(PlayerPanel::Period::Week, each.sold, each.open);
        EXPECT_EQ(shownTexts(*panel->child("weekly")), each.texts);
        EXPECT_EQ(panel->child<TextField>("weekly.value")->format().size, each.amountSize);
    }
}

class LastSession : public StoreTest {
protected:
    /// The texts of the four boards: difference, total, loser, gainer.
    std::vector<Names> boards() {
        std::vector<Names> texts;
        for (const auto& board : findAll<BiggestBoard>(top())) {
            texts.push_back(shownTexts(*board));
            // Empty fields are dropped, so a board with nothing to show gives an empty list.
            std::erase(texts.back(), "");
        }
        return texts;
    }
};

// The positions fall to 900 and 600, together 1500: that is 500 or a quarter below the 2000 given
// to the popup. The total adds the 300 coins and makes 1800. Nothing has gained, so the last board
// stays empty.
TEST_F(LastSession, ComparesThePositionsAndBearsALevelThatTheWorldLacks) {
    prepare({.coins = 300});
    controls().givePosition(accountId(), 1, 1000);
    controls().givePosition(accountId(), 2, 1000);
    controls().movePrice(1, -10);
    controls().movePrice(2, -40);
    play();
    run([] {
        UserModel::current()->level = 999;
        openPopup(make<LastSessionComparePopupSection>(2000));
    });
    EXPECT_EQ(boards(), (std::vector<Names>{{"Since your last visit", "-$500", "-25%"},
                                            {"Total assets", "$1,800"},
                                            {"Biggest loss", "-$400", "-40%"},
                                            {}}));
    EXPECT_EQ(findNamed(top(), "xp").as<TextField>()->text(), "");
    EXPECT_FALSE(shows(top(), "more to see"));
}

// The toolbar behind the popup shows the player's figures of each poll, and the popup's totals follow them.
TEST_F(LastSession, ItsTotalsAgreeWithTheToolbarAsThePricesMove) {
    prepare({.coins = 300});
    controls().givePosition(accountId(), 1, 1000);
    play();
    run([] { openPopup(make<LastSessionComparePopupSection>(2000)); });
    const auto toolbarTotal = [&] { return findNamed(stage(), "balanceTF").as<TextField>()->text(); };
    ASSERT_EQ(boards().at(1), (Names{"Total assets", toolbarTotal()}));

    const std::string before = toolbarTotal();
    controls().movePrice(1, +30);
    advance(10s);
    // Makes sure that the price move has reached the toolbar; without it, two unchanged texts
    // would agree and prove nothing.
    ASSERT_NE(toolbarTotal(), before);
    EXPECT_EQ(boards().at(1), (Names{"Total assets", toolbarTotal()}));
}

TEST_F(LastSession, LinksToThePositionsBeyondTheFourth) {
    prepare({});
    givePositions(7);
    play();
    run([] { openPopup(make<LastSessionComparePopupSection>(2000)); });
    EXPECT_TRUE(shows(top(), "7 open in your portfolio"));
    // The width of 140 picks out the logos of the listed positions from any others in the popup.
    // Four of seven are listed, so the link speaks of 3 more.
    const auto isWideLogo = [](const Ref<Logo>& logo) { return logo->width() == 140; };
    EXPECT_EQ(std::ranges::count_if(findAll<Logo>(top()), isWideLogo), 4);
    tapText(top(), "3 more to see");
    EXPECT_EQ(openPopups(), Names{"PortfolioPopupSection"});
}

} // namespace
} // namespace vq
