/*
 * Drives the game board through its timed polls and checks how the replies end up in the figures
 * of the trade objects. Choosing a category starts a poll that sends 181, 226 and 223 as one
 * batch, and the three replies are merged and announced together. Other tests cover the timer for
 * exchange changes, the sorting of side games into categories, and the scripted instrument of the
 * tutorial. The model is a shared instance, so the order of category changes, held replies and
 * time steps matters within each test.
 */
#include "data/model/GameBoardModel.h"
#include "core/protocol/SrvActionEngine.h"
#include "data/DataTest.h"
#include "data/model/TutorialModel.h"
#include "data/model/Universe.h"

namespace vq {
namespace {

// Starts each test with a loaded world, an emptied list of posts and standing replies for the
// three parts of a poll. The replies are set before the engine is resumed, so that no request can
// run without one. No category is chosen yet, so the tests decide when polling begins.
class Board : public DataTest {
protected:
    Board() {
        loadWorld();
        takePosts();
        server.replyJson(
            181,
            R"([{"entityType":11,"id":1,"dailyChange":2,"price":10},{"entityType":11,"id":2,"dailyChange":-3,"price":20},
                        {"entityType":11,"id":3,"dailyChange":0.5,"price":30},{"entityType":11,"id":4,"dailyChange":1,"price":40}])");
        server.replyJson(226, "[]");
        server.replyJson(223, "[]");
        SrvActionEngine::resume();
    }

    static GameBoardModel& model() { return GameBoardModel::instance(); }
    static TradingObjectVolytileDataVO& figures(int id) { return *model().getTradeObjectById(id)->volytileData(); }
};

TEST_F(Board, IsPolledAtOnceThenEveryFourSecondsAndNotAfterLeaving) {
    model().setActiveCategotyId(10);
    advance(1s);
    EXPECT_EQ(takePosts(), "[181,226,223]");
    // Choosing the category that is already active must not restart the poll. The polls go on at 4
    // and 8 seconds, which gives two batches by second 9, where a restart would have added one at
    // once.
    model().setActiveCategotyId(10);
    advance(8s);
    EXPECT_EQ(takePosts(), "[[181,226,223]] [[181,226,223]]");

    // Switching the graph on and off again straight away leaves a single request and no repeating
    // one, as the silence after leaving the board confirms.
    model().activateGraphUpdate(model().getTradeObjectById(1));
    model().activateGraphUpdate(model().getTradeObjectById(1), false);
    settle();
    EXPECT_EQ(takePosts(), "193");
    model().setActiveCategotyId(-1);
    advance(130s);
    EXPECT_EQ(takePosts(), "");
}

TEST_F(Board, APairRaceIsPolledEveryTwoSecondsWithItsOwnFilters) {
    model().setActiveCategotyId(30);
    // With polls at 0, 2 and 4 seconds, five seconds hold three batches.
    advance(5s);
    EXPECT_EQ(lastPost()["requestData"][0]["requestData"][1]["requestData"],
              json(R"({"toIds":[2,1],"gameType":"3","sideGameType":"2"})"));
    EXPECT_EQ(takePosts(), "[181,226,223] [[181,226,223]] [[181,226,223]]");

    model().setActiveCategotyId(10);
    settle();
    // Leaving the race must also drop its side games, or the filters of the next poll would still
    // name them. The check below sees an empty sideGameType.
    EXPECT_TRUE(model().activeSideGames().empty());
    EXPECT_EQ(lastPost()["requestData"][2]["requestData"], json(R"({"id":10,"gameType":"1","sideGameType":""})"));
}

TEST_F(Board, MergesPositionsAndMarksBestWorstAndPopular) {
    server.replyJson(226, R"([{"entityType":8,"id":900,"toId":3,"gameType":1,"state":1,"investment":50,"change":-0.4},
                    {"entityType":8,"id":901,"toId":4,"gameType":2,"state":1},{"entityType":8,"toId":77,"gameType":1}])");
    // The state row wins over the position's own state 1, but its price of 1 does not replace the
    // 30 from the market row. The ids 900 and 902 belong to the rows and must not overwrite the
    // trade object's id either.
    server.replyJson(
        223, R"([{"id":902,"tradingObjectId":3,"gameType":"1","state":2,"price":1},{"tradingObjectId":1,"state":2}])");
    model().setActiveCategotyId(10);
    settle();

    EXPECT_EQ(figures(3).id, 3);
    EXPECT_EQ(figures(3).investment, 50);
    EXPECT_EQ(figures(3).state, TradingObjectVolytileDataVO::STATE_BOMBED);
    EXPECT_EQ(figures(3).price, 30);
    // The scale is the largest change by size, without its sign: 0.4 from the position's -0.4, and
    // 3 from the daily changes 2, -3, 0.5 and 1. An object with a position is scaled apart from
    // those without one.
    EXPECT_EQ(figures(3).categoryMaxValue, 0.4);
    EXPECT_EQ(figures(1).categoryMaxValue, 3);
    EXPECT_EQ(figures(1).state, 0) << "a state row without a game type is dropped";
    EXPECT_EQ(figures(4).state, 0) << "a bonus game is no ordinary position";
    EXPECT_TRUE(figures(1).isBest);
    EXPECT_TRUE(figures(2).isWorst);

    // Best and worst go to objects 1 and 2, so the popular mark falls on 3 or 4. The test accepts
    // either, but the choice must then hold through every later poll, or the mark would jump about
    // on the board.
    const bool thirdIsPopular = figures(3).isPopular;
    for (int poll = 0; poll < 10; ++poll) {
        advance(4s);
        EXPECT_EQ(figures(3).isPopular, thirdIsPopular);
        EXPECT_EQ(figures(4).isPopular, !thirdIsPopular);
    }
}

TEST_F(Board, AFailedPartChangesNothingAndIsStillAnnounced) {
    model().setActiveCategotyId(10);
    settle();
    // Only one part fails, yet the new price of 99 from the part that succeeded is not applied
    // either: a batch is taken whole or not at all. The update event still comes.
    server.fail(226, 504);
    server.replyJson(181, R"([{"entityType":11,"id":1,"price":99}])");
    const auto updates = countEvents(model(), GameBoardEvent::GAMEBOARD_UPDATE);
    advance(5s);
    EXPECT_EQ(*updates, 1);
    EXPECT_EQ(figures(1).price, 10);
}

TEST_F(Board, AReplyForTheFormerBoardIsIgnored) {
    model().setActiveCategotyId(10);
    settle();
    server.replyJson(226, R"([{"entityType":8,"toId":1,"gameType":1,"state":1,"investment":50}])");
    // The poll at 4 seconds is sent for category 10 and its reply is held back until the race is
    // on the board.
    server.hold();
    advance(5s);
    model().setActiveCategotyId(30); // The race shows trade object 1 too.
    server.release();
    const auto updates = countEvents(model(), GameBoardEvent::GAMEBOARD_UPDATE);
    settle();
    // The one update belongs to the race's own poll. If the late reply had been merged, object 1
    // would show an investment of 50 instead of -1, as both boards contain it.
    EXPECT_EQ(*updates, 1);
    EXPECT_EQ(figures(1).investment, -1);
}

TEST_F(Board, ExchangesAreAskedForWhenTheNextOneChanges) {
    server.replyJson(280, R"([{"entityType":27,"id":1,"status":0,"nextStatus":4000}])");
    // The exchanges are asked for after about 300 seconds, so the test stops just short of that
    // and then steps across. No category is active, so no board poll mixes in.
    advance(299s);
    EXPECT_EQ(takePosts(), "");
    advance(2s);
    EXPECT_EQ(takePosts(), "[280]");
    EXPECT_EQ(model().getTradeObjectById(1)->exchangeData->status, 0);
    EXPECT_EQ(model().getTradeObjectById(5)->exchangeData->nextStatus(), 500) << "its exchange was not in the reply";
}

TEST_F(Board, AnExchangeReplyAfterTheTeardownStartsNoPoll) {
    advance(299s);
    server.hold();
    advance(2s);
    EXPECT_EQ(takePosts(), "[280]");
    // The request is under way when the model is torn down, so its reply finds the model already
    // stopped and must not set a timer going again.
    model().destroy();
    server.release();
    advance(20s);
    EXPECT_EQ(takePosts(), "");
}

TEST_F(Board, UpDownCategoriesKeepFourGamesOpenMarketsFirst) {
    const auto game = [](int id, int categoryId, int tradeObjectId) {
        return Value::record({{"entityType", 50},
                              {"id", id},
                              {"type", 1},
                              {"isActive", 1},
                              {"categoryId", categoryId},
                              {"tradingObjects", Value::list({tradeObjectId})}});
    };
    // `categories` refers to the world's own data and is not a copy, so entries set here are seen
    // by the model, and the flags the model changes can be read back through it.
    const Value categories = Universe::shared().data()["worlds"][5]["categories"];
    categories.set(51, json(R"({"id":51,"name":"Closed","isActive":1})"));
    categories.set(52, json(R"({"id":52,"name":"Quick","isActive":1})"));
    // Trade objects 1 to 4 are open, 5 to 8 closed.
    model().initSideGames(Value::list({game(1, 50, 5), game(2, 50, 1), game(3, 50, 6), game(4, 50, 7), game(5, 50, 8),
                                       game(6, 50, 2), game(7, 51, 5), game(8, 52, 3)}));

    model().setActiveCategotyId(50);
    // Category 50 is offered six games, on objects 5, 1, 6, 7, 8 and 2. The open ones, 1 and 2,
    // must be kept, and any two of the closed ones fill it up to four.
    EXPECT_THAT(model().getActiveTradingObjectIDs(), testing::AllOf(testing::SizeIs(4), testing::IsSupersetOf({1, 2})));
    EXPECT_TRUE(categories[50]["isActive"]);
    // Its only game is on object 5, which is closed, so the category is switched off.
    EXPECT_FALSE(categories[51]["isActive"]);
    EXPECT_FALSE(categories[52]["isActive"]) << "an earlier category has its name";
    EXPECT_FALSE(Universe::shared().getElement("categories", 30)["isActive"]) << "it has no race now";
}

TEST_F(Board, TheTutorialsInstrumentStandsFirstAndFollowsItsScriptOnly) {
    TutorialModel::instance().setState(TutorialModel::STATE_NORMAL);
    model().setActiveCategotyId(10);
    advance(1s);
    const Ref<TradeObjectVO> mocked = model().activeTradigObjects().front();
    EXPECT_EQ(mocked->name, "Apple");
    EXPECT_EQ(mocked->volytileData()->price, 100);
    EXPECT_FALSE(model().getTradeObjectById(1)->isMocked());

    TutorialModel::instance().setState(TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_A);
    // Stops half a second past a whole one, so that the check does not fall on the moment of a
    // script step.
    advance(14500ms);
    EXPECT_EQ(mocked->volytileData()->dailyChange, 2.5);

    // A buy of 1000 at x3. The position falls to a tenth of the bid over ten seconds, and its change reads in percent.
    mocked->volytileData()->investment = 1000;
    mocked->volytileData()->leverage = 300;
    TutorialModel::instance().setState(TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_C);
    // Five of ten steps are done. Each takes 90 from the bid of 1000, so 1000 - 450 = 550 is left,
    // which is a change of -45 percent.
    advance(5500ms);
    const auto& falling = *mocked->volytileData();
    EXPECT_NEAR(falling.change, -45, 1e-9);
    EXPECT_NEAR(falling.value, 550, 1e-9);
    EXPECT_NEAR(falling.profit, -450, 1e-9);
    EXPECT_NEAR(falling.dailyChange, 2.0, 1e-9) << "2.5 - 0.45, cut to one decimal";
    // The fall has run past its ten seconds and stays at 100, a tenth of the bid.
    advance(6s);
    EXPECT_NEAR(mocked->volytileData()->value, 100, 1e-9);
    EXPECT_NEAR(mocked->volytileData()->change, -90, 1e-9);

    // It rises to three times the bid, and the day's change goes on from the one at the buy.
    TutorialModel::instance().setState(TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_D);
    advance(30s);
    // 4.5 is the 2.5 at the buy plus 200 / 100. Starting from the fallen value, or adding again at
    // each read, would give another figure.
    for (int read = 0; read < 3; ++read)
        EXPECT_NEAR(mocked->volytileData()->dailyChange, 4.5, 1e-9) << "It does not grow at every read";
    EXPECT_NEAR(mocked->volytileData()->value, 3000, 1e-9);
    EXPECT_NEAR(mocked->volytileData()->profit, 2000, 1e-9);
    EXPECT_NEAR(mocked->volytileData()->change, 200, 1e-9);
}

} // namespace
} // namespace vq
