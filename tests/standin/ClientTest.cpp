#include "core/config/AdvLoader.h"
#include "core/config/Config.h"
#include "core/text/Lexicon.h"
#include "data/actions/SideGameRequests.h"
#include "data/actions/SocialRequests.h"
#include "data/actions/TradingRequests.h"
#include "data/commands/SocialCommands.h"
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/Universe.h"
#include "data/model/UserModel.h"
#include "runtime/base/Xml.h"
#include "standin/services/SocialPictures.h"
#include "support/StandinTest.h"

#include <QImage>

#include <gtest/gtest-spi.h>

namespace vq {
namespace {

/// The client's own models and requests on what the stand-in really sends.
class ClientOnStandin : public StandinTest {
protected:
    static GameBoardModel& board() { return GameBoardModel::instance(); }
    // The index is a place on the active board, not an instrument id: on the TECH board index 1 is
    // instrument 2.
    static TradingObjectVolytileDataVO& panel(int index) {
        return *board().activeTradigObjects().at(index)->volytileData();
    }

    ErrorCallback noteError() {
        return detached([this](const Error& error) { errors.push_back(error.errorID()); });
    }
    // Bets 500 on a falling price. There is no callback for success, so an accepted bet shows only
    // in the models and in positions().
    void buy(int id) { make<SrvActionBuy>(id, 500, SrvActionBuy::BUY_DIRECTION_DOWN, 300, Callback{}, noteError()); }

    std::vector<int> errors;
};

TEST_F(ClientOnStandin, TheWorldLoadsAndEveryBoardOpens) {
    logIn({.level = 3, .coins = 1234});
    EXPECT_EQ(UserModel::current()->firstName, "Robin");
    EXPECT_EQ(Model::shared().data()["coins"], 1234);
    EXPECT_EQ(EvolutionModel::instance().current()->number, 3);
    EXPECT_FALSE(Universe::shared().data()["worlds"][standin::LONG_WORLD]["is_locked"]);
    EXPECT_TRUE(Universe::shared().data()["worlds"][standin::UP_DOWN_WORLD]["is_locked"]);
    EXPECT_EQ(Universe::shared().getLocation(1)["status"], 1);

    for (const standin::Category& category : standin::categories()) {
        EXPECT_TRUE(Universe::shared().data()["categories"][category.id]["isActive"]) << category.id;
        board().setActiveCategotyId(category.id);
        settle();
        // Stops the test on a mismatch, since the panels read below are taken from this same
        // board.
        ASSERT_EQ(board().getActiveTradingObjectIDs(), standin::instrumentIdsOf(category.id));
        EXPECT_EQ(panel(1).price, controls().price(panel(1).id));
        EXPECT_NE(Lexicon::get("TRADING_OBJECTS_DESC.TRADING_OBJECT_DESC_" + std::to_string(panel(1).id)), "");
    }
}

TEST_F(ClientOnStandin, ABoardFollowsAPositionToItsBomb) {
    logIn({.login = Login::Anonymous});
    board().setActiveCategotyId(TECH);
    buy(2);
    // The bet must be booked at the old price before the price moves, or the fall would not count
    // for it.
    settle();
    controls().movePrice(2, -10);
    advance(4s);
    // A change of 30 percent on the bid of 500 makes 650. The total is the 5000 coins of a new
    // player, less the bid, plus that value: 4500 + 650 = 5150.
    EXPECT_EQ(std::tuple(panel(1).state, panel(1).value, panel(1).change), std::tuple(1, 650, 30));
    EXPECT_EQ(Model::shared().data()["totalValue"], 5150);

    controls().movePrice(2, +100);
    advance(4s);
    // The rise goes against the bet and ends it in state 2, with 125 left, a quarter of the bid.
    EXPECT_EQ(std::tuple(panel(1).state, panel(1).value), std::tuple(2, 125));
}

TEST_F(ClientOnStandin, ARaceShowsItsMasterItsClockAndItsEnd) {
    logIn();
    board().setActiveCategotyId(TECH_DERBY);
    settle(); // No race is started before the board's read has shown it.
    const Ref<SideGameVO> race = board().activeSideGames().at(0);
    make<SrvActionPairRaceBuyUpDown>(race->id, race->tradingObjects[1]->id, 1000);
    settle();
    // Moved after the start, so the second instrument gains within the race and becomes its
    // master.
    controls().movePrice(race->tradingObjects[1]->id, 50);
    advance(4s);
    EXPECT_EQ(race->masterTradeObjectIndex(), 1);
    // Only the 4 s of advance() have gone from the clock, as settle() adds no second to it.
    EXPECT_EQ(race->timeLeft(), race->duration - 4);
    // A whole duration on top of those 4 s puts the end surely behind.
    advance(Seconds(race->duration));
    EXPECT_EQ(race->state(), TradingObjectVolytileDataVO::STATE_SIDE_GAME_WIN);
}

TEST_F(ClientOnStandin, TheLinkRefusesDropsLosesAndDelays) {
    logIn();
    server.failNext(REQUEST_TYPE_BUY_TA, 721);
    buy(1);
    settle();
    server.dropNext(REQUEST_TYPE_BUY_TA);
    buy(1);
    settle();
    // Neither the refused nor the dropped bet was booked.
    EXPECT_THAT(positions(), testing::IsEmpty());

    // A lost reply differs from a dropped request: the server books the bet, but the client still
    // gets an error.
    server.loseNextReply(REQUEST_TYPE_BUY_TA);
    server.delayNext(REQUEST_TYPE_BUY_TA, 3s);
    buy(1);
    buy(1);
    advance(2900ms);
    // The first of the two bets is booked though its reply was lost. The second is still held back
    // at 2.9 s, so there are three errors so far, and the fourth comes after 3 s.
    EXPECT_EQ(positions().size(), 1u);
    EXPECT_EQ(errors.size(), 3u);
    advance(200ms);
    EXPECT_THAT(errors, testing::ElementsAre(721, testing::_, testing::_, 504));
    // Four bets were made and four were sent, so the client does not repeat a failed one by
    // itself.
    EXPECT_THAT(server.types(), testing::ElementsAre(186, 186, 186, 186, 220));

    server.reply(REQUEST_TYPE_GET_VOLITILE_USER_DETAILS, json(R"({"coins": 7, "levelId": 6})"));
    // The test sends no request here. The client asks for these details on its own, and the
    // scripted answer reaches the model.
    advance(2s);
    EXPECT_EQ(Model::shared().data()["coins"], 7);
}

TEST_F(ClientOnStandin, TheSocialNetworkKnowsThePlayerAndTheLeadersAndServesTheirPictures) {
    logIn();
    Value answer;
    // Both requests share this callback, and the second answer replaces the first, so the leader's
    // id is taken from it beforehand.
    const Callback keep = detached([&](const Value& result) { answer = result; });
    make<SrvGetLeaderBoardPopupData>(REQUEST_TYPE_GET_LEADERBOARD_POPUP_DATA, keep);
    settle();
    make<FBActionGetFBUserData>(std::vector<std::string>{answer[0]["extId"].toText()}, keep);
    advance(1s);
    const Value leader = answer.items().at(0);
    EXPECT_EQ(leader["first_name"], "Marisol");
    EXPECT_EQ(leader["pic_square"], standin::SocialPictures::urlOf("avatar_01.png"));

    // From the network itself, drawn three times as fine as the 64-pixel design, while the game server is down.
    server.setDown(true);
    std::string png;
    httpGet(leader["pic_square"].toText(), detached([&](const std::string& body) { png = body; }), noteError());
    settle();
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(png)).width(), 3 * 64);
}

TEST_F(ClientOnStandin, TheNewsAndTheAdvertsAreReadableAndTheirPicturesLoad) {
    logIn();
    const std::string folder = Config::Instance().getValueFor(Config::KEY_CLIENT_FOLDER_URL).toText();
    const auto loader = make<AdvLoader>(folder);
    std::string news;
    httpGet(folder + "news/Ticker.xml", detached([&](const std::string& text) { news = text; }), noteError());
    settle();
    EXPECT_EQ(Config::Instance().getValueFor(Config::KEY_ADVS).size(), 2);
    EXPECT_TRUE(parseXml(news));

    const std::string texts = news + Config::Instance().getValueFor(Config::KEY_ADVS).toText();
    int pictures = 0;
    // Searching from at + 1 steps past the last hit. Position 0 is never tried, but the text
    // starts with the ticker's XML and not with an address. An address ends at the next tag, quote
    // or space.
    for (std::size_t at = 0; (at = texts.find(StandinLink::URL, at + 1)) != texts.npos;) {
        const std::string address = texts.substr(at, texts.find_first_of("<' ", at) - at);
        // Only a picture that arrives is counted. A failed one goes to errors and leaves the count
        // below six.
        httpGet(address, detached([&](const std::string&) { ++pictures; }), noteError());
    }
    settle();
    EXPECT_EQ(pictures, 6);
}

TEST_F(ClientOnStandin, ReadingAMissingTextFailsTheTest) {
    Lexicon::get("no.such.TEXT");
    // The missing key is only remembered by get(), and the failure is raised on the restart. The
    // macro catches that failure and demands that its message names the key.
    EXPECT_NONFATAL_FAILURE(restartClient(), "no.such.TEXT");
}

} // namespace
} // namespace vq
