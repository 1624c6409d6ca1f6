/*
 * Feeds requests scripted replies and checks what they make of them: the value given to the
 * success callback, the changes in the shared models, and the events and analytics that follow.
 * Most tests go through resultOf(), which fails the test if the request reports an error. Where an
 * error is expected, the test makes the request itself and collects the outcome. Tests that depend
 * on levels or existing positions call loadWorld() first, so their expected counts start from that
 * world and not from zero.
 */
#include "core/Shell.h"
#include "core/config/Config.h"
#include "core/events/AppEventBus.h"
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
#include "data/model/ABTestModel.h"
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/GiftModel.h"
#include "data/model/Model.h"
#include "data/model/SideGamesModel.h"
#include "data/model/Universe.h"

namespace vq {
namespace {

using testing::ElementsAre;
using Replies = DataTest;

TEST_F(Replies, ALoginKeepsItsTokenAndFailsWithoutOne) {
    // The server's clock is put 5 s behind the local one. After another 3 s the difference must
    // still be 5000 ms, which holds only if the model carries the server time forward instead of
    // returning the stamp it was given.
    const std::string serverTime = numberToText(wallClockMilliseconds() - 5000);
    resultOf<SrvActionLogin>(100, R"({"authToken":"key","isNewPlayer":"1","srvTimestamp":)" + serverTime + "}", "t",
                             true, 3, 3);
    EXPECT_TRUE(UserModel::current()->isNewPlayer);
    advance(3s);
    EXPECT_EQ(Model::shared().currentServerTime(), wallClockMilliseconds() - 5000);

    // A reply with an empty token is a failure even though the exchange itself went well, and the
    // token of the earlier login stays in force.
    server.replyJson(100, R"({"authToken":""})");
    make<SrvActionLogin>("t", true, 3, 3, outcomes.success(), outcomes.error());
    settle();
    EXPECT_THAT(outcomes.errorMessages(), ElementsAre("Invalid Auth Token"));
    EXPECT_EQ(SrvBaseAction::authToken(), "key");
}

TEST_F(Replies, ANewLevelInTheFiguresIsFollowedAndReportedOnce) {
    loadWorld();
    // This is 2^32 - 1, above the range of a signed 32-bit integer, and the level report must
    // still go out with it configured.
    Config::Instance().addValue("clariticsSessionID", 4294967295.0);
    // The player starts at level 102. The first figures move him to 103, which is number 3 and is
    // reported. The second repeat 103 and report nothing. The third name 999, which the world
    // lacks: the evolution model takes the id, but the level number stays 3 and no report follows.
    for (const char* figures : {R"({"levelId":103,"totalValue":7})", R"({"levelId":103})", R"({"levelId":999})"})
        resultOf<SrvActionGetVolitileUserDetails>(220, figures);
    EXPECT_EQ(Universe::shared().currentLevelNumber(), 3);
    EXPECT_EQ(EvolutionModel::instance().currentId(), 999);
    EXPECT_THAT(analytics().names(Service::Game), ElementsAre("levelUp"));
    // An unreadable coins value does not spoil the other figures of the same reply.
    EXPECT_EQ(resultOf<SrvActionGetVolitileUserDetailsWithId>(220, R"({"coins":"x","totalValue":7})", 8)["totalValue"],
              7);
}

// Records the two calls that trades make on the screen and ignores the rest. The trade test writes
// the bus events into the same list, so the order between events and screen calls can be checked
// as one sequence.
class GameScreen : public Object, public IGameScreen {
public:
    std::vector<std::string> calls;

    void updateAutoSale() override { calls.push_back("autoSale"); }
    void testAndShowPostSell(int id, bool) override { calls.push_back("postSell " + std::to_string(id)); }
    void activateSectionStack(bool) override {}
    int getRunnedTimeForTo(int) const override { return 0; }
    bool isNavigating() const override { return false; }
    void finishNavigation() override {}
    void reset(const Task&, bool) override {}
    void showPreviousController(bool, const Task&) override {}
    void openCategories(const Value&, bool) override {}
    void openGameBoard(const Value&, const Value&) override {}
    void showFriendsLeaderBoard() override {}
};

TEST_F(Replies, OnlyATradeThatWentThroughCounts) {
    loadWorld();
    const auto screen = make<GameScreen>();
    Shell::installGameScreen(screen);
    // These listeners fire once, so "BUY_TRY" in the list comes from the refused buy and
    // "BUY_SUCCESS" from the buy after it. The third buy shows up only as the second "autoSale".
    for (const char* type : {"BUY_TRY", "BUY_SUCCESS", "SELL_TRY", "SELL_SUCCESS"})
        AppEventBus::addOnce(type, {screen, [&screen, type] { screen->calls.push_back(type); }});
    server.replyJson(212, R"({"rechargeTime":60})");
    // Drops the exchanges of the load, so the next call lists the trades alone.
    takePosts();

    // The loaded world has one ordinary position, so the counter starts at 1. The refused buy
    // leaves it there, the next two raise it to 3, and the sale brings it back to 2.
    server.failNext(186, 700);
    make<SrvActionBuy>(2, 50, 1, 100);
    settle();
    EXPECT_EQ(Model::shared().portfolioAssetsCounter(), 1);

    resultOf<SrvActionBuy>(186, "null", 2, 50, 1, 100);
    resultOf<SrvActionBuy>(186, "null", 3, 50, 1, 100);
    // The refused buy does not ask for the recharge time. The first good one does and learns of 60
    // s, which are still running when the last buy is answered.
    EXPECT_EQ(takePosts(), "186 186 212 186") << "a running countdown is not asked for again";
    EXPECT_EQ(Model::shared().portfolioAssetsCounter(), 3);

    resultOf<SrvActionSell>(187, "{}", 2);
    EXPECT_EQ(Model::shared().portfolioAssetsCounter(), 2);
    EXPECT_EQ(GameBoardModel::instance().portfolioAssetsCounter(), 2);
    EXPECT_THAT(screen->calls, ElementsAre("BUY_TRY", "BUY_SUCCESS", "autoSale", "autoSale", "SELL_TRY", "postSell 2",
                                           "SELL_SUCCESS", "autoSale"));
    // Two good buys and one sale make three reports; the refused buy adds none.
    EXPECT_EQ(analytics().all(Service::Game, "customEvent").size(), 3u);
    Shell::withdrawGameScreen(screen);
}

TEST_F(Replies, OnlyThePlayersOwnPortfolioSetsTheRunningBonusGames) {
    server.replyJson(225, R"([{"id":1,"price":10},{"id":2},{"id":3}])");
    server.replyJson(170, R"([{"id":90,"tradingObjectId":1,"price":9}])");
    const char* withBonusGame =
        R"([{"id":80,"toId":1,"gameType":1},{"toId":2,"gameType":2,"sideGameType":1,"sideGameId":7,"profit":12.7}])";
    const SideGamesModel& sideGames = SideGamesModel::instance();

    // The row for object 1 is put together from three replies: toId and gameType come from 222, id
    // 1 from 225, and tradingObjectId and price 9 from 170, whose price wins over the 10 in 225.
    // The bonus game on object 2 is left out of the result and goes to the side games model, where
    // its profit of 12.7 becomes 12.
    EXPECT_EQ(resultOf<SrvActionUpdatePortfolio>(222, withBonusGame, 21, true),
              json(R"([{"id":1,"toId":1,"tradingObjectId":1,"gameType":1,"price":9}])"));
    EXPECT_EQ(sideGames.getActiveGameDataForTO(2)->profit, 12);

    // Player 22 is somebody else, so his empty portfolio leaves the running game alone. The id -1
    // stands for the current player, and the same empty reply then clears it.
    resultOf<SrvActionUpdatePortfolio>(222, "[]", 22, false);
    EXPECT_TRUE(sideGames.getActiveGameDataForTO(2));
    resultOf<SrvActionUpdatePortfolio>(222, "[]", -1, false);
    EXPECT_FALSE(sideGames.getActiveGameDataForTO(2));
}

TEST_F(Replies, APositionListFiltersItsRowsButCountsThemAll) {
    using Ids = std::vector<int>;
    const char* rows = R"([{"toId":1,"gameType":"1"},{"toId":2,"gameType":3,"sideGameType":2},{"toId":3,"gameType":3},
                           {"toId":4,"gameType":3,"sideGameType":1,"sideGameId":7},{"toId":5,"gameType":3,"sideGameId":8}])";
    // Asks for game type 3, side game type 1 and side game 7. Row 1 fails on the game type, row 2
    // on the side game type and row 5 on the side game id. Row 3 names no side game at all and
    // passes, as does row 4, which matches throughout.
    EXPECT_EQ(column(resultOf<SrvActionPortfolioList>(226, rows, Ids{1}, 3, 1, Ids{7}), "toId"), json("[3,4]"));
    EXPECT_EQ(Model::shared().portfolioAssetsCounter(), -1);
    // Without ids the request goes out as 222, the whole portfolio, and this one sets the counter.
    // It becomes 1 for the single row of game type "1", although the filter for type 3 keeps that
    // row out of the result.
    resultOf<SrvActionPortfolioList>(222, rows, Ids{}, 3, 0, Ids{});
    EXPECT_EQ(Model::shared().portfolioAssetsCounter(), 1);
    EXPECT_EQ(resultOf<SrvActionGetMissionTradeObjectData>(226, rows, Ids{1}),
              json(R"([{"toId":1,"gameType":"1","entityType":555555}])"));
}

TEST_F(Replies, APositionListWithARowThatIsNoPositionIsNoReply) {
    using Ids = std::vector<int>;
    // One bad row is enough to refuse the whole list, whether it is null, a number, a list or a
    // record without the fields of a position.
    for (const char* rows : {R"([{"toId":3,"gameType":3},null])", R"([0,{"toId":3,"gameType":3}])", R"([[]])",
                             R"([{"toId":3,"gameType":3},{}])"}) {
        Outcomes own;
        server.replyJson(226, rows);
        make<SrvActionPortfolioList>(Ids{3}, 3, 1, Ids{}, own.success(), own.error());
        settle();
        EXPECT_TRUE(own.results.empty()) << rows;
        EXPECT_THAT(own.errorMessages(), testing::Not(testing::IsEmpty())) << rows;
    }
    // Nor is a read of a board whose positions are missing: each of its trade objects would read as unbought.
    for (const char* rows : {R"([{"toId":3,"gameType":3}])", R"([{"toId":3,"gameType":3},[]])"}) {
        Outcomes own;
        server.replyJson(181, R"([{"id":3,"entityType":11,"price":5}])");
        server.replyJson(226, rows);
        make<SrvActionUpdateTradingObjects>(1, Ids{3}, 3, 0, Ids{}, false, own.success(), own.error());
        settle();
        // The first reply ends in "}]" and is a good list, so it gives one result. The second ends
        // in "[]]" because of its bad row and gives none.
        EXPECT_EQ(own.results.size(), std::string_view(rows).ends_with("}]") ? 1u : 0u) << rows;
    }
}

TEST_F(Replies, AnUpDownGameGivesItsTagBack) {
    Value extraData;
    server.fail(286, 721);
    // No turn goes out before a read has shown the game: here without a round, and then with one.
    SrvActionSideGameTurn::learnFromRead(SrvBaseAction::sendCount(), 8, false);
    make<SrvActionSideGameBuyUpDown>(8, true, 50, 3, 5, nullptr,
                                     detached([&](const SrvBaseActionError& error) { extraData = error.extraData; }));
    settle();
    // The tag is made from the last constructor argument, 5, and comes back with the error, so the
    // caller can tell which view the game belonged to.
    EXPECT_EQ(extraData, json(R"({"tradeObjectViewId":5,"id":5})"));
    SrvActionSideGameTurn::learnFromRead(SrvBaseAction::sendCount() + 1, 8, true);
    // A success gives the same tag, and the id 99 of the reply does not replace its id 5.
    EXPECT_EQ(resultOf<SrvActionSideGameSellUpDown>(287, R"({"id":99})", 8, 3, 5), extraData);
}

TEST_F(Replies, ALongListOfPacksIsHalvedByItsABTest) {
    // Despite its name the list has seven rows; the one with id 0 and order "0" is kept out of the
    // ordinary result, which leaves six.
    const char* six = R"([{"id":1},{"id":2,"order":2},{"id":0,"order":"0"},{"id":3},{"id":4},{"id":5},{"id":6}])";
    const char* seven = R"([{"id":1},{"id":2},{"id":3},{"id":4},{"id":5},{"id":6},{"id":7}])";
    ABTestModel::instance().init(ABTestModel::AB_TEST_BUY_LEVERAGE);
    // With the other test running, the coin packs show their first half, and an odd list gives
    // that half the extra row: 4 of 7. The leverage packs show their second half, 3 of 6.
    EXPECT_EQ(column(resultOf<SrvActionGetCoinsData>(230, seven), "id"), json("[1,2,3,4]"));
    EXPECT_EQ(column(resultOf<SrvActionGetLeverageBuyDetails>(240, six), "id"), json("[4,5,6]"));
    ABTestModel::instance().init(ABTestModel::AB_TEST_BUY_CONINS);
    // Now the coin packs show the second half, rows 5 to 7. Six coin packs are too few to be
    // halved and come back whole.
    EXPECT_EQ(column(resultOf<SrvActionGetCoinsData>(230, seven), "id"), json("[5,6,7]"));
    EXPECT_EQ(column(resultOf<SrvActionGetCoinsData>(230, six), "id"), json("[1,2,3,4,5,6]"));

    // With the last argument set, the request gives just the row that the ordinary result leaves
    // out. The server still answers with the list of six.
    make<SrvActionGetCoinsData>(outcomes.success(), nullptr, Lazy::No, true);
    settle();
    EXPECT_EQ(column(outcomes.results.at(0), "id"), json("[0]"));
}

TEST_F(Replies, ARechargeTimeOfZeroIsAGoodReply) {
    // Zero has to stay apart from a missing or unreadable time, which both give -1. A number sent
    // as text is read like a number.
    const std::pair<const char*, int> cases[] = {
        {R"({"rechargeTime":0})", 0}, {R"({"rechargeTime":"30"})", 30}, {R"({"rechargeTime":"soon"})", -1}, {"{}", -1}};
    for (const auto& [reply, seconds] : cases) {
        EXPECT_EQ(resultOf<SrvActionGetLeverageRechargeCountdown>(212, reply).toInt(), seconds);
        EXPECT_EQ(Model::shared().leverageCountDown(), seconds);
    }
}

TEST_F(Replies, TheMascotsGiftsComeFirstAndEachActionIsReported) {
    resultOf<SrvActionGetReceivedGifts>(
        371, R"([{"entityType":44,"giftId":1,"senderId":8},{"entityType":44,"giftId":2,"senderId":0},
        {"entityType":44,"giftId":3,"senderId":"8"},{"entityType":44,"giftId":4,"senderId":9,"senderExtId":"0"}])");
    GiftModel& model = GiftModel::instance();
    model.populateGiftSenderData(json(R"([{"id":8,"firstname":"Bo"}])"));
    std::string order;
    for (const Ref<GiftVO>& gift : model.gifts())
        order += std::to_string(gift->id) + (gift->sender ? gift->sender->firstName : "") + " ";
    // Gifts 4 and 2 come from the mascot, one by its external id "0" and the other by its sender
    // id 0, and both go before the players' gifts. Gift 3 finds its sender Bo although its
    // senderId is the text "8".
    EXPECT_EQ(order, "4 2 1Bo 3Bo ");

    // The gift is looked up again for each action, so it must still be in the model after action
    // 1; it leaves once both are done.
    for (int action : {1, 2})
        resultOf<SrvActionGiftAction>(372, "{}", model.getGiftById(1), action);
    // Collected and sent back, the gift is gone: its removal is not sent, and whoever asked hears so.
    Outcomes removal;
    make<SrvActionGiftAction>(model.getGiftById(1), 3, removal.success(), removal.error());
    settle();
    ASSERT_EQ(removal.errors.size(), 1u);
    EXPECT_EQ(removal.errors[0].errorID(), SrvBaseAction::ERROR_NOT_SENT);
    EXPECT_THAT(analytics().names(Service::Game), ElementsAre("giftAccepted", "giftSent"));
    EXPECT_THAT(analytics().names(Service::Web), ElementsAre("Accept gift", "Send gift"));
}

TEST_F(Replies, LeaderboardsDropAnonymousPlayersAndFeedRowsAreTagged) {
    EXPECT_EQ(resultOf<SrvGetLeaderBoardPopupData>(273, R"([{"extAppId":3},{"extAppId":1}])", 273),
              json(R"([{"extAppId":1}])"));
    EXPECT_EQ(resultOf<SrvActionGetGameFeedAggregated>(441, "[{}]", "0", "", ""),
              json(R"([{"entityType":555,"intervalType":"0"}])"));
}

} // namespace
} // namespace vq
