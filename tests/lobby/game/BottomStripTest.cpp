/*
 * Plays the bottom strip of the lobby through taps and moved time, and reads the outcome from its
 * named children, the account and the server's request log. Most of it concerns the hourly bonus:
 * a status read (type 2) decides whether the button is offered or a countdown runs, and a
 * collection (type 1) is followed by another status read. Faults are armed after play(), so that
 * they strike the collection and not the strip's first read. The rest covers the weekly leader,
 * the gift inbox and the friends list.
 */
#include "lobby/game/BottomStrip.h"

#include "app/NeedToConnectPopup.h"
#include "core/ActivityManager.h"
#include "core/config/Config.h"
#include "core/protocol/Protocol.h"
#include "data/actions/LobbyRequests.h"
#include "data/model/GiftModel.h"
#include "data/model/UserProfile.h"
#include "runtime/text/TextField.h"
#include "support/LobbyTest.h"

namespace vq {

namespace {

class Strip : public LobbyTest {
protected:
    BottomStrip& strip() { return *find<BottomStrip>(stage()); }
    TextField& bonusText() { return *findNamed(strip(), "timerTF").as<TextField>(); }
    // The button is taken out of the tree while there is nothing to collect, so its presence alone
    // is the answer.
    bool offersBonus() { return findNamed(strip(), "collectButton") != nullptr; }
    int bonusRequests() const { return server.count(REQUEST_TYPE_GET_HOURLY_BONUS); }
};

TEST_F(Strip, TheHourlyBonusIsCollectedOnceAndCountsDownToTheNext) {
    play();
    advance(1s);
    EXPECT_EQ(bonusText().text(), "$500");
    // The point is worked out once, because the first tap may already remove the button that a
    // second lookup would need.
    const Point button = aimAt(*findNamed(strip(), "collectButton"));
    tap(button);
    tap(button);
    advance(2100ms);

    EXPECT_EQ(account().coins, 5500);
    // Status read, one collection, status read: the second tap sent nothing. The new count then
    // stands about two seconds below an hour, 3600 - 2 = 3598 s, which is 0:59:58.
    EXPECT_EQ(server.requests(REQUEST_TYPE_GET_HOURLY_BONUS),
              (std::vector{json(R"({"type":2})"), json(R"({"type":1})"), json(R"({"type":2})")}));
    EXPECT_FALSE(offersBonus());
    EXPECT_EQ(bonusText().text(), "0:59:58");
    EXPECT_EQ(bonusText().scaleX(), 1);
}

TEST_F(Strip, TheBonusAsksAgainWhenItsTimeRunsOutButNeverTwiceInASecond) {
    prepare({});
    server.reply(REQUEST_TYPE_GET_HOURLY_BONUS, json(R"({"status":2,"timeLeft":5})"));
    play();
    // Replaces the reply after the first read has been answered, so the 5 s count leads to the
    // second read. Without a timeLeft each later count is over at once, and only the one-second
    // spacing holds the reads back.
    server.reply(REQUEST_TYPE_GET_HOURLY_BONUS, json(R"({"status":2})"));
    ASSERT_TRUE(advanceUntil([&] { return bonusRequests() == 2; }, 5s));
    advance(10500ms);
    // The 2 reads so far and one for each full second of the 10.5 s make 12.
    EXPECT_EQ(bonusRequests(), 12);

    server.reply(REQUEST_TYPE_GET_HOURLY_BONUS, json(R"({"status":3,"amount":1500})"));
    advance(3s);
    EXPECT_TRUE(offersBonus());
    EXPECT_EQ(bonusText().text(), "$1,500");
}

// A status that comes as text counts as the number it reads as; what is no number at all is a status that means
// waiting, with no new read when the count ends.
TEST_F(Strip, AStatusCountsAsTheNumberItReadsAs) {
    // In each case, offers says whether the button shows after the first read, and asksAgain
    // whether a further read follows once a timeLeft of 3 s has passed.
    struct Case {
        const char* reply;
        bool offers;
        bool asksAgain;
    };
    for (const auto& [reply, offers, asksAgain] :
         {Case{R"({"status":"1"})", true, false}, Case{R"({"status":"3"})", true, false},
          Case{R"({"status":"2","timeLeft":"3"})", false, true}, Case{R"({"status":true,"timeLeft":3})", false, false},
          Case{R"({"status":"x","timeLeft":3})", false, false}}) {
        SCOPED_TRACE(reply);
        // Every reply needs a fresh client, or the state left by the case before would decide what
        // the strip shows.
        restartClient();
        prepare({});
        server.reply(REQUEST_TYPE_GET_HOURLY_BONUS, json(reply));
        play();
        advance(1s);
        EXPECT_EQ(offersBonus(), offers);
        EXPECT_EQ(bonusText().text() == "$500", offers);
        // The 5 s that follow outlast the 3 s count but stay far from the five-minute check, so an
        // extra read can only come from the end of the count.
        const int requests = bonusRequests();
        advance(5s);
        EXPECT_EQ(bonusRequests() > requests, asksAgain);
    }
}

TEST_F(Strip, AFailedCollectionIsOfferedAgainByTheFiveMinuteCheck) {
    play({.level = 2});
    server.failNext(REQUEST_TYPE_GET_HOURLY_BONUS, 500);
    tap(strip(), "collectButton");
    // 290 s stays short of the five minutes and 11 s more passes them, so the button's return is
    // pinned to that check.
    advance(290s);
    EXPECT_FALSE(offersBonus());
    advance(11s);
    EXPECT_TRUE(offersBonus());
}

// A collection whose reply is lost may have gone through: nobody collects again until a status read sent after it
// says the bonus is there, and a status that is not a number says nothing. One that never arrived is offered again.
TEST_F(Strip, ACollectionCutOffOnTheLineIsOfferedAgainOnlyByAStatusRead) {
    play();
    advance(1s);
    // Counts collections alone; the status reads use the same request type and differ only in
    // their body.
    const auto collections = [&] {
        return std::ranges::count(server.requests(REQUEST_TYPE_GET_HOURLY_BONUS), json(R"({"type":1})"));
    };
    // Makes the action directly, without the strip's button, to show that the hold on an unsettled
    // collection does not depend on the button being hidden.
    const auto collectElsewhere = [&] {
        loop().runTurn([] { make<SrvActionGetHourlyBonus>(Callback{}, ErrorCallback{}, false); });
        advance(1s);
    };
    server.loseNextReply(REQUEST_TYPE_GET_HOURLY_BONUS);
    tap(strip(), "collectButton");
    advance(1s);
    EXPECT_FALSE(offersBonus());
    collectElsewhere();
    // The status becomes true, which is no number, so the reads from here on leave the open
    // collection unsettled.
    server.rewrite(REQUEST_TYPE_GET_HOURLY_BONUS, [](const Value& reply) {
        reply.set("status", true);
        return reply;
    });
    advance(300s);
    EXPECT_FALSE(offersBonus());
    collectElsewhere();
    // Both attempts made elsewhere were held back. The single collection did reach the server, as
    // the $500 on the account shows, although its reply was lost.
    EXPECT_EQ(collections(), 1);
    EXPECT_EQ(account().coins, 5500);
    EXPECT_THAT(controls().repeatedWork(), testing::IsEmpty());
}

TEST_F(Strip, ACollectionThatNeverArrivedIsOfferedAgainByTheNextStatusRead) {
    play();
    advance(1s);
    const auto collections = [&] {
        return std::ranges::count(server.requests(REQUEST_TYPE_GET_HOURLY_BONUS), json(R"({"type":1})"));
    };
    const auto collectElsewhere = [&] {
        loop().runTurn([] { make<SrvActionGetHourlyBonus>(Callback{}, ErrorCallback{}, false); });
        advance(1s);
    };
    server.dropNext(REQUEST_TYPE_GET_HOURLY_BONUS);
    tap(strip(), "collectButton");
    advance(1s);
    collectElsewhere();
    // A dropped request still counts in the log as sent, so 1 means that the attempt made
    // elsewhere never went out.
    EXPECT_EQ(collections(), 1);
    // The player stays about, so that no idle advert covers the strip.
    advance(150s);
    ActivityManager::reset();
    advance(150s);
    ASSERT_TRUE(offersBonus());
    tap(strip(), "collectButton");
    advance(2s);
    // The dropped collection and the new one make 2, but only the new one was paid.
    EXPECT_EQ(collections(), 2);
    EXPECT_EQ(account().coins, 5500);
}

// A collection cut off on the line is asked about within seconds, not at the five-minute check, and again while the
// line stays down: one that never arrived is offered again, and one that went through counts down to the next.
TEST_F(Strip, ACollectionCutOffOnTheLineIsSettledWithinSeconds) {
    play();
    advance(1s);
    const auto collections = [&] {
        return std::ranges::count(server.requests(REQUEST_TYPE_GET_HOURLY_BONUS), json(R"({"type":1})"));
    };
    server.dropNext(REQUEST_TYPE_GET_HOURLY_BONUS);
    // The first drop takes the collection and the second takes the status read that asks about it,
    // so the strip has to ask once more.
    server.dropNext(REQUEST_TYPE_GET_HOURLY_BONUS);
    tap(strip(), "collectButton");
    advance(1s);
    EXPECT_FALSE(offersBonus());
    // The 15 s bound lies far below five minutes, so the regular check cannot be what brings the
    // button back.
    ASSERT_TRUE(advanceUntil([&] { return offersBonus(); }, 15s)) << bonusText().text();

    server.loseNextReply(REQUEST_TYPE_GET_HOURLY_BONUS);
    tap(strip(), "collectButton");
    // Only the start of the text is compared, because the second at which the settling read
    // arrives is not fixed.
    ASSERT_TRUE(advanceUntil([&] { return bonusText().text().starts_with("0:59:"); }, 10s)) << bonusText().text();
    EXPECT_FALSE(offersBonus());
    // One collection was dropped and one lost only its reply, so two were sent and one was paid.
    EXPECT_EQ(collections(), 2);
    EXPECT_EQ(account().coins, 5500);
    EXPECT_THAT(controls().repeatedWork(), testing::IsEmpty());
}

TEST_F(Strip, TheLeaderIsTheFirstSocialPlayerAndFifteenFacesAreKept) {
    prepare({});
    std::string leaderId;
    // Has to be in place before play(), which loads the leaderboard; leaderId is filled in only
    // when that reply passes through here.
    server.rewrite(REQUEST_TYPE_GET_LEADERBOARD_POPUP_WEEKLY_DATA, [&](const Value& rows) {
        // The first row gets an id that is no plain number, so the leader has to come from the
        // second row.
        rows[0].set("extId", "1 OR uid = 2");
        leaderId = rows[1]["extId"].toText();
        // Padding to 20 rows gives the strip more than the 15 faces it keeps.
        while (rows.size() < 20)
            rows.push(rows[2]);
        return rows;
    });
    play();

    const Value faces = Config::Instance().getValueFor("randomUsers");
    ASSERT_EQ(faces.size(), 15);
    // The faces keep the order of the rows, and the passed-over first row stays among them, so the
    // leader is at index 1.
    const Ref<UserProfile> leader = faces[1].as<UserProfile>();
    EXPECT_EQ(leader->extId, leaderId);
    EXPECT_EQ(findNamed(strip(), "leaderboardLabel").as<TextField>()->text(), leader->firstName);
    EXPECT_EQ(findNamed(strip(), "picHolder").as<Sprite>()->getChildAt(0)->width(), 40);
}

TEST_F(Strip, TheInboxTakesTapsOnlyWhileItHoldsGifts) {
    play();
    ASSERT_FALSE(GiftModel::instance().gifts().empty());
    EXPECT_TRUE(shows(*findNamed(strip(), "indicator"), std::to_string(GiftModel::instance().gifts().size())));
    EXPECT_TRUE(tappablePoint(*findNamed(strip(), "collectGiftButton")));

    GiftModel::instance().setGifts({});
    EXPECT_TRUE(shows(*findNamed(strip(), "indicator"), "0"));
    // The button is still found in the tree; what changes is that no point of it takes a tap.
    EXPECT_FALSE(tappablePoint(*findNamed(strip(), "collectGiftButton")));
}

TEST_F(Strip, TheFriendsListStaysOpenWhileScrolledAndClosesOnAnyOtherTap) {
    play();
    // Three ways to close: the button that opened the list, the list's own close button, and a
    // figure that has nothing to do with it. The last is why the closer is looked up from the
    // stage.
    for (const char* closer : {"friendsButton", "friendsCloseButton", "balanceTF"}) {
        tap(strip(), "friendsButton");
        tap(strip(), "scrollLeftButton");
        EXPECT_TRUE(findNamed(strip(), "listArea"));
        tap(stage(), closer);
        EXPECT_FALSE(findNamed(strip(), "listArea")) << closer;
    }

    // Going into a world closes the list as well, without a tap on the strip.
    tap(strip(), "friendsButton");
    openWorld(SPEED_WORLD);
    EXPECT_FALSE(findNamed(strip(), "listArea"));
}

TEST_F(Strip, AnAnonymousPlayerIsAskedToConnectInsteadOfSeeingFriends) {
    play({.login = Login::Anonymous});
    tap(strip(), "friendsButton");
    advance(1s);
    EXPECT_TRUE(find<NeedToConnectPopup>(stage()));
    EXPECT_FALSE(findNamed(strip(), "listArea"));
}

} // namespace

} // namespace vq
