/*
 * Sends and collects gifts through the popups, then checks the requests the server logged, the
 * rows drawn and the gifts held in GiftModel. The server's faults and delays apply to the next
 * request of a type, so a test sets them ahead of the step that sends it, while rewrite changes
 * the replies from then on. An answer can rebuild the list, so the helpers look the rows up afresh
 * on each call, and tests that follow one gift across a rebuild keep its id rather than its row.
 */
#include "core/protocol/SrvBaseAction.h"
#include "data/model/GiftModel.h"
#include "social/gifts/GiftPackageRenderer.h"
#include "social/gifts/GiftRenderer.h"
#include "support/SocialTest.h"
#include "ui/controls/Button.h"

#include <fmt/core.h>
#include <set>

namespace vq {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Gifts : public SocialTest {
protected:
    std::vector<Ref<GiftRenderer>> rows() { return findAll<GiftRenderer>(top()); }
    void tapInRow(int row, std::string_view label) {
        tapText(*rows().at(row), label);
        advance(1s);
    }
    // A label is a button's first text, so a Button without text would throw here. The remove
    // control is not among these labels; the tests reach it by name.
    Texts buttonsOfRow(int row) {
        Texts labels;
        for (const Ref<Button>& button : findAll<Button>(*rows().at(row)))
            labels.push_back(shownTexts(*button).at(0));
        return labels;
    }
    Value lastGiftSent() {
        return server.requests(REQUEST_TYPE_SEND_GIFT).at(server.count(REQUEST_TYPE_SEND_GIFT) - 1);
    }
};

TEST_F(Gifts, AChosenGiftGoesToTheWholeSelectionAtOnce) {
    play({.layout = Layout::Web});
    open("sendGiftButton");
    EXPECT_EQ(findAll<GiftPackageRenderer>(top()).front()->x(), 78);
    chooseText("Power play");
    chooseText("Send");
    EXPECT_EQ(lastGiftSent()["packageId"], 2);
    // One request carries all 134 recipients, chosen without a tap because the friends start out
    // selected; nothing splits them as invitations are split into fifties.
    EXPECT_EQ(lastGiftSent()["recipients"].size(), 134);
    EXPECT_TRUE(shows(stage().overlay(), "Here is a gift for you: 5 power play to use on Velquist!"));
    answerSheet("confirm");
    EXPECT_THAT(openPopups(), IsEmpty());
}

TEST_F(Gifts, ARefusedGiftCountsAsSentButALostOneDoesNot) {
    play({.layout = Layout::Web});
    open("sendGiftButton");
    chooseText("Free coins");
    // A dropped request gets no answer, so the popup stays with its friends for another try. The
    // 500 further down is an answer, and the popup closes as after a success.
    server.dropNext(REQUEST_TYPE_SEND_GIFT);
    chooseText("Send");
    EXPECT_TRUE(shows(top(), "Amara Okonjo"));
    server.failNext(REQUEST_TYPE_SEND_GIFT, 500);
    chooseText("Send");
    EXPECT_THAT(openPopups(), IsEmpty());
}

TEST_F(Gifts, TheWebLayoutTakesOnlyTheCloseButtonWhileAGiftIsOut) {
    play({.layout = Layout::Web});
    open("sendGiftButton");
    chooseText("Free coins");
    // Longer than the whole test, so the first gift is still out during the taps below. Had
    // "Unselect all" been taken, the label would no longer read so.
    server.delayNext(REQUEST_TYPE_SEND_GIFT, 60s);
    chooseText("Send");
    chooseText("Send");
    chooseText("Unselect all");
    EXPECT_EQ(server.count(REQUEST_TYPE_SEND_GIFT), 1);
    EXPECT_TRUE(shows(top(), "Unselect all"));
    closeTop();
    EXPECT_THAT(openPopups(), IsEmpty());
}

TEST_F(Gifts, TheShortcutSendsCoinsToTheSixFriendsShown) {
    play();
    open("sendGiftButton");
    choose("sendButton");
    EXPECT_EQ(lastGiftSent()["packageId"], 1);
    EXPECT_EQ(lastGiftSent()["recipients"].size(), 6);
    EXPECT_TRUE(shows(stage().overlay(), "Here is a gift for you: 250 coins to"));
    // The gift went out before the sheet was answered, so cancelling does not take it back, and it
    // counts among the three at the end.
    answerSheet("cancel");

    GiftModel::instance().setGiftPackages({});
    choose("sendButton");
    EXPECT_TRUE(shows(stage().overlay(), "Here is a gift for you: coins to"));
    answerSheet("confirm");
    EXPECT_THAT(openPopups(), IsEmpty());

    open("sendGiftButton");
    server.failNext(REQUEST_TYPE_SEND_GIFT, 500);
    choose("sendButton");
    choose("sendButton");
    // One gift for each of the first two taps and one for the refused one; the last tap adds none,
    // as a refused gift counts as sent.
    EXPECT_EQ(server.count(REQUEST_TYPE_SEND_GIFT), 3);
}

TEST_F(Gifts, AreCollectedReturnedAndRemoved) {
    play({.coins = 5000});
    open("collectGiftButton");
    ASSERT_EQ(rows().size(), 5u);
    EXPECT_THAT(shownTexts(*rows()[0]), ElementsAre("Collect", "Mr. Bosk", "sent you 250 coins"));
    EXPECT_TRUE(shows(*rows()[2], "sent you 5 power play"));

    tapInRow(0, "Collect");
    // The mascot's gift offers no way back, so collecting ends it: 5 rows become 4 and the next
    // gift moves up to row 0.
    EXPECT_EQ(rows().size(), 4u);
    EXPECT_THAT(buttonsOfRow(0), ElementsAre("Collect", "Gift back"));
    tapInRow(0, "Collect");
    EXPECT_THAT(buttonsOfRow(0), ElementsAre("Gift back"));
    // Two gifts of 250 coins each: 5000 + 250 + 250.
    EXPECT_EQ(account().coins, 5500);
    tapInRow(1, "Gift back");
    EXPECT_THAT(buttonsOfRow(1), ElementsAre("Collect"));

    server.failNext(REQUEST_TYPE_GIFT_ACTION, 500);
    choose("removeButton");
    EXPECT_EQ(rows().size(), 4u);
    choose("removeButton");
    EXPECT_EQ(rows().size(), 3u);

    chooseText("Send a gift");
    EXPECT_THAT(openPopups(), ElementsAre("SelectGiftsPopup"));
}

// The second tap comes after the answer has rebuilt the list, or while the request is still out.
TEST_F(Gifts, ADoubleTapOnARowActsOnThatGiftAlone) {
    struct Case {
        const char* button;
        Milliseconds gap;
        Milliseconds answer;
    };
    play();
    open("collectGiftButton");
    for (const Case& each : {Case{"Collect", 80ms, 0ms}, Case{"Collect", 20ms, 500ms}, Case{"removeButton", 20ms, 0ms},
                             Case{"removeButton", 200ms, 0ms}}) {
        const std::vector<Ref<GiftRenderer>> before = rows();
        // The tapped row needs a neighbour that could move under the second tap. The four cases
        // start with 5, 4, 4 and 3 rows: the mascot's gift goes when collected, a friend's stays
        // to be sent back, and each removal takes one.
        ASSERT_GE(before.size(), 2u);
        const int tapped = before[0]->data()->id;
        const auto statusesOfOthers = [&] {
            std::vector<std::pair<int, int>> statuses;
            for (const Ref<GiftVO>& gift : GiftModel::instance().gifts()) {
                if (gift->id != tapped)
                    statuses.emplace_back(gift->id, gift->status);
            }
            return statuses;
        };
        const auto others = statusesOfOthers();
        if (each.answer > 0ms)
            server.delayNext(REQUEST_TYPE_GIFT_ACTION, each.answer);
        server.clearLog();
        const Ref<DisplayObject> button = findNamed(*before[0], each.button);
        // The place is fixed once, so the second tap lands on the same point of the screen
        // whatever row is there by then.
        const Point place = aimAt(button ? *button : *findText(*before[0], each.button));
        tap(place);
        advance(each.gap);
        tap(place);
        advance(2s);
        const std::string name = std::string(each.button) + ", " + std::to_string(static_cast<int>(each.gap.count()));
        EXPECT_EQ(server.count(REQUEST_TYPE_GIFT_ACTION), 1) << name;
        EXPECT_EQ(statusesOfOthers(), others) << name;
        pauseBetweenTaps();
    }
}

// A server whose list lags shows every gift as it first was: a collect goes out once, and a removed gift takes no more.
TEST_F(Gifts, AGiftIsHandledOnceThoughAListReadBeforeShowsItAgain) {
    play();
    Value first;
    server.rewrite(REQUEST_TYPE_GET_RECEIVED_GIFTS, [&first](const Value& response) {
        // The first reply is kept and repeated for every later read. Both clones keep the stored
        // list apart from whatever is done to the lists handed out.
        if (!first)
            first = response.clone();
        return first.clone();
    });
    open("collectGiftButton");
    ASSERT_EQ(rows().size(), 5u);
    ASSERT_THAT(buttonsOfRow(1), ElementsAre("Collect", "Gift back"));
    for (int times = 0; times < 3; ++times)
        tapInRow(1, "Collect");
    tapInRow(0, "Collect");
    tapInRow(0, "Collect");
    for (int times = 0; times < 2; ++times) {
        tap(aimAt(*findNamed(*rows().at(2), "removeButton")));
        advance(1s);
    }
    tapInRow(2, "Collect");
    // Eight taps leave three requests: one collect from the first loop, one from the two taps on
    // row 0, and one removal.
    EXPECT_EQ(server.count(REQUEST_TYPE_GIFT_ACTION), 3);
    EXPECT_THAT(controls().repeatedWork(), IsEmpty());
}

// What a gift's status says was done counts whichever login did it: a gift sent back before a new login is gone once
// collected, though a list that lags still shows it.
TEST_F(Gifts, AGiftSentBackInAnEarlierLoginIsGoneOnceCollected) {
    play();
    open("collectGiftButton");
    ASSERT_THAT(buttonsOfRow(1), ElementsAre("Collect", "Gift back"));
    const int giftId = rows()[1]->data()->id;
    tapInRow(1, "Gift back");
    choose("closeButton");
    controls().endSessions();
    advance(5s);
    tapText(stage(), "Retry");
    advance(3s);

    Value first;
    // Set only after the new login, so the reply it repeats already has the gift sent back but not
    // yet collected.
    server.rewrite(REQUEST_TYPE_GET_RECEIVED_GIFTS, [&first](const Value& response) {
        if (!first)
            first = response.clone();
        return first.clone();
    });
    open("collectGiftButton");
    const auto rowOfGift = [&]() -> GiftRenderer& {
        for (const Ref<GiftRenderer>& row : rows()) {
            if (row->data()->id == giftId)
                return *row;
        }
        // A missing row fails the test loudly, which matters for the last lookup: the collected
        // gift must still be listed for its remove button to be tapped.
        throw std::runtime_error("The gift sent back is not listed");
    };
    ASSERT_THAT(shownTexts(rowOfGift()), testing::Contains("Collect"));
    server.clearLog();
    tapText(rowOfGift(), "Collect");
    advance(1s);
    tap(aimAt(*findNamed(rowOfGift(), "removeButton")));
    advance(1s);
    // Only the collect counts. The log was cleared after the gift back, and the removal does not
    // go out, since a gift both sent back and collected is finished.
    EXPECT_EQ(server.count(REQUEST_TYPE_GIFT_ACTION), 1);
    EXPECT_THAT(controls().repeatedWork(), IsEmpty());
}

// An action whose reply is lost after the server acted may have been done. A read of the list sent before it, and
// answered after, shows the gift as it was: its row offers nothing that goes out until a read sent after the fault
// shows what the server did. A gift sent back is gone once collected, and so is the mascot's, which cannot go back.
TEST_F(Gifts, AnActionWhoseReplyIsLostHoldsUntilAReadSentAfterItShowsTheGift) {
    play();
    open("collectGiftButton");
    const int friendsGift = rows()[1]->data()->id;
    tapInRow(1, "Gift back");
    ASSERT_THAT(buttonsOfRow(1), ElementsAre("Collect"));
    const int mascotsGift = rows()[0]->data()->id;
    ASSERT_TRUE(rows()[0]->data()->isFromMascot());

    for (const int giftId : {friendsGift, mascotsGift}) {
        const auto row = [&]() -> Ref<GiftRenderer> {
            for (const Ref<GiftRenderer>& each : rows()) {
                if (each->data()->id == giftId)
                    return each;
            }
            return nullptr;
        };
        // The lobby's poll of the gifts goes out and lags; the action's reply is lost, and the read after it lags more.
        server.delayNext(REQUEST_TYPE_GET_RECEIVED_GIFTS, 6s);
        server.delayNext(REQUEST_TYPE_GET_RECEIVED_GIFTS, 10s);
        const int reads = server.count(REQUEST_TYPE_GET_RECEIVED_GIFTS);
        // Steps of a second end the wait soon after the poll goes out, so that the action is still
        // sent within the poll's six seconds of lag.
        for (int second = 0; second < 130 && server.count(REQUEST_TYPE_GET_RECEIVED_GIFTS) == reads; ++second)
            advance(1s);
        // A second read at this point would already have used up the ten-second delay meant for
        // the one after the action.
        ASSERT_EQ(server.count(REQUEST_TYPE_GET_RECEIVED_GIFTS), reads + 1) << "the poll reads the gifts";
        while (openPopups().back() != "ReceivedGiftsPopup")
            closeTop();
        server.clearLog();
        server.loseNextReply(REQUEST_TYPE_GIFT_ACTION);
        ASSERT_TRUE(row()) << giftId;
        tapText(*row(), "Collect");
        advance(6s);
        ASSERT_TRUE(row()) << "the read sent before the action shows the gift as it was";
        tap(aimAt(*findNamed(*row(), "removeButton")));
        advance(1s);
        if (const Ref<GiftRenderer> stale = row())
            tapText(*stale, "Collect");
        advance(1s);
        EXPECT_EQ(server.count(REQUEST_TYPE_GIFT_ACTION), 1) << giftId;

        // With 6 + 1 + 1 seconds gone since the collect, these ten make 18, enough for a read sent
        // in the first 8 seconds to answer after its lag of 10.
        advance(10s);
        EXPECT_FALSE(row()) << "collected, the gift is gone";
        EXPECT_EQ(server.count(REQUEST_TYPE_GIFT_ACTION), 1) << giftId;
        EXPECT_THAT(controls().repeatedWork(), IsEmpty()) << giftId;
    }
}

// An action tapped while nobody is logged in never goes out, so it holds nothing: the next login may ask for it.
TEST_F(Gifts, AnActionTappedWhileNobodyIsLoggedInMayBeAskedForInTheNextLogin) {
    play();
    open("collectGiftButton");
    ASSERT_THAT(buttonsOfRow(1), ElementsAre("Collect", "Gift back"));
    const std::string token = SrvBaseAction::authToken();
    server.clearLog();
    loop().runTurn([] { SrvBaseAction::setAuthToken(""); });
    tapInRow(1, "Collect");
    EXPECT_EQ(server.count(REQUEST_TYPE_GIFT_ACTION), 0);
    choose("closeButton");
    loop().runTurn([&] { SrvBaseAction::setAuthToken(token); });
    open("collectGiftButton");
    // Had the earlier tap been held as still under way, this one would send nothing and the count
    // would stay 0.
    tapInRow(1, "Collect");
    EXPECT_EQ(server.count(REQUEST_TYPE_GIFT_ACTION), 1);
    EXPECT_THAT(buttonsOfRow(1), ElementsAre("Gift back"));
    EXPECT_THAT(controls().repeatedWork(), IsEmpty());
}

// The senders whom the popup does not know yet are read together, each once however many gifts they sent and however
// often the list is read, and the list is drawn again when they have answered: a request for each gift, and a
// rebuild for each answer, cost the square of the list. A batch holds at most a hundred members.
TEST_F(Gifts, TheUnknownSendersAreReadTogetherOnceEach) {
    constexpr int SENDERS = 150;
    play();
    std::set<int> senders;
    for (int index = 0; index < SENDERS; ++index)
        senders.insert(controls().accountIdFor(standin::DEVICE_ACCOUNT, fmt::format("sender-{}", index)));
    server.rewrite(REQUEST_TYPE_GET_RECEIVED_GIFTS, [&](const Value&) {
        const Value gifts = Value::list();
        // Two rounds give each sender two gifts, 300 in all, numbered 1 to 300 because the size is
        // read before the push.
        for (int round = 0; round < 2; ++round) {
            for (const int sender : senders)
                gifts.push(Value::record({{"entityType", GiftVO::ENTITY_TYPE},
                                          {"giftId", gifts.size() + 1},
                                          {"packageId", 1},
                                          {"senderId", sender},
                                          {"senderExtId", "7"},
                                          {"status", GiftVO::STATUS_NEW}}));
        }
        return gifts;
    });
    // Counts, for each exchange, the requests for the details of one of these senders. A batch
    // carries its requests as a list in requestData; a single request is treated as a list of one.
    // Exchanges that ask for none are left out, so the result can read just 100, 50.
    const auto sendersAskedByExchange = [&] {
        std::vector<int> counts;
        for (const Value& envelope : server.envelopes()) {
            const bool isBatch = envelope["requestType"] == REQUEST_TYPE_MULTIPART;
            int asked = 0;
            for (const Value& request : isBatch ? envelope["requestData"].items() : std::vector{envelope}) {
                asked += request["requestType"] == REQUEST_TYPE_ACCOUNT_DETAILS &&
                         senders.contains(request["requestData"]["id"].toInt());
            }
            if (asked > 0)
                counts.push_back(asked);
        }
        return counts;
    };
    open("collectGiftButton");
    EXPECT_THAT(sendersAskedByExchange(), ElementsAre(100, 50));
    for (const Ref<GiftVO>& gift : GiftModel::instance().gifts())
        ASSERT_TRUE(gift->sender && !gift->sender->firstName.empty()) << gift->id;
    EXPECT_TRUE(shows(*rows().at(0), GiftModel::instance().gifts().at(0)->sender->firstName));

    tapInRow(0, "Collect"); // Whatever its answer, the list is read again.
    EXPECT_GT(server.count(REQUEST_TYPE_GET_RECEIVED_GIFTS), 1);
    // The log was not cleared, so the same two numbers mean that the second read of the list asked
    // for nobody again.
    EXPECT_THAT(sendersAskedByExchange(), ElementsAre(100, 50));
    EXPECT_TRUE(shows(*rows().at(0), GiftModel::instance().gifts().at(0)->sender->firstName));
}

TEST_F(Gifts, ListsOnlyOpenGiftsAndAsksOnlyForFriends) {
    play();
    server.reply(REQUEST_TYPE_GET_RECEIVED_GIFTS, json(R"([
        {"entityType": 44, "giftId": 1, "packageId": 9, "senderId": 3, "senderExtId": "7", "status": 1},
        {"entityType": 44, "giftId": 2, "packageId": 1, "senderId": 4, "senderExtId": "8", "status": 4},
        {"entityType": 44, "giftId": 3, "packageId": 1, "senderId": 5, "senderExtId": "0", "status": 7}])"));
    server.clearLog();
    open("collectGiftButton");
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_TRUE(shows(*rows()[0], "Mr. Bosk"));
    EXPECT_TRUE(shows(*rows()[1], "Amara Okonjo"));
    EXPECT_FALSE(shows(*rows()[1], "sent you"));
    // Two rows but one lookup: neither the mascot nor the sender of the gift left out is asked
    // for.
    EXPECT_EQ(server.count(REQUEST_TYPE_ACCOUNT_DETAILS), 1);
}

TEST_F(Gifts, TheInboxIsReadAgainEvenWhenThePopupClosesBeforeTheAnswer) {
    play();
    open("collectGiftButton");
    server.delayNext(REQUEST_TYPE_GIFT_ACTION, 5s);
    // The helper takes 1 of the 5 seconds, so the popup closes with the answer still out; 5 more
    // bring the answer and the new list, with 5 - 1 gifts.
    tapInRow(0, "Collect");
    closeTop();
    advance(5s);
    EXPECT_EQ(GiftModel::instance().gifts().size(), 4u);
}

} // namespace

} // namespace vq
