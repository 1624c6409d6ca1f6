/*
 * Plays the promotion popups that open one after another once the player is in the lobby, on the
 * device and on the web. playWithOffers() starts a session with a list of offers, and
 * walkTheChain() then closes what opens and returns the names in order. The purchase tests tap
 * through an offer, make the server or the device's store fail at a chosen step, and look at three
 * things: the popups left open, the requests counted, and the coins. Failures and delays must be
 * arranged before the tap or sheet answer that sends the request, since they apply to the next one
 * of that type.
 */
#include "core/Shell.h"
#include "core/bridges/AndroidBilling.h"
#include "core/bridges/Proxies.h"
#include "runtime/display/SimpleButton.h"
#include "store/shop/PromotionBuyCoinsBestPopup.h"
#include "support/StoreTest.h"

namespace vq {
namespace {

using Names = std::vector<std::string>;

constexpr int PACKS = REQUEST_TYPE_GET_BUY_COINS_DATA;
constexpr int ORDER = REQUEST_TYPE_PLACE_ORDER;
constexpr int RECEIPT = REQUEST_TYPE_PROCESS_GOOGLE_PLAY_RECEIPT;
// What the best offer's pack credits. Every session here begins with 5000 coins, so one purchase
// ends at 47,000 and a doubled credit would show as 89,000.
constexpr int OFFERED_COINS = 42'000;
// Two refusals below share this text with opposite outcomes: the offer shows it when the pack list
// is missing, and must not show it when the device's store was never started.
constexpr const char* STORE_UNAVAILABLE = "The store can't take payments right now. Please try again later.";

class PromotionPopups : public StoreTest {
protected:
    // The offers must be in place before play(), as the chain is built from what the login finds.
    // The three seconds give the first popup time to open, so callers can use top() straight away.
    void playWithOffers(Names offers, Layout layout = Layout::Device) {
        prepare({.layout = layout, .coins = 5000, .settings = {abTest("AB_TEST_LAST_SESSION_POPUP", true)}});
        controls().offerPromotions(std::move(offers));
        play();
        advance(3s);
    }

    /// Closes popup after popup; each must have been the only one open.
    Names walkTheChain() {
        Names seen;
        // The limit of ten ends the loop when a popup keeps coming back; the names gathered so far
        // then fail the caller's comparison instead of hanging the test.
        while (!openPopups().empty() && seen.size() < 10) {
            EXPECT_EQ(openPopups().size(), 1u);
            seen.push_back(openPopups().back());
            closeTop();
        }
        return seen;
    }
};

TEST_F(PromotionPopups, ComeOneAtATimeAndOnceMoreAfterANewLogin) {
    // The unknown offer adds nothing to the chain, and the two known ones keep the order in which
    // they were offered. The daily bonus and the last session follow them.
    const Names chain{"PromotionBuyCoinsPopup", "PromotionBuyCoinsBestPopup", "DailyBonusPopup",
                      "LastSessionComparePopupSection"};
    for (const Layout layout : {Layout::Device, Layout::Web}) {
        restartClient();
        prepare({.layout = layout});
        // Positions are given only when there are none, so the second layout does not pile two
        // more onto any that outlast the restart.
        if (positions().empty())
            givePositions(2);
        controls().offerDailyBonus(1);
        controls().offerLastSession(250);
        playWithOffers({"buy_coins", "something_unknown", "buy_coins_promo"}, layout);
        EXPECT_EQ(walkTheChain(), chain);

        // The round that leaves midway comes first: it ends with the first popup still open, and
        // the next round has to show that the chain then starts again from its beginning, neither
        // resuming nor doubling that popup.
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
    // The tap lands on the offer itself, not on a close button. The walk then finds the coin store
    // in the offer's place, and the second promotion only after the store is closed.
    tap(top());
    advance(1s);
    EXPECT_EQ(walkTheChain(), (Names{"BuyCoinsPopupSection", "PromotionBuyCoinsBestPopup"}));
}

TEST_F(PromotionPopups, TheBestOfferBuysThePromotionPackOnceAndWaitsForTheStore) {
    playWithOffers({"buy_coins_promo", "buy_coins"});
    // With the pack list held back for 500 ms, the second tap arrives while the first one's
    // request is still open. The log is cleared so that only requests made from here on are
    // counted.
    server.delayNext(REQUEST_TYPE_GET_BUY_COINS_DATA, 500ms);
    server.clearLog();
    const Point button = aimAt(*findNamed(top(), "buyBtn"));
    tap(button);
    tap(button);
    advance(1500ms);
    EXPECT_EQ(server.count(REQUEST_TYPE_GET_BUY_COINS_DATA), 1);
    // The offer stays open under the store's sheet and gives way to the next popup only when the
    // purchase is confirmed.
    EXPECT_EQ(openPopups(), Names{"PromotionBuyCoinsBestPopup"});

    answerSheet("confirm");
    EXPECT_EQ(account().coins, 47'000);
    EXPECT_EQ(analytics().all(Service::Web, "Buy coins").back()["label"], Value("reply"));
    EXPECT_EQ(openPopups(), Names{"PromotionBuyCoinsPopup"});
}

TEST_F(PromotionPopups, TheBestOfferClosesWhenThereIsNoPromotionPack) {
    playWithOffers({"buy_coins_promo"});
    // The list arrives intact but holds only an ordinary pack. The offer then closes by itself,
    // and the missing "confirm" button shows that no sheet was opened for the wrong pack.
    server.reply(REQUEST_TYPE_GET_BUY_COINS_DATA, json(R"([{"id": 1, "extId": "coins_1", "order": 0, "title": "x"}])"));
    tap(top(), "buyBtn");
    advance(1s);
    EXPECT_TRUE(openPopups().empty());
    EXPECT_FALSE(findNamed(stage().overlay(), "confirm"));
}

TEST_F(PromotionPopups, TheBestOfferBuysNothingOnceItIsClosing) {
    // This has to be the web layout: a purchase on the device sends no order to the game server,
    // so there the count would be 0 whatever the offer did.
    playWithOffers({"buy_coins_promo"}, Layout::Web);
    server.delayNext(REQUEST_TYPE_GET_BUY_COINS_DATA, 500ms);
    tap(top(), "buyBtn");
    closeTop();
    EXPECT_EQ(server.count(REQUEST_TYPE_PLACE_ORDER), 0);
}

// A refused purchase closes the offer, which shows nothing: the device's store has said why on its own sheet. A pack
// list that does not come is the offer's to tell, and it can be tried again.
TEST_F(PromotionPopups, TheBestOfferClosesOnARefusedPurchaseAndRetriesAMissingPackList) {
    enum class Refusal { Cancel, AlreadyOwned, StoreNotStarted, OrderRefused, NoPackList };
    const std::pair<Refusal, const char*> cases[] = {
        {Refusal::Cancel, "The purchase was cancelled."},
        {Refusal::AlreadyOwned, "You already own this item."},
        {Refusal::StoreNotStarted, STORE_UNAVAILABLE},
        {Refusal::OrderRefused, "The shop is closed for stocktaking."},
        {Refusal::NoPackList, STORE_UNAVAILABLE},
    };
    for (const auto& [refusal, reason] : cases) {
        SCOPED_TRACE(reason);
        restartClient();
        playWithOffers({"buy_coins_promo", "buy_coins"},
                       refusal == Refusal::OrderRefused ? Layout::Web : Layout::Device);
        // The store is replaced after the login, so the new one has not been through the start
        // that a session gives it.
        if (refusal == Refusal::StoreNotStarted)
            MobileStoreProxy::setStore(make<AndroidBilling>());
        if (refusal == Refusal::OrderRefused)
            server.failNext(ORDER, RESPONSE_ERROR_PROCCESSING_FAILD, reason);
        if (refusal == Refusal::NoPackList) // It breaks off on its way.
            server.dropNext(PACKS);
        // A second offer is opened on top of the first and paid for. Its receipt is dropped, so
        // the pack stays owned, and the tap that follows goes to the first offer and meets the
        // refusal.
        if (refusal == Refusal::AlreadyOwned) { // A pack paid for in another offer, whose receipt was lost.
            run([] { openPopup(make<PromotionBuyCoinsBestPopup>()); });
            server.dropNext(RECEIPT);
            tap(top(), "buyBtn");
            advance(1200ms);
            answerSheet("confirm");
        }
        tap(top(), "buyBtn");
        advance(1200ms);
        if (refusal == Refusal::Cancel)
            answerSheet("cancel");
        // The reason stands on the store's sheet, and "confirm" only dismisses it. A cancelled
        // purchase therefore takes two answers: "cancel" for the payment, then "confirm" for the
        // notice.
        if (refusal == Refusal::Cancel || refusal == Refusal::AlreadyOwned) {
            EXPECT_TRUE(shows(stage().overlay(), reason));
            answerSheet("confirm");
        }
        // Here the offer stays open with the message on it. The second tap gets its list, clears
        // the message and leads to a sheet that can be confirmed.
        if (refusal == Refusal::NoPackList) {
            EXPECT_EQ(openPopups(), Names{"PromotionBuyCoinsBestPopup"});
            EXPECT_TRUE(shows(top(), reason));
            tap(top(), "buyBtn");
            advance(1200ms);
            EXPECT_FALSE(shows(top(), reason));
            answerSheet("confirm");
        }
        EXPECT_FALSE(shows(stage(), reason));
        // Either way the message is marked shown, and the chain goes on.
        EXPECT_EQ(openPopups(), Names{"PromotionBuyCoinsPopup"});
        advance(3s);
        // The owned pack was handed in when the store refused it.
        const bool isBought = refusal == Refusal::NoPackList || refusal == Refusal::AlreadyOwned;
        EXPECT_EQ(account().coins, 5000 + (isBought ? OFFERED_COINS : 0));
    }
}

// Taps again on the button and on the popup itself while a purchase is running; neither may start
// a second one.
TEST_F(PromotionPopups, TheBestOfferTakesNoSecondTapWhileItsOrderIsUnderWay) {
    for (const Layout layout : {Layout::Device, Layout::Web}) {
        restartClient();
        playWithOffers({"buy_coins_promo"}, layout);
        server.clearLog();
        // The order is held for 3 s so that the repeated taps, from 1.2 s on, fall before its
        // reply. The 3 s that pass after them bring the reply in before the sheet is answered.
        if (layout == Layout::Web) // The web's order goes to the game server first.
            server.delayNext(ORDER, 3s);
        const Point button = aimAt(*findNamed(top(), "buyBtn"));
        tap(button);
        advance(1200ms);
        for (const Point again : {button, aimAt(top())}) {
            tap(again);
            pauseBetweenTaps();
        }
        advance(3s);
        EXPECT_EQ(server.count(PACKS), 1);
        EXPECT_EQ(server.count(ORDER), layout == Layout::Web ? 1 : 0);
        answerSheet("confirm");
        EXPECT_TRUE(openPopups().empty());
        // Leaves time for a second sheet or receipt to turn up, had one of the extra taps been
        // queued.
        advance(3s);
        EXPECT_FALSE(findNamed(stage().overlay(), "confirm"));
        EXPECT_EQ(server.count(RECEIPT), 1);
        EXPECT_EQ(account().coins, 5000 + OFFERED_COINS);
    }
}

TEST_F(PromotionPopups, TheStoreThatTheOfferOpensClosesAtBuyAndTheChainGoesOn) {
    playWithOffers({"buy_coins", "buy_coins_promo"});
    tap(top());
    advance(1s);
    EXPECT_EQ(openPopups(), Names{"BuyCoinsPopupSection"});
    // Buy closes the store before the sheet is answered, so the next promotion already stands
    // behind the sheet. Cancelling must leave that promotion open.
    tap(top(), "buyBtn");
    advance(1200ms);
    EXPECT_EQ(openPopups(), Names{"PromotionBuyCoinsBestPopup"});
    answerSheet("cancel");
    EXPECT_TRUE(shows(stage().overlay(), "The purchase was cancelled."));
    answerSheet("confirm");
    EXPECT_EQ(openPopups(), Names{"PromotionBuyCoinsBestPopup"});
    EXPECT_FALSE(shows(stage(), "The purchase was cancelled."));
}

// On the device a closed popup gives way to the next one at once, under the finger that is still tapping.
TEST_F(PromotionPopups, ADoubleTapOnAClosingPopupLeavesTheNextOneAlone) {
    struct Case {
        Names offers;
        Milliseconds gap;
        const char* next;
    };
    // The gaps put the second tap at different moments of the change from one popup to the next,
    // with either kind of offer on top.
    for (const Case& each : {Case{{"buy_coins", "buy_coins_promo"}, 20ms, "PromotionBuyCoinsBestPopup"},
                             Case{{"buy_coins_promo", "buy_coins"}, 80ms, "PromotionBuyCoinsPopup"},
                             Case{{"buy_coins_promo", "buy_coins"}, 200ms, "PromotionBuyCoinsPopup"}}) {
        restartClient();
        playWithOffers(each.offers);
        const int storeRequests = server.count(REQUEST_TYPE_GET_BUY_COINS_DATA);
        Point close;
        // The point is taken before the first tap, because the popup may be gone by the second. If
        // several direct children are buttons, the last one found is used.
        for (const Ref<DisplayObject>& child : dynamic_cast<Sprite&>(top()).children()) {
            if (child.as<SimpleButton>())
                close = aimAt(*child);
        }
        tap(close);
        advance(each.gap);
        tap(close);
        advance(2s);
        EXPECT_EQ(openPopups(), Names{each.next}) << each.gap.count() << " ms";
        // An unchanged count shows that the second tap did not press buy on the popup that took
        // the closed one's place.
        EXPECT_EQ(server.count(REQUEST_TYPE_GET_BUY_COINS_DATA), storeRequests);
    }
}

} // namespace
} // namespace vq
