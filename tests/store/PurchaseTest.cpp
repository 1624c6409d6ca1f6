/*
 * Follows a coin purchase from the buy button through the device's store to the game server's
 * credit. A paid pack stays owned on the device until the server has accepted its receipt, and the
 * tests break that path at different points: the receipt lost, its reply lost, the receipt
 * refused, or the purchase itself refused. buyPopularPack() stops at the unanswered sheet, so a
 * test can arrange the failure before answerSheet() sets the receipt going. The coins, the number
 * of receipts and isOwned() together show whether a pack was credited exactly once and then
 * consumed.
 */
#include "core/bridges/AndroidBilling.h"
#include "core/bridges/Proxies.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/storage/LocalStore.h"
#include "support/StoreTest.h"

namespace vq {
namespace {

using Names = std::vector<std::string>;

constexpr int ORDER = REQUEST_TYPE_PLACE_ORDER;
constexpr int RECEIPT = REQUEST_TYPE_PROCESS_GOOGLE_PLAY_RECEIPT;
// The amount is written out again in CREDITED, so the two must change together.
constexpr int POPULAR_COINS = 50'000;
constexpr const char* POPULAR_PACK = "coins_3";
// Shown once the player has paid but the server has not yet confirmed the receipt.
constexpr const char* WAITING = "Payment received! Your coins are on their way.";
constexpr const char* CREDITED = "50,000 coins are in your account. Enjoy!";

class Purchase : public StoreTest {
protected:
    // Leaves the store's sheet open and unanswered. The wait covers the pack list's request and
    // the opening of the sheet.
    void buyPopularPack() {
        open("buyCoinsButton");
        tap(top(), "buyBtn");
        advance(1200ms);
    }

    /// Whether the device's store still holds a purchase of the pack, unconsumed.
    static bool isOwned(const std::string& productId) { return LocalStore(STORE).get("owned").has(productId); }

    /// Where the device's store keeps what the player owns.
    static constexpr const char* STORE = "standin_store";
};

TEST_F(Purchase, AReceiptThatNeverReachedTheServerIsHandedInAgainAfterAWhile) {
    play({.coins = 5000});
    buyPopularPack();
    // The receipt is sent when the sheet is confirmed, so the drop has to be set up before that. A
    // dropped receipt still counts in the server's log, which is why the retry below makes two.
    server.dropNext(RECEIPT);
    answerSheet("confirm");
    EXPECT_TRUE(shows(stage(), WAITING));
    EXPECT_EQ(account().coins, 5000);
    EXPECT_TRUE(isOwned(POPULAR_PACK));

    // No login or tap is needed here: the wait alone brings the second receipt, and with it the
    // credit and the release of the pack.
    advance(AndroidBilling::FIRST_RETRY);
    EXPECT_EQ(server.count(RECEIPT), 2);
    EXPECT_EQ(account().coins, 5000 + POPULAR_COINS);
    EXPECT_FALSE(isOwned(POPULAR_PACK));
    EXPECT_TRUE(shows(stage(), CREDITED));
    // Long enough for the message to give way to the balance, 5000 + 50,000 = 55,000, and for a
    // needless third receipt to show up.
    advance(10s);
    EXPECT_TRUE(shows(stage(), "$55,000"));
    EXPECT_FALSE(shows(stage(), CREDITED));
    EXPECT_EQ(server.count(RECEIPT), 2);
}

// Runs four cases: the receipt or only its reply is lost, and the player returns from the
// background or in a new process.
TEST_F(Purchase, ALostReceiptIsCreditedOnceAfterTheNextLoginAndOnlyThenConsumed) {
    enum class Return { FromTheBackground, InANewProcess };
    for (const bool isReplyLost : {false, true}) {
        for (const Return comeBack : {Return::FromTheBackground, Return::InANewProcess}) {
            SCOPED_TRACE(testing::Message() << isReplyLost << static_cast<int>(comeBack));
            play({.coins = 5000});
            server.clearLog();
            buyPopularPack();
            // With the reply lost, the server has credited the pack and only the client does not
            // know it. With the receipt dropped, nothing was credited. The client sees the same in
            // both cases and must hand the receipt in again.
            if (isReplyLost)
                server.loseNextReply(RECEIPT);
            else
                server.dropNext(RECEIPT);
            answerSheet("confirm");
            goToBackground();
            // Twice the longest retry passes in the background and the count stays at 1: no retry
            // runs there, so the pack waits for the next login.
            advance(AndroidBilling::LONGEST_RETRY * 2);
            EXPECT_EQ(server.count(RECEIPT), 1);
            EXPECT_TRUE(isOwned(POPULAR_PACK));
            EXPECT_EQ(account().coins, isReplyLost ? 5000 + POPULAR_COINS : 5000);

            if (comeBack == Return::InANewProcess) {
                // What the store holds is copied before the restart and put back before play(),
                // because the login is what hands in receipts of packs still owned.
                const Value owned = LocalStore(STORE).get("owned"); // The device keeps it.
                restartClient();
                LocalStore(STORE).set("owned", owned);
                play();
            } else {
                returnToForeground();
                awaitLobby();
            }
            // The message belongs to the login that brings the coins. After a lost reply they were
            // already in the account, so nothing is announced.
            EXPECT_EQ(shows(stage(), CREDITED), !isReplyLost);
            advance(3s);
            EXPECT_EQ(server.count(RECEIPT), 2);
            // The same transaction id in both receipts marks the second as a repeat. The balance
            // below is 55,000 in all four cases, so the repeat adds nothing.
            EXPECT_EQ(server.requests(RECEIPT)[0]["transactionId"], server.requests(RECEIPT)[1]["transactionId"]);
            EXPECT_EQ(account().coins, 5000 + POPULAR_COINS);
            EXPECT_FALSE(isOwned(POPULAR_PACK));
            restartClient();
        }
    }
}

TEST_F(Purchase, APackWhoseReceiptIsRefusedStaysOwnedUntilALaterLoginHasItCredited) {
    constexpr const char* NOT_YOURS = "The receipt is not for this purchase.";
    play({.coins = 5000});
    buyPopularPack();
    // Unlike a drop, this is an answer from the server, and a refusal does not consume the pack
    // either. It holds for one receipt only, so it is set again before the second purchase.
    server.failNext(RECEIPT, RESPONSE_ERROR_PROCCESSING_FAILD, NOT_YOURS);
    answerSheet("confirm");
    EXPECT_TRUE(isOwned(POPULAR_PACK));

    // Buying it again hands the receipt in again, and the second refusal leaves it owned too.
    server.failNext(RECEIPT, RESPONSE_ERROR_PROCCESSING_FAILD, NOT_YOURS);
    buyPopularPack();
    EXPECT_TRUE(shows(stage().overlay(), "You already own this item."));
    answerSheet("confirm");
    goToBackground();
    // The two receipts counted next are one from the purchase and one from the attempt to buy
    // again; the wait in the background adds none.
    advance(AndroidBilling::LONGEST_RETRY * 2);
    EXPECT_EQ(server.count(RECEIPT), 2);
    EXPECT_TRUE(isOwned(POPULAR_PACK));
    EXPECT_EQ(account().coins, 5000);

    // No failure is arranged this time, so the third receipt, sent at the login, is accepted.
    returnToForeground();
    awaitLobby();
    EXPECT_TRUE(shows(stage(), CREDITED));
    advance(3s);
    EXPECT_EQ(server.count(RECEIPT), 3);
    EXPECT_EQ(account().coins, 5000 + POPULAR_COINS);
    EXPECT_FALSE(isOwned(POPULAR_PACK));
}

// Buy closes the coin store at once. A refusal of the device's store is told on the store's own sheet, and the game
// shows nothing of its own, neither of the store's refusal nor of the game server's.
TEST_F(Purchase, ARefusalIsToldByTheStoresOwnSheetAndTheCoinStoreIsGoneAtOnce) {
    enum class Refusal { Cancel, AlreadyOwned, NotForSale, StoreNotStarted, OrderRefused };
    const std::pair<Refusal, const char*> cases[] = {
        {Refusal::Cancel, "The purchase was cancelled."},
        {Refusal::AlreadyOwned, "You already own this item."},
        {Refusal::NotForSale, "This item is not for sale."},
        {Refusal::StoreNotStarted, "The store can't take payments right now. Please try again later."},
        {Refusal::OrderRefused, "The shop is closed for stocktaking."},
    };
    for (const auto& [refusal, reason] : cases) {
        SCOPED_TRACE(reason);
        // Only the web layout sends an order to the game server, so only there can the server
        // refuse it.
        play({.layout = refusal == Refusal::OrderRefused ? Layout::Web : Layout::Device, .coins = 5000});
        if (refusal == Refusal::StoreNotStarted)
            MobileStoreProxy::setStore(make<AndroidBilling>());
        if (refusal == Refusal::OrderRefused)
            server.failNext(ORDER, RESPONSE_ERROR_PROCCESSING_FAILD, reason);
        // An id unknown to the game is no obstacle in itself, as the last test shows. This one has
        // a space in it, and the store refuses it.
        if (refusal == Refusal::NotForSale)
            server.reply(REQUEST_TYPE_GET_BUY_COINS_DATA,
                         json(R"([{"id": 3, "extId": "coins 3", "price": 9.99, "coins": 50000, "bonusPercent": 0}])"));
        // A first purchase with a lost receipt leaves the pack owned, so the second one below is
        // refused.
        if (refusal == Refusal::AlreadyOwned) {
            server.dropNext(RECEIPT);
            buyPopularPack();
            answerSheet("confirm");
        }
        open("buyCoinsButton");
        tap(top(), "buyBtn");
        advance(1200ms);
        EXPECT_TRUE(openPopups().empty()) << "before the store answers";
        if (refusal == Refusal::Cancel)
            answerSheet("cancel");
        // These three refusals come from a running store, which shows its own sheet. In the other
        // two no sheet opens, and the player is told nothing.
        const bool isStoresOwn = refusal != Refusal::StoreNotStarted && refusal != Refusal::OrderRefused;
        EXPECT_EQ(shows(stage().overlay(), reason), isStoresOwn);
        if (isStoresOwn)
            answerSheet("confirm");
        advance(3s);
        EXPECT_FALSE(shows(stage(), reason));
        EXPECT_TRUE(openPopups().empty());
        // The owned pack was handed in when the store refused it.
        EXPECT_EQ(account().coins, 5000 + (refusal == Refusal::AlreadyOwned ? POPULAR_COINS : 0));
        restartClient();
    }
}

// Unlike the coin store, this popup stays open when its order fails, tells why, and lets the
// player try again.
TEST_F(Purchase, ThePowerPlayStoreShowsWhyAnOrderFailed) {
    play({.coins = 5000});
    open("buyLeverageButton");
    server.dropNext(ORDER);
    tap(top(), "buyBtn");
    advance(1s);
    EXPECT_NE(shownTexts(*findNamed(top(), "messageTF")), Names{});
    // An unchanged colour shows that the popup is no longer tinted, as it could be while an order
    // is running.
    EXPECT_EQ(top().colorTransform(), ColorTransform{});
    tap(top(), "buyBtn");
    advance(2s);
    EXPECT_TRUE(openPopups().empty());
    // The power play costs 400 coins and is paid once, 5000 - 400, although buy was tapped twice.
    EXPECT_EQ(account().coins, 4600);
}

TEST_F(Purchase, APackThatOnlyAnotherServerNamesCanBeBought) {
    play({.coins = 5000});
    server.reply(REQUEST_TYPE_GET_BUY_COINS_DATA,
                 json(R"([{"id": 31, "extId": "com.elsewhere.coins.large", "price": 2.99, "coins": 9000,
                           "bonusPercent": 0}])"));
    buyPopularPack();
    // The sheet names the pack by its bare product id, and the receipt must carry that same id.
    EXPECT_TRUE(shows(stage().overlay(), "com.elsewhere.coins.large"));
    answerSheet("confirm");
    EXPECT_TRUE(openPopups().empty());
    // An assertion that stops the test, since the next line reads the first receipt and there
    // would be none to read.
    ASSERT_EQ(server.count(RECEIPT), 1);
    EXPECT_EQ(server.requests(RECEIPT)[0]["productId"], "com.elsewhere.coins.large");
}

} // namespace
} // namespace vq
