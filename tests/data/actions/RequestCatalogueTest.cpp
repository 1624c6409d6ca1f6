/*
 * Keeps a table of requests beside the type and data that each must send, and uses it in two ways:
 * to compare the envelopes, and to give the reply hooks answers of the wrong kind. Two further
 * tests cover the login fields that depend on the configuration and requests that wait very long
 * for an answer. Making a request is enough to have it sent, so the hook test cancels the requests
 * before it puts them into a batch. A new request class belongs in the table, which brings it into
 * both uses.
 */
#include "core/bridges/ReceiptRequests.h"
#include "core/config/Config.h"
#include "core/protocol/SrvCompositeActionWrapper.h"
#include "data/DataTest.h"
#include "data/actions/BoardRequests.h"
#include "data/actions/GiftRequests.h"
#include "data/actions/LobbyRequests.h"
#include "data/actions/MissionRequests.h"
#include "data/actions/PortfolioRequests.h"
#include "data/actions/SessionRequests.h"
#include "data/actions/SideGameRequests.h"
#include "data/actions/SocialRequests.h"
#include "data/actions/StoreRequests.h"
#include "data/actions/TradingRequests.h"
#include "data/actions/WorldRequests.h"
#include "data/model/UserModel.h"

namespace vq {
namespace {

struct Case {
    // Zero marks a request that is made up of others and has no type of its own to script a reply
    // for.
    int type;
    // JSON text of the data alone, "null" for a request without any. Keys are compared letter for
    // letter, so sideGameTyep and sideGameType are not interchangeable between rows.
    const char* data;
    Ref<SrvBaseAction> request;
};

using Ids = std::vector<int>;
using Texts = std::vector<std::string>;

// Builds new requests on each call, so one pass may cancel or batch them without touching the
// next. A current player must be set beforehand: the rows that expect "21" and "555" take these
// ids from him.
std::vector<Case> everyRequest() {
    const auto gift = make<GiftVO>(json(R"({"entityType":44,"giftId":9})"));
    // Several classes have more than one row because their arguments change the type or the
    // fields. A login goes out as 100 or 102 by its second argument, and sends its token as
    // fbToken for apps 1 and 2, as extId for app 3 and not at all for app 4. A position list is
    // 222 without ids and 226 with them. A game type of 0 is null there but an empty text in the
    // portfolio state. The up/down game cuts an investment of 50.9 to 50, while an ordinary buy
    // keeps its 50.5.
    return {
        {100, R"({"fbToken":"t","tokenExpTime":100000,"extAppId":1,"deviceId":3})",
         make<SrvActionLogin>("t", true, 1, 3)},
        {100, R"({"fbToken":"t","tokenExpTime":100000,"extAppId":2,"deviceId":2})",
         make<SrvActionLogin>("t", true, 2, 2)},
        {100, R"({"extId":"t","extAppId":3,"deviceId":3})", make<SrvActionLogin>("t", true, 3, 3)},
        {100, R"({"extAppId":4,"deviceId":3})", make<SrvActionLogin>("t", true, 4, 3)},
        {102, R"({"extId":"t","extAppId":1,"deviceId":3})", make<SrvActionLogin>("t", false, 1, 3)},
        {101, "null", make<SrvActionLogout>()},
        {110, "null", make<SrvActionGetUserAccount>()},
        {110, R"({"id":"7"})", make<SrvActionGetUserAccount>("7")},
        {141, "null", make<SrvActionGetWorldList>()},
        {151, "null", make<SrvActionGetCategoryList>()},
        {161, "null", make<SrvActionGetLevelList>()},
        {162, "null", make<SrvActionTutorialComplete>()},
        {170, R"({"id":"","gameType":"","sideGameType":""})", make<SrvActionGetPortfolioState>(-1, 0, 0)},
        {170, R"({"id":7,"gameType":"1","sideGameTyep":""})", make<SrvActionStaticPortfolioList>(7)},
        {181, R"({"ids":[1,2]})", make<SrvActionGetVolitileList>(Ids{1, 2})},
        {186, R"({"toId":4,"investment":50.5,"buyTypeCode":2,"leverage":300})", make<SrvActionBuy>(4, 50.5, 2, 300)},
        {187, R"({"toId":4})", make<SrvActionSell>(4)},
        {191, "null", make<SrvActionGetAllMissions>()},
        {192, "null", make<SrvActionGetUserActiveMissions>()},
        {193, R"({"id":4})", make<SrvActionGetDailyChange>(4)},
        {194, R"({"id":1})", make<SrvActionGetTradingObjectList>(1)},
        {201, "null", make<SrvActionGetGeoLocationList>()},
        {212, "null", make<SrvActionGetLeverageRechargeCountdown>()},
        {220, "null", make<SrvActionGetVolitileUserDetails>()},
        {220, R"({"id":7})", make<SrvActionGetVolitileUserDetailsWithId>(7)},
        {222, R"({"id":"21","gameType":"1","sideGameType":null})", make<SrvActionPortfolioList>(Ids{}, 1, 0, Ids{})},
        {222, "null", make<SrvActionVolitilePortfolioList>(-1)},
        {223, R"({"id":0,"gameType":"3","sideGameType":"2"})", make<SrvActionGetPortfolioState>(0, 3, 2)},
        {225, R"({"id":0,"gameType":"1","sideGameTyep":""})", make<SrvActionVolitilePortfolioTradingObjects>(0)},
        {226, R"({"toIds":[4],"gameType":null,"sideGameType":"1"})",
         make<SrvActionPortfolioList>(Ids{4}, 0, 1, Ids{8})},
        {226, R"({"toIds":[4,5]})", make<SrvActionGetMissionTradeObjectData>(Ids{4, 5})},
        {230, "null", make<SrvActionGetCoinsData>()},
        {240, "null", make<SrvActionGetLeverageBuyDetails>()},
        {250, R"({"type":2})", make<SrvActionGetHourlyBonus>()},
        {250, R"({"type":1})", make<SrvActionGetHourlyBonus>(nullptr, nullptr, false)},
        {260, "null", make<SrvGetLeaderBoardFrieds>()},
        {270, "null", make<SrvGetLeaderBoardPopupData>(270)},
        {271, "null", make<SrvGetLeaderBoardPopupData>(271)},
        {272, "null", make<SrvGetLeaderBoardPopupData>(272)},
        {273, "null", make<SrvGetLeaderBoardPopupData>(273)},
        {280, "null", make<SrvActionGetVolatileExchanges>()},
        {286, R"({"gameId":8,"buyTypeCode":2,"investment":50,"gameType":3})",
         make<SrvActionSideGameBuyUpDown>(8, false, 50.9, 3)},
        {287, R"({"gameId":8,"gameType":2})", make<SrvActionSideGameSellUpDown>(8, 2)},
        {290, "null", make<SrvActionGetVolatileGeoLocationData>()},
        {291, "null", make<SrvActionGetDailyBonus>()},
        {310, "null", make<SrvActionGetUserStats>()},
        {310, R"({"id":0})", make<SrvActionGetUserStats>(0)},
        {315, "null", make<SrvActionKeepLoggedIn>()},
        {316, "null", make<SrvActionGetLastSessionData>()},
        {320, R"({"activityType":3,"contextType":null,"contextId":null,"messageText":"","recipients":null})",
         make<SrvActionReportSocialActivity>(3)},
        {320, R"({"activityType":2,"contextType":1,"contextId":0,"messageText":"Hi","recipients":["5"]})",
         make<SrvActionReportSocialActivity>(2, 1, 0, "Hi", Texts{"5"})},
        {330, "null", make<SrvActionGetPromotions>()},
        {340, R"({"id":3})", make<SrvActionMissionStartProgress>(3)},
        {370, R"({"packageId":1,"recipients":["5","6"]})", make<SrvActionSendGift>(1, Texts{"5", "6"})},
        {371, "null", make<SrvActionGetReceivedGifts>()},
        {372, R"({"giftId":9,"action":2})", make<SrvActionGiftAction>(gift, 2)},
        {373, "null", make<SrvActionGetGiftPackages>()},
        {386, R"({"gameId":8,"toId":4,"investment":50,"buyTypeCode":1,"gameType":3})",
         make<SrvActionPairRaceBuyUpDown>(8, 4, 50)},
        {387, R"({"gameId":8,"gameType":3})", make<SrvActionPairRaceSell>(8)},
        {400, "null", make<SrvActionGetSideGames>()},
        {420,
         R"({"productId":"a","transactionId":"o","receipt":"{\"purchases\":[{\"itemId\":\"a\",\"orderId\":\"o\"}]}"})",
         make<SrvActionProcessGooglePlayReceipt>(json(R"({"purchases":[{"itemId":"a","orderId":"o"}]})"))},
        {430,
         R"({"ticket":"{\"invalidProductIds\":null,\"originalErrorId\":null,\"originalTransactionId\":null,\"productId\":\"p\",\"transactionId\":null,\"validProducts\":null,\"receipt\":\"r\"}"})",
         make<SrvActionProcessAppStoreReceipt>(json(R"({"receipt":"r","productId":"p"})"))},
        {440, R"({"filter_type":"1","criteria":"2"})", make<SrvActionGetGameFeed>("1", "2")},
        {441, R"({"filterType":"0","criteria":"","intervalType":"2"})",
         make<SrvActionGetGameFeedAggregated>("0", "", "2")},
        {450, R"({"external_id":"55","migrated_from":"21"})", make<SrvActionMergeAccountsData>("55", "21")},
        {500, R"({"srcExtId":"b","dstExtId":"a","transactionType":9,"entityId":"3"})",
         make<SrvActionPlaceOrder>(9, "3", "a", "b")},
        {500, R"({"srcExtId":"555","dstExtId":"555","transactionType":1,"entityId":"3"})", make<SrvActionBuyCoins>(3)},
        {500, R"({"srcExtId":"555","dstExtId":"555","transactionType":2,"entityId":"3"})",
         make<SrvActionBuyPowerup>(1000, 5, "3")},
    };
}

using RequestCatalogue = DataTest;

TEST_F(RequestCatalogue, EveryRequestHasItsTypeAndData) {
    for (const auto& [type, data, request] : everyRequest()) {
        // The content type 200 and response type 100 are the same for all rows; only the type and
        // the data differ.
        const Value expected = Value::record(
            {{"requestType", type}, {"contentType", 200}, {"responseType", 100}, {"requestData", json(data)}});
        EXPECT_EQ(request->requestData(), expected) << request->type();
    }
}

TEST_F(RequestCatalogue, ASocialLoginCarriesTheTrackerAndTheTokensLifetime) {
    // Set before the login is made, and with both kinds swapped: the tracker is given as a number
    // and sent as text, the lifetime is given as text and sent as a number. Without these values
    // the table's rows show a lifetime of 100000 and no tracker.
    Config::Instance().addSource(json(R"({"tracker":12,"TOKEN_EXP_TIME":"3600"})"));
    EXPECT_EQ(make<SrvActionLogin>("t", true, 1, 3)->requestData()["requestData"],
              json(R"({"fbToken":"t","tokenExpTime":3600,"tracker":"12","extAppId":1,"deviceId":3})"));
}

// The game feeds wait 2000 s for their answer, longer than the line holds an exchange of its own accord; the line then
// waits as long, and the request's own time-out is what ends it.
TEST_F(RequestCatalogue, ARequestWaitsForItsAnswerAsLongAsItsOwnTimeOut) {
    constexpr int FEED_TIMEOUT = 2000;
    server.replyJson(REQUEST_TYPE_GET_GAME_FEED, "[]");
    server.replyJson(REQUEST_TYPE_GET_GAME_FEED_AGGREGATED, "[]");
    for (const bool isAnswered : {true, false}) {
        SCOPED_TRACE(isAnswered);
        // The fixture's outcomes serve both passes, so the first pass's results must go before the
        // second counts its own.
        outcomes = {};
        server.hold();
        make<SrvActionGetGameFeed>("0", "", outcomes.success(), outcomes.error(), FEED_TIMEOUT);
        make<SrvActionGetGameFeedAggregated>("0", "", "1", outcomes.success(), outcomes.error(), FEED_TIMEOUT);
        // Stops at 1999 s, one second short of the time-out, where neither request may have given
        // up yet.
        advance(Seconds(FEED_TIMEOUT) - 1s);
        EXPECT_THAT(outcomes.errorMessages(), testing::IsEmpty());
        if (!isAnswered)
            advance(1s);
        // In the first pass the answers arrive at 1999 s and both count. In the second the clock
        // has reached 2000 s, so both requests have already failed, and the answers released now
        // must add no result.
        server.release();
        settle();
        EXPECT_EQ(outcomes.results.size(), isAnswered ? 2u : 0u);
        EXPECT_EQ(outcomes.errorMessages(), isAnswered ? Texts{} : Texts(2, "Request Timeout reached"));
    }
}

// Gives the reply hooks nine answers of unfitting shape, with a world loaded first so that hooks
// which look things up in the models find something there. The test passes if the batch still
// finishes normally, whatever its members make of their replies.
TEST_F(RequestCatalogue, EveryReplyHookBearsRepliesOfTheWrongKind) {
    loadWorld();
    const char* const replies[] = {"null",
                                   "{}",
                                   "[]",
                                   "7",
                                   R"("text")",
                                   "true",
                                   R"([null,3,[],{}])",
                                   R"({"id":[],"coins":"x","levelId":{},"authToken":[],"rechargeTime":{}})",
                                   R"([{"id":{},"toId":[],"gameType":"x","eventData":4,"order":[],"senderId":{}}])"};
    for (const char* reply : replies) {
        // Made anew for each reply, because the requests of the last round have been cancelled and
        // used up in its batch.
        std::vector<Case> cases = everyRequest();
        // These two send several requests of their own and so have no row in the table; they are
        // added here to have their hooks run as well.
        cases.push_back({0, "", make<SrvActionUpdatePortfolio>(-1, true)});
        cases.push_back({0, "", make<SrvActionUpdateTradingObjects>(10, Ids{1}, 1, 0, Ids{}, true)});
        ActionList members;
        for (const Case& each : cases) {
            // Takes the request off its own way to the server, so that it goes out just once, as a
            // member of the batch.
            each.request->cancel();
            members.push_back(each.request);
            if (each.type != 0)
                server.replyJson(each.type, reply);
        }
        // Only a batch hands a hook its reply exactly as it came, null included.
        Outcomes outcome;
        make<SrvCompositeActionWrapper>(members, outcome.success(), outcome.error());
        settle();
        // The batch as a whole must succeed exactly once, even where a member rejects its reply; a
        // hook that threw or held the batch up would show here.
        EXPECT_EQ(outcome.results.size(), 1u) << reply;
    }
}

} // namespace
} // namespace vq
