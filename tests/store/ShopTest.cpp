/*
 * Plays the coin shop and the power play shop of the whole game with taps, and checks the server's
 * request log, the account and the screen. A test prepares a player, opens a popup by its button,
 * taps a pack, and lets simulated time run until the replies are in. Time passes only where a test
 * advances it, so the order of taps, delays and advances decides whether a tap meets a waiting,
 * leaving or closed popup. In the web layout an order goes to the server before payment; on the
 * device the store's receipt alone settles the purchase.
 */
#include "core/bridges/IMobileStore.h"
#include "core/bridges/Proxies.h"
#include "core/config/Config.h"
#include "data/model/Model.h"
#include "runtime/display/ColorTransform.h"
#include "store/StoreCommands.h"
#include "store/shop/PromotionBuyCoinsBestPopup.h"
#include "support/StoreTest.h"

namespace vq {
namespace {

using Names = std::vector<std::string>;

constexpr int ORDER = REQUEST_TYPE_PLACE_ORDER;
constexpr int RECEIPT = REQUEST_TYPE_PROCESS_GOOGLE_PLAY_RECEIPT;
constexpr int POPULAR_COINS = 50'000;

// Pack n costs 10n dollars and brings 120n coins, its bonus of 20 percent included. Pack 1 thus
// shows 100 coins without the bonus, 120 / 1.2, and 120 with it.
Value coinPacks(int count) {
    const Value packs = Value::list();
    for (int id = 1; id <= count; ++id) {
        packs.push(Value::record({{"id", id},
                                  {"extId", "coins_" + std::to_string(id)},
                                  {"price", id * 10},
                                  {"coins", id * 120},
                                  {"bonusPercent", 20}}));
    }
    return packs;
}

/// The other platform's store, which leaves it to the game to hand the receipt in.
class ReceiptStore : public IMobileStore {
public:
    bool enabled() const override { return true; }
    void setEnabled(bool) override {}
    bool inited() const override { return true; }
    bool init() override { return false; }
    void loadProductsDetail(const Names&, const Callback&, const ErrorCallback&) override {}
    void processInventoryItems() override {}
    // Returns at once and reports success three seconds later, so a test can close the popup in
    // between. The lambda copies the id and the callback, since both references may be gone by
    // then.
    void purchaseItem(const std::string& productId, const Callback& success, const ErrorCallback&) override {
        after(3s, detached([=] { success(Value::record({{"productId", productId}, {"receipt", "signed"}})); }));
    }
};

class CoinStore : public StoreTest {
protected:
    // Chooses no line first, so this buys whatever pack the popup has preselected. The wait is
    // long enough for the popup to leave the screen.
    void buyPopularPack() {
        open("buyCoinsButton");
        tap(top(), "buyBtn");
        advance(1200ms);
    }
};

TEST_F(CoinStore, OnTheDeviceAPackIsPaidOnceAfterThePopupHasGoneAndCanBeBoughtAgain) {
    play({.coins = 5000});
    // The loop value is also the number of purchases so far: 55,000 coins are expected after the
    // first round and 105,000 after the second. The second round fails if the first leaves
    // anything behind that blocks buying.
    for (const int purchases : {1, 2}) {
        buyPopularPack();
        EXPECT_TRUE(openPopups().empty());
        // The payment sheet lies on the overlay and not among the popups, so it still shows after
        // the popup has gone.
        EXPECT_TRUE(shows(stage().overlay(), "50,000 coins"));
        answerSheet("confirm");
        advance(3s);
        EXPECT_EQ(server.count(RECEIPT), purchases);
        EXPECT_EQ(account().coins, 5000 + purchases * POPULAR_COINS);
        // The game's own model has to agree with the account, not just the account with the sum.
        EXPECT_EQ(Model::shared().data()["coins"].toNumber(), account().coins);
    }
    EXPECT_EQ(server.count(ORDER), 0);
    EXPECT_EQ(server.count(REQUEST_TYPE_PROCESS_APP_STORE_RECEIPT), 0);
}

TEST_F(CoinStore, APurchaseLeavesTheFullScreen) {
    play({.layout = Layout::Web});
    stage().setDisplayState(DisplayState::FullScreen);
    buyPopularPack();
    EXPECT_EQ(stage().displayState(), DisplayState::Normal);
}

TEST_F(CoinStore, CancellingChangesNothing) {
    play({.coins = 5000});
    buyPopularPack();
    answerSheet("cancel");
    // The sheet has already been cancelled, so this late confirmation must not lead to a receipt.
    answerSheet("confirm");
    EXPECT_EQ(server.count(RECEIPT), 0);
    EXPECT_EQ(account().coins, 5000);
    EXPECT_TRUE(openPopups().empty());
}

TEST_F(CoinStore, InTheWebLayoutTheOrderGoesFirstAndOutlivesThePopup) {
    play({.layout = Layout::Web, .coins = 5000});
    open("buyCoinsButton");
    tap(top(), "free5");
    // The reply takes five seconds: after four the popup has gone but no sheet shows yet, and the
    // two seconds further down carry the test past it.
    server.delayNext(ORDER, 5s);
    // The point is taken once, before the first tap, so that the second tap lands on the same spot
    // whatever the popup does meanwhile.
    const Point payLogos = aimAt(*findNamed(top(), "pay_logos"));
    tap(payLogos);
    tap(payLogos);
    advance(4s);
    EXPECT_TRUE(openPopups().empty());
    EXPECT_FALSE(shows(stage().overlay(), "4,200 coins"));
    ASSERT_EQ(server.count(ORDER), 1);
    EXPECT_EQ(server.requests(ORDER)[0]["entityId"].toInt(), 1);

    advance(2s);
    answerSheet("confirm");
    // The chosen pack brings 4,200 coins on top of the 5,000.
    EXPECT_EQ(account().coins, 9200);
    EXPECT_EQ(analytics().all(Service::Web, "Buy coins").back()["label"], Value("pacgakge ID:1"));
}

TEST_F(CoinStore, AReceiptIsHandedInAfterThePopupHasGoneAlsoForTheBestOffer) {
    play(Player{});
    MobileStoreProxy::setStore(make<ReceiptStore>());
    buyPopularPack();
    // The purchase began 1.2 seconds ago, inside buyPopularPack, so the store's answer at three
    // seconds falls into this wait, when the popup is no longer there.
    advance(3s);
    run([] { openPopup(make<PromotionBuyCoinsBestPopup>()); });
    tap(top(), "buyBtn");
    // Closed by hand while the store is still working, so the second receipt too must get through
    // without its popup.
    closeTop();
    advance(3s);

    Names products;
    for (const Value& request : server.requests(REQUEST_TYPE_PROCESS_APP_STORE_RECEIPT))
        products.push_back(json(request["ticket"].toText())["productId"].toText());
    EXPECT_EQ(products, (Names{"coins_3", "coins_promotion"}));
    EXPECT_EQ(analytics().all(Service::Usage, "Buy coins").at(1), Value::record({{"success", true}}));
}

TEST_F(CoinStore, TheFourthPackIsChosenAtFirstOrElseTheFirst) {
    play({.layout = Layout::Web});
    // Each pair holds the number of packs and the id expected in the order. Zero stands for no
    // order, which is unambiguous because the ids begin at 1.
    for (const auto& [count, chosen] : {std::pair{0, 0}, {3, 1}, {4, 4}}) {
        server.reply(REQUEST_TYPE_GET_BUY_COINS_DATA, coinPacks(count));
        // Without this, orders[0] would still be the order of an earlier round.
        server.clearLog();
        // A failed order keeps a payment from following, yet the popup has to close all the same.
        server.failNext(ORDER, 504);
        open("buyCoinsButton");
        // The lines count from zero, so line3 exists only from the fourth pack on.
        EXPECT_EQ(findNamed(top(), "line3") != nullptr, count > 3);
        tap(top(), "buyBtn");
        advance(2s);
        EXPECT_TRUE(openPopups().empty());
        const auto orders = server.requests(ORDER);
        EXPECT_EQ(orders.empty() ? 0 : orders[0]["entityId"].toInt(), chosen);
    }
}

TEST_F(CoinStore, ALineShowsThePriceAndTheCoinsWithAndWithoutTheBonus) {
    play(Player{});
    server.reply(REQUEST_TYPE_GET_BUY_COINS_DATA, coinPacks(2));
    open("buyCoinsButton");
    EXPECT_EQ(shownTexts(*findNamed(top(), "line0")), (Names{"$10 USD", "100", "120"}));
    EXPECT_TRUE(shows(top(), "20%"));
    EXPECT_FALSE(findNamed(top(), "pay_logos"));
    closeTop();

    // Both values are set while the popup is closed, and the popup is opened again to show them.
    Config::Instance().addValue("DEVICE_TYPE", 2);
    Config::Instance().addValue("localCurrencyPrices",
                                json(R"([{"productId": "coins_1", "localeId": "de@currency=EUR", "price": 1234.5}])"));
    open("buyCoinsButton");
    // The amount gets a thousands separator and two decimals, and the currency comes from the
    // localeId. The second pack has no local price and falls back to its dollars, 2 * 10.
    EXPECT_TRUE(shows(*findNamed(top(), "line0"), "1,234.50EUR"));
    EXPECT_TRUE(shows(*findNamed(top(), "line1"), "$20 USD"));
}

TEST_F(CoinStore, OnlyOneOpensAndAFailedListLeavesItEmptyButClosable) {
    play(Player{});
    server.failNext(REQUEST_TYPE_GET_BUY_COINS_DATA, 504);
    open("buyCoinsButton");
    // Asks for the popup a second time while the first is open, which must not stack another.
    run([] { make<LocalActionShowBuyCoinsPopup>(); });
    EXPECT_EQ(openPopups(), Names{"BuyCoinsPopupSection"});
    EXPECT_FALSE(findNamed(top(), "buyBtn"));
    closeTop();
    EXPECT_TRUE(openPopups().empty());
}

using PowerPlayStore = StoreTest;

TEST_F(PowerPlayStore, ADoubleTapOrdersOnce) {
    play({.layout = Layout::Web, .coins = 5000});
    const int powerPlayBefore = account().powerPlay;
    open("buyLeverageButton");
    // The second tap falls into this second of waiting. At 1050 ms the reply is in and the popup
    // is leaving, which is when the third tap comes.
    server.delayNext(ORDER, 1s);
    const Point button = aimAt(*findNamed(top(), "buyBtn"));
    tap(button);
    tap(button);
    advance(1050ms);
    tap(top(), "buyBtn"); // It is flying out by now.
    advance(2s);

    EXPECT_EQ(server.count(ORDER), 1);
    // The preselected pack costs 400 coins and adds 5,000 power play; a second order would show in
    // both sums.
    EXPECT_EQ(account().coins, 4600);
    EXPECT_EQ(account().powerPlay, powerPlayBefore + 5000);
    EXPECT_TRUE(openPopups().empty());
}

TEST_F(PowerPlayStore, ARefusalShowsTheServersTextAndAllowsAnotherTry) {
    play({.coins = 300});
    open("buyLeverageButton");
    tap(top(), "buyBtn");
    EXPECT_TRUE(shows(top(), "You do not have enough coins."));
    // A default transform means no tint, so the popup must not stay dimmed after the refusal.
    EXPECT_EQ(top().colorTransform(), ColorTransform{});

    // This line's pack costs 100, which the 300 coins can pay.
    tap(top(), "line4");
    tap(top(), "buyBtn");
    advance(1s);
    EXPECT_EQ(account().coins, 200);
    EXPECT_TRUE(openPopups().empty());
}

TEST_F(PowerPlayStore, UncoveredItListsThePacksAnewAndCanStillBeClosedAfterARefusal) {
    play(Player{});
    open("buyLeverageButton");
    run([] { make<LocalActionShowBuyLeveragePopup>(); });
    // Unlike the coin popup, this one does stack. The test stops here otherwise, since closing the
    // top one has to uncover the other.
    ASSERT_EQ(openPopups().size(), 2u);
    // Changed while the lower popup is covered, so the new lines can only come from a request that
    // it makes once uncovered.
    server.reply(REQUEST_TYPE_GET_LEVERAGE_BUY_DETAILS,
                 json(R"([{"id": 8, "coins": 1200000, "leverage": 900}, {"id": 9, "coins": 900, "leverage": 250}])"));
    closeTop();
    // The leverage arrives in hundredths: 900 shows as 9 and 250 as 2.5.
    EXPECT_EQ(shownTexts(*findNamed(top(), "line0")), (Names{"1,200,000", "9"}));
    EXPECT_EQ(shownTexts(*findNamed(top(), "line1")), (Names{"900", "2.5"}));
    EXPECT_FALSE(findNamed(top(), "line2"));

    tap(top(), "buyBtn");
    EXPECT_EQ(server.requests(ORDER).at(0)["entityId"].toInt(), 9);
    closeTop();
    EXPECT_TRUE(openPopups().empty());
}

TEST_F(PowerPlayStore, WithoutPacksTheButtonDoesNothing) {
    play(Player{});
    server.reply(REQUEST_TYPE_GET_LEVERAGE_BUY_DETAILS, Value::list());
    open("buyLeverageButton");
    // The button is there even without packs, as tapping by name fails when nothing of that name
    // shows. It just has nothing to order.
    tap(top(), "buyBtn");
    EXPECT_EQ(server.count(ORDER), 0);
    closeTop();
    EXPECT_TRUE(openPopups().empty());
}

} // namespace
} // namespace vq
