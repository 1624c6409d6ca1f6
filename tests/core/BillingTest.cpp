/*
 * Plays the store's notices to the Android billing bridge and checks the path of a purchase:
 * receipt to the server as request 420, fresh inventory once it is confirmed, then consumption. An
 * item is consumed when the inventory lists it under an order the server has confirmed. The
 * scripted store records what the bridge asks of it, and takeCalls() empties that record, so each
 * expectation covers the calls since the last one.
 */
#include "core/bridges/AndroidBilling.h"
#include "core/bridges/Proxies.h"
#include "core/bridges/ReceiptRequests.h"
#include "core/config/Config.h"
#include "support/ScriptedTest.h"

namespace vq {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Billing : public ScriptedTest {
protected:
    // Receipts are accepted unless a test scripts otherwise. The token matters too: without a
    // login the bridge hands in no receipts.
    Billing() {
        server.replyJson(420, R"({"coins":5})");
        SrvBaseAction::setAuthToken("session");
    }

    // Settles first, so calls that follow from a pending server reply are included.
    std::vector<std::string> takeCalls() {
        settle();
        return std::exchange(billing->calls, {});
    }

    /// Error 7, and the inventory that follows it.
    void refuseAsOwned() {
        billing->failPurchase("a", BillingNotice::ITEM_ALREADY_OWNED);
        EXPECT_THAT(takeCalls(), ElementsAre("inventory"));
        billing->answerInventory({A});
    }

    const Value A = ScriptedBilling::purchase("a", "order-a");
    const Value B = ScriptedBilling::purchase("b", "order-b");
};

TEST_F(Billing, StartsOnceWithTheKeyOfTheSettingsAndOnlyWhereSupported) {
    Config::Instance().addValue(Config::KEY_BILLING_PUBLIC_KEY, "KEY");
    const auto store = make<AndroidBilling>();
    billing->supported = false;
    EXPECT_FALSE(store->init());
    // Leaves no trace in the calls below, because init() has just failed.
    store->purchaseItem("a");
    billing->supported = true;
    EXPECT_TRUE(store->init());
    EXPECT_FALSE(store->init());
    EXPECT_THAT(takeCalls(), ElementsAre("start KEY"));

    billing->notify(BillingNotice::SERVICE_NOT_SUPPORTED);
    EXPECT_FALSE(store->isServiceSupported());
}

TEST_F(Billing, APurchaseIsConsumedAfterItsReceiptIsConfirmed) {
    // Starts at -1 to tell a callback that did not run from one that ran before any receipt was
    // sent, which gives 0.
    int receiptsAtCallback = -1;
    MobileStoreProxy::store()->purchaseItem("a", detached([&] { receiptsAtCallback = server.count(420); }));
    // Keeps the confirmation back, so the inventory that arrives meanwhile must not lead to a
    // consumption.
    server.hold();
    billing->succeedPurchase("a", "order-a");
    billing->answerInventory({A});
    EXPECT_EQ(receiptsAtCallback, 0);
    EXPECT_THAT(takeCalls(), ElementsAre("purchase a"));
    EXPECT_EQ(server.requests(420),
              std::vector{Value::record({{"productId", "a"},
                                         {"transactionId", "order-a"},
                                         {"receipt", R"({"purchases":[{"itemId":"a","orderId":"order-a"}]})"}})});

    server.release();
    EXPECT_THAT(takeCalls(), ElementsAre("inventory"));
    // Same item, different order: the confirmation of order-a does not cover it, so a second
    // receipt goes out instead of a consumption.
    billing->answerInventory({ScriptedBilling::purchase("a", "another-order")});
    EXPECT_THAT(takeCalls(), ElementsAre("inventory"));
    EXPECT_EQ(server.requests(420).back()["transactionId"], "another-order");
    // A is covered by the first confirmation and consumed. B is new, so its receipt becomes the
    // third, and its confirmation asks for the inventory again.
    billing->answerInventory({B, A});
    EXPECT_THAT(takeCalls(), ElementsAre("consume a", "inventory"));
    EXPECT_EQ(server.count(420), 3);
}

TEST_F(Billing, OfTwoOverlappingPurchasesTheConfirmedOneIsConsumed) {
    server.hold();
    billing->succeedPurchase("a", "order-a");
    billing->succeedPurchase("b", "order-b");
    server.releaseOne();
    settle();
    // B is listed first but its receipt is still unanswered, so the bridge has to go by order, not
    // by position or by the latest purchase.
    billing->answerInventory({B, A});
    EXPECT_THAT(takeCalls(), ElementsAre("inventory", "consume a"));

    server.releaseOne();
    settle();
    billing->answerInventory({A, B});
    EXPECT_THAT(takeCalls(), ElementsAre("inventory", "consume b"));
}

TEST_F(Billing, AnOwnedItemStaysOwnedUntilTheServerConfirmsIt) {
    server.dropNext();
    refuseAsOwned();
    EXPECT_THAT(takeCalls(), IsEmpty());
    server.failNext(420, RESPONSE_ERROR_SESSION_LOST);
    refuseAsOwned();
    EXPECT_THAT(takeCalls(), IsEmpty());
    // A refusal, however often, consumes nothing; the next inventory of the same login holds the receipt back.
    for (int refusal = 0; refusal < 2; ++refusal) {
        server.failNext(420, RESPONSE_ERROR_PROCCESSING_FAILD);
        refuseAsOwned();
        // Lets the refusal arrive before the next inventory; that inventory then sends no receipt.
        // The count is therefore 4: one dropped, one with the session lost, two refused.
        settle();
        billing->answerInventory({A});
        EXPECT_THAT(takeCalls(), IsEmpty());
    }
    EXPECT_EQ(server.count(420), 4);

    // Another "already owned" notice releases the receipt that a plain inventory held back. This
    // fifth one is accepted, and the item is consumed.
    refuseAsOwned();
    settle();
    billing->answerInventory({A});
    billing->notify(BillingNotice::CONSUME_SUCCEEDED, json(R"({"itemId":"a"})"));
    EXPECT_THAT(takeCalls(), ElementsAre("inventory", "consume a"));
    EXPECT_EQ(server.count(420), 5);
    EXPECT_EQ(server.requests(420).back()["transactionId"], "order-a");
}

TEST_F(Billing, AFailedReceiptIsHandedInAgainLaterForAsLongAsItsLoginLasts) {
    const auto store = MobileStoreProxy::store();
    server.dropNext();
    billing->succeedPurchase("a", "order-a");
    EXPECT_THAT(takeCalls(), IsEmpty());
    // The wait doubles after a second failure. When it runs out the bridge asks for the inventory,
    // and the answer to that sends the receipt, so dropNext() has to come before
    // answerInventory().
    for (const Milliseconds wait : {AndroidBilling::FIRST_RETRY, 2 * AndroidBilling::FIRST_RETRY}) {
        advance(wait - 1ms);
        EXPECT_THAT(takeCalls(), IsEmpty());
        advance(1ms);
        EXPECT_THAT(takeCalls(), ElementsAre("inventory"));
        server.dropNext();
        billing->answerInventory({A});
    }
    EXPECT_EQ(server.count(420), 3);

    // Ending the login cancels the pending retry, and even an inventory that arrives now sends
    // nothing: the count stays at 3.
    SrvBaseAction::setAuthToken("");
    advance(AndroidBilling::LONGEST_RETRY * 2);
    EXPECT_THAT(takeCalls(), IsEmpty());
    billing->answerInventory({A});
    EXPECT_EQ(server.count(420), 3);

    SrvBaseAction::setAuthToken("next session");
    store->processInventoryItems();
    EXPECT_THAT(takeCalls(), ElementsAre("inventory"));
    billing->answerInventory({A});
    EXPECT_THAT(takeCalls(), ElementsAre("inventory"));
    billing->answerInventory({A});
    EXPECT_THAT(takeCalls(), ElementsAre("consume a"));
    EXPECT_EQ(server.count(420), 4);
}

TEST_F(Billing, AFailedConsumptionIsTriedAgainAtTheNextPurchase) {
    billing->succeedPurchase("a", "order-a");
    settle();
    billing->answerInventory({A});
    billing->notify(BillingNotice::CONSUME_FAILED, json(R"({"itemId":"a","text":"Offline"})"));
    // Clears the first "consume a", so that the one expected below can come from the second
    // attempt alone.
    takeCalls();
    refuseAsOwned();
    // No "inventory" here means no new receipt was confirmed: the earlier confirmation of order-a
    // still holds after the failed consumption.
    EXPECT_THAT(takeCalls(), ElementsAre("consume a"));
}

TEST_F(Billing, ACancelledPurchaseOrARefusedReceiptConsumesNothing) {
    MobileStoreProxy::store()->purchaseItem("a", outcomes.success(), outcomes.error());
    billing->failPurchase("a", BillingNotice::USER_CANCELED);
    server.fail(420, RESPONSE_ERROR_PROCCESSING_FAILD);
    billing->succeedPurchase("a", "order-a");
    // A success notice without purchase data sends no receipt; the count of 1 below belongs to
    // order-a.
    billing->notify(BillingNotice::PURCHASE_SUCCEEDED);

    EXPECT_THAT(takeCalls(), ElementsAre("purchase a"));
    EXPECT_THAT(outcomes.errorMessages(), ElementsAre("Refused"));
    EXPECT_THAT(outcomes.results, IsEmpty());
    EXPECT_EQ(server.count(420), 1);
}

TEST_F(Billing, TheReceiptRequestsShapeTheirData) {
    make<SrvActionProcessGooglePlayReceipt>(Value::record({{"purchases", Value::list({A, B})}}), outcomes.success());
    make<SrvActionProcessAppStoreReceipt>(json(R"({"receipt":"r","productId":"p","other":1})"));
    settle();

    // The server's reply is extended by the purchase it answers, here the first of the two handed
    // in.
    EXPECT_THAT(outcomes.results, ElementsAre(Value::record({{"coins", 5}, {"purchase", A}})));
    // The ticket travels as JSON text inside the request, so it is parsed again before its fields
    // can be read.
    const Value ticket = json(server.requests(430).at(0)["ticket"].toText());
    EXPECT_EQ(ticket.size(), 7);
    EXPECT_EQ(ticket["receipt"], "r");
}

} // namespace

} // namespace vq
