/*
 * Tests the ticker, both as a bare view filled by hand and inside the running game with a feed
 * from the simulated server. Its items move, wrap round and stop under the pointer, and a tap
 * leads to a board, a portfolio or the browser depending on the item's type. Because items move,
 * tests wait until one has come into reach, or hold the ticker still with the pointer, before they
 * tap.
 */
#include "board/GameBoardView.h"
#include "data/model/Model.h"
#include "lobby/ticker/TickerModel.h"
#include "lobby/ticker/TickerView.h"
#include "lobby/ticker/TickerViewItem.h"
#include "runtime/display/Bitmap.h"
#include "support/GameTest.h"

namespace vq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Ticker : public GameTest {
protected:
    // A type of 0 lets all items through; other values keep just the items of that type.
    std::vector<Ref<TickerViewItem>> items(int type = TickerItemVO::TICKER_TYPE_ALL) {
        auto found = findAll<TickerViewItem>(stage());
        std::erase_if(found, [type](const auto& view) { return type != 0 && view->item().type != type; });
        return found;
    }
    std::vector<double> places() {
        std::vector<double> xs;
        for (const auto& item : items())
            xs.push_back(item->x());
        return xs;
    }
};

TEST_F(Ticker, ItemsScrollWrapAndWaitUnderThePointer) {
    const auto view = stage().addChild(make<TickerView>());
    const auto news = make<NewsVO>();
    news->title = "News";
    view->initItems(0, std::vector(3, TickerItemVO{.type = TickerItemVO::TICKER_TYPE_NEWS, .data = news}));
    // The items stand 200 apart, so three make a round of 600. The first would be at -201 and
    // reappears 600 further on, at 399. The half frame keeps the check off a frame boundary.
    advance(Seconds(202.5 / FRAMES_PER_SECOND));
    EXPECT_THAT(places(), ElementsAre(399, -1, 199));

    hover(Point{100, 20});
    advance(1s);
    EXPECT_THAT(places(), ElementsAre(399, -1, 199));
    hover(Point{100, 200});
    advance(1s);
    // With the pointer away the items go on from where they stopped, by 30 in the second that has
    // passed, and none jumps ahead to make up for the pause.
    EXPECT_THAT(places(), ElementsAre(369, -31, 169));

    stage().setViewport(2, {});
    advance(100ms);
    EXPECT_EQ(findAll<Bitmap>(*items()[0])[0]->bitmapData()->density(), 2) << "sharp in a larger window too";
}

TEST_F(Ticker, ManyNewItemsAreTakenAsPicturesOverSeveralFramesWithinTheDrawingBudget) {
    const auto view = stage().addChild(make<TickerView>());
    const auto news = make<NewsVO>();
    news->title = "News";
    const auto pictured = [&] {
        return std::ranges::count_if(items(), [](const auto& item) { return !findAll<Bitmap>(*item).empty(); });
    };
    // With no time to spend, the view may still take one picture a frame, so progress is slow but
    // does not stop.
    Stage::setDrawingBudget(0ms);
    view->initItems(0, std::vector(8, TickerItemVO{.type = TickerItemVO::TICKER_TYPE_NEWS, .data = news}));
    EXPECT_LT(pictured(), 2) << "one new picture a frame";
    EXPECT_TRUE(advanceUntil([&] { return pictured() == 8; }, 400ms)) << "before the longest wait is up";
}

TEST_F(Ticker, NamesAreEscapedAndAFailedLookUpDoesNotBlockTheRefresh) {
    server.reply(REQUEST_TYPE_GET_GAME_FEED, json(R"([
        {"entityType": 55, "timestamp": 1, "intId": "999999", "tradeUpdateType": 1, "toId": 1, "amount": 5},
        {"entityType": 55, "timestamp": 2, "intId": "1", "tradeUpdateType": 3, "toId": 1, "amount": 7},
        {"entityType": 55, "timestamp": 3, "intId": "1", "tradeUpdateType": 3, "toId": 98765, "amount": 7}])"));
    server.rewrite(REQUEST_TYPE_ACCOUNT_DETAILS, [](const Value& account) {
        // The name carries a tag and something that looks like a placeholder. The tag must come
        // out escaped, and {amount} must stay as it is, while the amount of the trade itself, 7,
        // is filled in.
        account.set("firstname", "<u>{amount}");
        return account;
    });
    play({.layout = Layout::Web});
    const auto trades = items(TickerItemVO::TICKER_TYPE_SOCIAL_USER);
    ASSERT_EQ(trades.size(), 2u);
    EXPECT_THAT(trades[0]->item().body, HasSubstr("&lt;u&gt;{amount}</b> won 7 coins"));
    EXPECT_EQ(server.count(REQUEST_TYPE_GET_GAME_FEED_AGGREGATED), 2);
}

TEST_F(Ticker, APositionOpensItsBoardWhereTheRefreshesRest) {
    prepare({.layout = Layout::Web});
    controls().givePosition(accountId(), 1, 500);
    play();
    const auto positions = items(TickerItemVO::TICKER_TYPE_PORTFOLIO);
    ASSERT_EQ(positions.size(), 1u);
    // The item enters from the right, so the test waits until it is far enough in to be tapped.
    ASSERT_TRUE(advanceUntil([&] { return positions[0]->x() < 500; }, 60s));
    tap(*positions[0]);
    advance(2s);
    EXPECT_EQ(Model::shared().getGameSectionState(), Model::GAME_SECTION_STATE_GAME_BOARD);
    // The log is emptied once the board is open, so a feed request in the next 300 s would mean
    // that the ticker still refreshes behind it.
    server.clearLog();
    advance(300s);
    EXPECT_EQ(server.count(REQUEST_TYPE_GET_GAME_FEED), 0);
}

TEST_F(Ticker, NewsLinksOpenTheBrowserOrABoardAndOddOnesNothing) {
    play({.layout = Layout::Web});
    const auto follow = [this](const std::string& link) {
        const Ref<TickerViewItem> item = items(TickerItemVO::TICKER_TYPE_NEWS)[1];
        item->item().data.as<NewsVO>()->link = link;
        tap(*item);
        advance(3s);
    };
    // Holds the ticker still, as otherwise the items would wander off during the 3 s after each
    // link.
    hover(*items()[1]);
    // Among these are an empty link, a scheme that only resembles a web address, internal links
    // without an id, and ids that match nothing.
    for (const char* odd : {"", "file:///etc/passwd", "httpx://a", "internal://to", "internal://to.98765",
                            "internal://category.98765", "internal://a://category.1"})
        follow(odd);
    follow("https://example.org/news");
    // The list holds a single entry, which also proves that none of the odd links before it
    // reached the browser.
    EXPECT_THAT(host().openedLinks(), ElementsAre("https://example.org/news"));
    EXPECT_FALSE(find<GameBoardView>(stage()));

    follow("internal://to.1");
    EXPECT_TRUE(find<GameBoardView>(stage()));
}

TEST_F(Ticker, ATradeOpensTheTradersPortfolio) {
    play({.layout = Layout::Web});
    const auto trade = items(TickerItemVO::TICKER_TYPE_SOCIAL_USER).at(0);
    ASSERT_TRUE(advanceUntil([&] { return trade->x() < 500; }, 120s));
    tap(*trade);
    advance(2s);
    EXPECT_TRUE(shows(stage(), "Friend's Portfolio"));
}

} // namespace
} // namespace vq
