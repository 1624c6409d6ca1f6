#include "core/Shell.h"
#include "runtime/display/SimpleButton.h"
#include "support/StoreTest.h"

namespace vq {
namespace {

using Names = std::vector<std::string>;

class PromotionPopups : public StoreTest {
protected:
    void playWithOffers(Names offers, Layout layout = Layout::Device) {
        prepare({.layout = layout, .coins = 5000, .settings = {abTest("AB_TEST_LAST_SESSION_POPUP", true)}});
        controls().offerPromotions(std::move(offers));
        play();
        advance(3s);
    }

    /// Closes popup after popup; each must have been the only one open.
    Names walkTheChain() {
        Names seen;
        while (!openPopups().empty() && seen.size() < 10) {
            EXPECT_EQ(openPopups().size(), 1u);
            seen.push_back(openPopups().back());
            closeTop();
        }
        return seen;
    }
};

TEST_F(PromotionPopups, ComeOneAtATimeAndOnceMoreAfterANewLogin) {
    const Names chain{"PromotionBuyCoinsPopup", "PromotionBuyCoinsBestPopup", "DailyBonusPopup",
                      "LastSessionComparePopupSection"};
    for (const Layout layout : {Layout::Device, Layout::Web}) {
        restartClient();
        prepare({.layout = layout});
        if (positions().empty())
            givePositions(2);
        controls().offerDailyBonus(1);
        controls().offerLastSession(250);
        playWithOffers({"buy_coins", "something_unknown", "buy_coins_promo"}, layout);
        EXPECT_EQ(walkTheChain(), chain);

        for (const bool leavesMidway : {true, false}) {
            run([] { Shell::setNeedDeactivate(true); });
            goToBackground();
            returnToForeground();
            awaitLobby();
            advance(3s);
            if (leavesMidway)
                EXPECT_EQ(openPopups(), Names{chain[0]});
            else
                EXPECT_EQ(walkTheChain(), chain);
        }
    }
}

TEST_F(PromotionPopups, TheOfferHandsItsMessageToTheStore) {
    playWithOffers({"buy_coins", "buy_coins_promo"});
    tap(top());
    advance(1s);
    EXPECT_EQ(walkTheChain(), (Names{"BuyCoinsPopupSection", "PromotionBuyCoinsBestPopup"}));
}

TEST_F(PromotionPopups, TheBestOfferBuysThePromotionPackOnceAndWaitsForTheStore) {
    playWithOffers({"buy_coins_promo", "buy_coins"});
    server.delayNext(REQUEST_TYPE_GET_BUY_COINS_DATA, 500ms);
    server.clearLog();
    const Point button = aimAt(*findNamed(top(), "buyBtn"));
    tap(button);
    tap(button);
    advance(1500ms);
    EXPECT_EQ(server.count(REQUEST_TYPE_GET_BUY_COINS_DATA), 1);
    EXPECT_EQ(openPopups(), Names{"PromotionBuyCoinsBestPopup"});

    answerSheet("confirm");
    EXPECT_EQ(account().coins, 47'000);
    EXPECT_EQ(analytics().all(Service::Web, "Buy coins").back()["label"], Value("reply"));
    EXPECT_EQ(openPopups(), Names{"PromotionBuyCoinsPopup"});
}

TEST_F(PromotionPopups, TheBestOfferClosesWhenThereIsNoPromotionPack) {
    playWithOffers({"buy_coins_promo"});
    server.reply(REQUEST_TYPE_GET_BUY_COINS_DATA, json(R"([{"id": 1, "extId": "coins_1", "order": 0, "title": "x"}])"));
    tap(top(), "buyBtn");
    advance(1s);
    EXPECT_TRUE(openPopups().empty());
    EXPECT_FALSE(findNamed(stage().overlay(), "confirm"));
}

TEST_F(PromotionPopups, TheBestOfferBuysNothingOnceItIsClosing) {
    playWithOffers({"buy_coins_promo"}, Layout::Web);
    server.delayNext(REQUEST_TYPE_GET_BUY_COINS_DATA, 500ms);
    tap(top(), "buyBtn");
    closeTop();
    EXPECT_EQ(server.count(REQUEST_TYPE_PLACE_ORDER), 0);
}

// On the device a closed popup gives way to the next one at once, under the finger that is still tapping.
TEST_F(PromotionPopups, ADoubleTapOnAClosingPopupLeavesTheNextOneAlone) {
    struct Case {
        Names offers;
        Milliseconds gap;
        const char* next;
    };
    for (const Case& each : {Case{{"buy_coins", "buy_coins_promo"}, 20ms, "PromotionBuyCoinsBestPopup"},
                             Case{{"buy_coins_promo", "buy_coins"}, 80ms, "PromotionBuyCoinsPopup"},
                             Case{{"buy_coins_promo", "buy_coins"}, 200ms, "PromotionBuyCoinsPopup"}}) {
        restartClient();
        playWithOffers(each.offers);
        const int storeRequests = server.count(REQUEST_TYPE_GET_BUY_COINS_DATA);
        Point close;
        for (const Ref<DisplayObject>& child : dynamic_cast<Sprite&>(top()).children()) {
            if (child.as<SimpleButton>())
                close = aimAt(*child);
        }
        tap(close);
        advance(each.gap);
        tap(close);
        advance(2s);
        EXPECT_EQ(openPopups(), Names{each.next}) << each.gap.count() << " ms";
        EXPECT_EQ(server.count(REQUEST_TYPE_GET_BUY_COINS_DATA), storeRequests);
    }
}

} // namespace
} // namespace vq
