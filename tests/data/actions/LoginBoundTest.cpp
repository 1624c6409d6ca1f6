/*
 * Checks that a reply counts only for the login under which its request was sent. The first test
 * plays on a whole board and lets a buy be answered after the logout. The others make requests
 * directly, hold the server's answer, clear or replace the authentication token, and then let the
 * answer or the time-out come. What they compare is the owner's callbacks, the portfolio counters,
 * the analytics and the number of exchanges.
 */
#include "data/DataTest.h"
#include "data/actions/GiftRequests.h"
#include "data/actions/LobbyRequests.h"
#include "data/actions/SideGameRequests.h"
#include "data/actions/StoreRequests.h"
#include "data/actions/TradingRequests.h"
#include "data/model/GameBoardModel.h"
#include "data/model/GiftModel.h"
#include "data/model/Model.h"
#include "support/BoardTest.h"

namespace vq {
namespace {

using testing::IsEmpty;

using LateBuy = BoardTest;

TEST_F(LateBuy, AnsweredAfterTheLogoutHasNoEffectAndNothingFollowsWithoutAToken) {
    playOn(TECH);
    const int counted = Model::shared().portfolioAssetsCounter();
    // The delay has to be set before the tap that sends the buy. The logout follows at once, so
    // the reply falls due 5 s later, well inside the 10 s that the test then lets pass.
    server.delayNext(REQUEST_TYPE_BUY_TA, 5s);
    tap(panel(0), "buyUpBtn");
    tap(stage(), "settingsBtn");
    tap(stage(), "logoutBtn");
    // The logs are emptied after the logout, so what they hold at the end was caused by the late
    // reply or by something still running.
    analytics().clear();
    server.clearLog();
    httpLog.clear();
    advance(10s);

    EXPECT_EQ(positions().size(), 1u) << "The server has carried the buy out";
    EXPECT_EQ(Model::shared().portfolioAssetsCounter(), counted);
    EXPECT_EQ(GameBoardModel::instance().portfolioAssetsCounter(), counted);
    EXPECT_THAT(analytics().all(Service::Game, "customEvent"), IsEmpty());
    EXPECT_EQ(server.count(REQUEST_TYPE_GET_LEVERAGE_RECHARGE_TIMER), 0);
    for (const HttpRequest& request : httpLog) {
        // Requests without a "request" field are passed over; those that have one must carry a
        // token.
        if (request.field("request")) {
            EXPECT_TRUE(request.field(KEY_AUTH_TOKEN)) << *request.field("request");
        }
    }
}

using LateReply = DataTest;

/// The ids of the errors that a request's owner heard.
std::vector<int> idsOf(const std::vector<Error>& errors) {
    std::vector<int> ids;
    for (const Error& error : errors)
        ids.push_back(error.errorID());
    return ids;
}

TEST_F(LateReply, OfAnyKindIsDroppedOnceItsLoginHasEnded) {
    struct Case {
        const char* name;
        int requestType;
        std::function<void(Outcomes&)> send;
    };
    const auto gift = make<GiftVO>(json(R"({"giftId":5,"packageId":1,"senderId":8,"status":1})"));
    // A sale whose login ended before its reply stays in doubt until the positions are read, so each pass sells
    // another position.
    int saleId = 0;
    const Case cases[] = {
        {"sale", REQUEST_TYPE_SELL_TA,
         [&](Outcomes& own) { make<SrvActionSell>(++saleId, own.success(), own.error(), SellOptions{}); }},
        {"up/down start", REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_BUY,
         [](Outcomes& own) { make<SrvActionSideGameBuyUpDown>(1, true, 100, 2, 1, own.success(), own.error()); }},
        {"up/down collect", REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_SELL,
         [](Outcomes& own) { make<SrvActionSideGameSellUpDown>(1, 2, 1, own.success(), own.error()); }},
        {"race collect", REQUEST_TYPE_PAIR_RACE_SELL,
         [](Outcomes& own) { make<SrvActionPairRaceSell>(30, own.success(), own.error()); }},
        {"gift", REQUEST_TYPE_GIFT_ACTION,
         [&](Outcomes& own) {
             make<SrvActionGiftAction>(gift, SrvActionGiftAction::GIFT_ACTION_COLLECT, own.success(), own.error());
         }},
        {"hourly bonus", REQUEST_TYPE_GET_HOURLY_BONUS,
         [](Outcomes& own) { make<SrvActionGetHourlyBonus>(own.success(), own.error(), false); }},
        {"power play", REQUEST_BUY_POWER_UPS,
         [](Outcomes& own) { make<SrvActionBuyPowerup>(500, 1, "7", own.success(), own.error()); }},
    };
    // Each case runs twice, once with a good reply and once with error 504, since a late refusal
    // must be dropped just as a late success is.
    for (const bool refused : {false, true}) {
        for (const auto& [name, requestType, send] : cases) {
            // A token has to be in place before the request is made, as without one it would not
            // be sent and there would be no late reply to test.
            SrvBaseAction::setAuthToken(std::string("session of ") + name);
            refused ? server.failNext(requestType, 504) : server.replyJson(requestType, R"({"giftId":5,"id":1})");
            server.hold();
            Outcomes own;
            send(own);
            // An empty token ends the login while the reply is still held back.
            SrvBaseAction::setAuthToken("");
            analytics().clear();
            // The baselines are taken after the login has ended and before the release, so a
            // difference can come only from the reply.
            const std::size_t exchanges = server.envelopes().size();
            const int counted = Model::shared().portfolioAssetsCounter();
            server.release();
            advance(1s);

            // Its owner hears once that it ended with its login, or that it was not sent (a side game's turn waits for
            // a read of its login), and of nothing that the reply says.
            EXPECT_THAT(own.results, IsEmpty()) << name;
            // One matcher inside ElementsAre means exactly one error: a second one, raised by the
            // reply itself, would fail the test.
            EXPECT_THAT(idsOf(own.errors), testing::ElementsAre(testing::AnyOf(SrvBaseAction::ERROR_LOGIN_ENDED,
                                                                               SrvBaseAction::ERROR_NOT_SENT)))
                << name;
            EXPECT_EQ(server.envelopes().size(), exchanges) << name << " was followed up";
            EXPECT_THAT(analytics().all(Service::Game, "customEvent"), IsEmpty()) << name;
            EXPECT_THAT(analytics().names(Service::Game), IsEmpty()) << name;
            EXPECT_EQ(Model::shared().portfolioAssetsCounter(), counted) << name;
        }
    }

    // The two passes used sale ids 1 and 2, so this sale is number 3. The count of 2 below is
    // those two passes, which shows that this one did not reach the server.
    Outcomes own;
    make<SrvActionSell>(++saleId, own.success(), own.error(), SellOptions{});
    settle();
    EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), 2) << "Nothing is sent while nobody is logged in";
    EXPECT_THAT(idsOf(own.errors), testing::ElementsAre(SrvBaseAction::ERROR_NOT_SENT));
}

TEST_F(LateReply, ATimeOutOfAnEndedLoginFailsNobody) {
    server.hold();
    Outcomes own;
    make<SrvActionSell>(1, own.success(), own.error(), SellOptions{});
    // Replacing the token ends the old login just as clearing it does. The 300 s that follow give
    // the held request time to run out, and its owner must still hear one error and not a second
    // for the time-out.
    SrvBaseAction::setAuthToken("the next session");
    advance(300s);
    EXPECT_THAT(idsOf(own.errors), testing::ElementsAre(SrvBaseAction::ERROR_LOGIN_ENDED));
}

} // namespace
} // namespace vq
