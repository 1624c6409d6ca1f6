/*
 * Loads a scripted game world through SrvActionGetUniverse and checks what reaches the shared
 * models, which requests go out, and that a failed load leaves the models empty. Tests of a fault
 * script the whole world first, then replace single replies by request type, and only then start
 * the action and let it settle. The last tests move time on to follow the market refreshes that a
 * loaded world asks for by itself.
 */
#include "data/DataTest.h"
#include "data/actions/SrvActionGetUniverse.h"
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/GiftModel.h"
#include "data/model/Model.h"
#include "data/model/SideGamesModel.h"
#include "data/model/Universe.h"
#include "data/model/UserModel.h"

namespace vq {
namespace {

class WorldLoad : public DataTest {
protected:
    // Holds only where no load has succeeded before in the same test, as the models are shared.
    // The asset counter starts at -1, which keeps "never loaded" apart from a portfolio of 0.
    void expectNothingFilled() {
        EXPECT_EQ(Universe::shared().data(), Value::record());
        EXPECT_EQ(Model::shared().data(), Value::record());
        EXPECT_EQ(Model::shared().portfolioAssetsCounter(), -1);
        EXPECT_EQ(UserModel::current()->firstName, "");
        EXPECT_EQ(UserModel::current()->coins, 0);
        EXPECT_FALSE(EvolutionModel::instance().current());
        EXPECT_TRUE(GameBoardModel::instance().tradigObjects().empty());
        EXPECT_TRUE(GiftModel::instance().giftPackages().empty());
    }
};

TEST_F(WorldLoad, IsOneBatchThatFillsEveryModel) {
    const auto changes = countEvents(Model::shared(), "change");
    const Value tree = loadWorld();

    // The order counts as well, since the posts are compared as one text: the world's batch in
    // brackets, then the market request 290 on its own, then a second, smaller batch.
    EXPECT_EQ(takePosts(), "[220,161,141,201,151,191,110,194,222,316,291,373,400] 290 [225,222]");
    EXPECT_TRUE(tree.isSameAs(Universe::shared().data()));
    EXPECT_EQ(*changes, 2);
    EXPECT_TRUE(Model::shared().previousData().isSameAs(Model::shared().data()));
    EXPECT_EQ(Model::shared().data()["totalValue"], 2000);
    EXPECT_EQ(Model::shared().portfolioAssetsCounter(), 1);

    const auto player = UserModel::current();
    EXPECT_EQ(player->totalAssets, 500);
    EXPECT_EQ(player->nameOfFund, "Ada's fund");
    EXPECT_EQ(player->invitedBy, -1);

    EXPECT_EQ(EvolutionModel::instance().current()->number, 2);
    EXPECT_EQ(EvolutionModel::instance().getEvolutionByLevelId(103)->newWorlds[0]["id"], 3);
    EXPECT_TRUE(EvolutionModel::instance().current()->newWorlds.isNull());
    EXPECT_EQ(GiftModel::instance().getGiftPackageById(1)->amount, 250);
    EXPECT_EQ(SideGamesModel::instance().getSideGame(71)->tradingObjects, std::vector{1});
    EXPECT_FALSE(SideGamesModel::instance().getSideGame(70));
    EXPECT_EQ(Universe::shared().missionCatalogue().size(), 1);
    EXPECT_EQ(tree["dailyBonusData"]["order"], 3);
    EXPECT_EQ(tree["lastSessionData"], json(R"({"logoutTotalAssets":900,"logoutTimestamp":5})"));
}

TEST_F(WorldLoad, LinksOnlyWhatIsActive) {
    const Value categories = loadWorld()["categories"];
    EXPECT_FALSE(categories.has("11"));
    EXPECT_EQ(categories[12]["displayOrder"], 2);
    EXPECT_EQ(categories[10]["geolocationId"], 1);
    EXPECT_EQ(categories[50]["geolocationId"], 4);
    EXPECT_EQ(categories[10]["tradingObjects"].size(), 4);
    EXPECT_FALSE(categories[10].has("sideGames"));
    EXPECT_EQ(categories[30]["sideGames"][0]["worldId"], 3);
    EXPECT_EQ(GameBoardModel::instance().getTradeObjectById(1)->worldId, 1);
    // Object 9 is kept in the model although no world links to it; -1 marks that.
    EXPECT_EQ(GameBoardModel::instance().getTradeObjectById(9)->worldId, -1);
}

TEST_F(WorldLoad, ALockShowsThroughTheWorldTheLevelAndTheCategoryMapAlike) {
    const Value tree = loadWorld();
    // Reads category 12 afresh by three paths at each call, so a path that held its own copy would
    // disagree after a change.
    const auto locks = [&] {
        return Value::list({tree["worlds"][1]["categories"][12]["is_locked"],
                            tree["levels"][103]["newCategories"][0]["is_locked"], tree["categories"][12]["is_locked"]});
    };
    EXPECT_EQ(locks(), json("[true,true,true]"));
    EXPECT_EQ(tree["worlds"][5]["is_locked"], false) << "its level is not in the tree";

    Universe::shared().getLevelByID(103)["newCategories"][0].set("is_locked", false);
    EXPECT_EQ(locks(), json("[true,true,true]")) << "that was a copy";

    // Reaching level 103 opens the category that this level brings, and the tree returned by the
    // load sees it because it shares its values with Universe.
    Universe::shared().setCurrentLevelID(103);
    EXPECT_EQ(locks(), json("[false,false,false]"));
}

TEST_F(WorldLoad, OneRefusedMemberFillsNoModel) {
    scriptWorld();
    // A single failed member must fail the whole load, even though the other replies are good.
    server.fail(373, 504);
    Outcomes outcome;
    make<SrvActionGetUniverse>(outcome.success(), outcome.error());
    settle();
    EXPECT_EQ(outcome.errors.at(0).message(), "Subrequest Error");
    expectNothingFilled();
}

TEST_F(WorldLoad, AMissingListOrLevelFailsAndFillsNoModel) {
    // Besides nulls and values of the wrong shape, the table has well-formed replies that still
    // fail, such as a player on level 999, which the world does not have.
    const std::pair<int, const char*> faults[] = {
        {161, "null"},
        {141, "{}"},
        {201, "3"},
        {151, "null"},
        {194, "null"},
        {291, "null"},
        {220, "null"},
        {220, R"({"levelId":999,"coins":5})"},
        {161, R"([{"id":101,"number":1},{"id":102,"number":2},{"id":103,"number":3}])"}};
    for (const auto& [type, reply] : faults) {
        SCOPED_TRACE(type);
        // Scripts all replies anew, so that the fault of the pass before is gone; the faulty reply
        // has to come after it to take effect.
        scriptWorld();
        server.replyJson(type, reply);
        Outcomes outcome;
        make<SrvActionGetUniverse>(outcome.success(), outcome.error());
        settle();
        EXPECT_THAT(outcome.errors.at(0).message(), testing::StartsWith("The game world lacks"));
        // Nothing is reset between passes, so a model filled by one fault would also fail the
        // passes after it.
        expectNothingFilled();
    }
}

TEST_F(WorldLoad, DoesWithoutALastSessionAndSideGames) {
    scriptWorld();
    // Unlike the lists in the table above, these two may be null, and the load still succeeds.
    server.replyJson(316, "null");
    server.replyJson(400, "null");
    Outcomes outcome;
    make<SrvActionGetUniverse>(outcome.success(), outcome.error());
    settle();
    EXPECT_EQ(outcome.results.size(), 1u);
    EXPECT_FALSE(outcome.results.at(0).has("lastSessionData"));
}

TEST_F(WorldLoad, ASecondLoadWithoutATeardownDoublesNothing) {
    loadWorld();
    loadWorld();
    // The counts of a single load: a second load that appended would give 18 objects here and 10
    // side games below.
    EXPECT_EQ(GameBoardModel::instance().tradigObjects().size(), 9u);
    EXPECT_EQ(GameBoardModel::instance().sideGames().size(), 5u);
}

TEST_F(WorldLoad, TheMarketsAreRefreshedWhenTheNextOneChangesUntilARefreshFails) {
    loadWorld();
    // Takes the load's own posts out of the log, so that the later checks see only refreshes.
    takePosts();
    Universe& universe = Universe::shared();
    EXPECT_TRUE(universe.weekendMode());
    server.replyJson(290, R"({"1":{"id":77,"status":0,"nextStatus":900},"8":{"nextStatus":20}})");
    // One second short of the change, which is due 600 seconds after the load.
    advance(599s);
    EXPECT_EQ(takePosts(), "");
    EXPECT_EQ(universe.secondsToNextStatus(1), 1);

    advance(2s);
    EXPECT_EQ(takePosts(), "290");
    // Status and nextStatus come from the reply, but the location keeps its own id 1 against the
    // 77 sent, and its name.
    EXPECT_EQ(universe.getLocation(1), json(R"({"id":1,"name":"US","status":0,"nextStatus":900,"weekendMode":true})"));
    EXPECT_FALSE(universe.weekendMode());

    server.fail(290, 504);
    // Runs well past the 900 seconds just received: the one post is the refresh that failed, and
    // no other follows it.
    advance(2000s);
    EXPECT_EQ(takePosts(), "290");
}

TEST_F(WorldLoad, AnOverdueMarketIsAskedForAtOnceAndThenOnlyEveryTwoSeconds) {
    loadWorld();
    takePosts();
    const Value overdue = json(R"({"1":{"nextStatus":0},"2":{}})");
    // Each refresh is answered with the same overdue market, so the need for another never goes
    // away and only the two-second spacing holds the posts back.
    server.reply(290, overdue);
    Universe::shared().handleGeolocationVolitleData(overdue);
    advance(100ms);
    EXPECT_EQ(takePosts(), "290");
    advance(4s);
    // Four more seconds make room for two posts at that spacing.
    EXPECT_EQ(takePosts(), "290 290");
}

} // namespace
} // namespace vq
