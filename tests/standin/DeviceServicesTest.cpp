#include "runtime/device/DeviceServices.h"
#include "core/bridges/AndroidBilling.h"
#include "core/bridges/FacebookAndroid.h"
#include "core/bridges/RatingAndroid.h"
#include "core/bridges/SystemAndroid.h"
#include "core/config/Config.h"
#include "core/protocol/SrvBaseAction.h"
#include "runtime/base/Loop.h"
#include "standin/content/Cast.h"
#include "standin/services/Services.h"
#include "standin/services/Sheet.h"
#include "standin/services/SocialPictures.h"
#include "support/ScriptedTest.h"

namespace vq::standin {

namespace {

// The uid is appended by the tests, as are further conditions and limits to the friends query
// below.
constexpr const char* USER_QUERY = "SELECT first_name, pic_square,last_name, uid FROM user WHERE uid=";
const std::string FRIENDS_QUERY =
    "SELECT  first_name, pic_square,last_name, uid FROM user WHERE uid IN (SELECT uid2 FROM friend WHERE uid1 = me()) ";

/// The real bridges over the stand-ins, and a scripted game server.
class DeviceStandIns : public ScriptedTest {
protected:
    DeviceStandIns() { startBridges(); }

    /// As after a restart: only local storage is left.
    void startBridges() {
        // The services must be in place before the bridges are made and started on them. A second
        // call replaces both, so nothing held in memory by the old ones carries over.
        installDeviceServices();
        facebook = make<FacebookAndroid>();
        facebook->init("app");
        store = make<AndroidBilling>();
        store->init();
    }

    bool showsSheet() { return find<Sheet>(stage().overlay()); }
    void confirm() { tap(stage().overlay(), "confirm"); }
    void cancel() { tap(stage().overlay(), "cancel"); }

    void logIn() {
        facebook->loginFacebook();
        confirm();
    }

    // Keeps only the latest answer, with result and failure side by side, so a test can look at
    // the failure after query() has returned a null result.
    GraphHandler noteAnswer() {
        return detached([this](const Value& result, const Value& failure) {
            answer = Value::record({{"result", result}, {"failure", failure}});
        });
    }

    Value query(const std::string& text) {
        deviceServices().graph->fqlQuery(text, noteAnswer());
        // Without this turn the caller would get the answer of the query before.
        settle();
        return answer["result"];
    }

    Value multiQuery(const std::vector<std::string>& texts) {
        deviceServices().graph->fqlMultiQuery(texts, noteAnswer());
        settle();
        return answer["result"];
    }

    // Returns with the store's sheet still open. The test decides with confirm() or cancel() how
    // the purchase goes on.
    void buy() {
        store->purchaseItem("coins_2", outcomes.success(), outcomes.error());
        settle();
    }

    Ref<FacebookAndroid> facebook;
    Ref<AndroidBilling> store;
    Value answer;
};

TEST_F(DeviceStandIns, TheDeviceIdAndTheLoginLastAcrossRestarts) {
    const std::string deviceId = make<SystemAndroid>()->getUDID();
    facebook->loginFacebook(outcomes.success(), outcomes.error());
    EXPECT_TRUE(shows(stage().overlay(), "local stand-in"));
    cancel();
    // Closing the login sheet reaches the game as an error, and no login is kept.
    EXPECT_EQ(outcomes.errors.size(), 1u);
    EXPECT_FALSE(facebook->checkLoggedInFacebook());

    logIn();
    // From here on the id and the token can only come from local storage.
    startBridges();
    EXPECT_EQ(deviceId.size(), 32u);
    EXPECT_EQ(make<SystemAndroid>()->getUDID(), deviceId);
    EXPECT_EQ(socialIdOfToken(facebook->getFbAccessToken()), socialPlayer().socialId);
    facebook->requestMyFacebookProfile(outcomes.success());
    settle();
    EXPECT_EQ(outcomes.results.at(0)["id"], socialPlayer().socialId);

    facebook->logoutFacebook();
    // The logout is stored as well: a restart does not bring the old login back.
    startBridges();
    EXPECT_FALSE(facebook->checkLoggedInFacebook());
}

TEST_F(DeviceStandIns, ASheetKeepsThePointerFromTheGame) {
    int clicks = 0;
    const Ref<Sprite> game = stage().addChild(make<Sprite>());
    // The filled area reaches beyond the screen, so any tap that a sheet lets through would hit
    // the game.
    game->graphics().beginFill(0xFFFFFF).drawRect(0, 0, 2000, 2000).endFill();
    stage().addEventListener(PointerEvent::CLICK, detached([&] { ++clicks; }));

    facebook->loginFacebook();
    // The screen is resized while the sheet is open, and the tap falls in the new corner, so the
    // sheet must grow with the screen to catch it.
    setScreenSize({1600, 900});
    tap(Point{1590, 890});
    cancel();
    // Neither the tap in the corner nor the one on the cancel button got through.
    EXPECT_EQ(clicks, 0);
    tap(Point{1590, 890});
    EXPECT_EQ(clicks, 1);
}

TEST_F(DeviceStandIns, QueriesNeedALoginButForAnEmptyMultiQuery) {
    EXPECT_TRUE(query(FRIENDS_QUERY).isNull());
    EXPECT_TRUE(answer["failure"]["error_code"]);
    EXPECT_TRUE(multiQuery({USER_QUERY + cast()[0].socialId}).isNull());
    // An empty list has nothing to look up and gives an empty record, even without a login.
    EXPECT_EQ(multiQuery({}), Value::record());
}

TEST_F(DeviceStandIns, QueriesAreAnsweredFromTheCast) {
    Config::Instance().addValue(Config::KEY_ASSETS_URL, "http://pictures.test/images/");
    logIn();

    EXPECT_EQ(query("SELECT sex, profile_url, locale from user WHERE uid=me()")[0]["locale"], "en_US");
    const Value everyone = query(FRIENDS_QUERY);
    const Value nonPlayers = query(FRIENDS_QUERY + " AND is_app_user = \"0\" ");
    EXPECT_GT(nonPlayers.size(), 50);
    // The difference is the number of friends who play the game.
    EXPECT_GE(everyone.size() - nonPlayers.size(), 6);
    const Value some = query(FRIENDS_QUERY + " ORDER BY rand() limit 6");
    EXPECT_EQ(some.size(), 6);
    // The same limit without the random order gives other rows, which shows that the order is
    // applied.
    EXPECT_NE(some, query(FRIENDS_QUERY + " limit 6"));
    // A query that is not understood gives null, while one that finds nobody gives an empty list,
    // as the unknown uid below does.
    EXPECT_TRUE(query("SELECT nonsense").isNull());

    // Results come back in the order of the queries, each wrapped in its own record.
    const Value users = multiQuery({USER_QUERY + cast()[0].socialId, USER_QUERY + std::string("1")});
    EXPECT_EQ(users[0]["fql_result_set"][0]["pic_square"], SocialPictures::urlOf(cast()[0].avatar));
    EXPECT_EQ(users[1]["fql_result_set"], Value::list());
}

TEST_F(DeviceStandIns, TheRequestDialogAlwaysFinishes) {
    logIn();
    facebook->graphRequest({.message = "Hi", .to = "11,22"}, outcomes.success());
    confirm();
    facebook->graphRequest({.message = "Hi", .to = "11,22"}, outcomes.success());
    cancel();

    ASSERT_EQ(outcomes.results.size(), 2u);
    EXPECT_EQ(json(outcomes.results[0].toText())["to[1]"], "22");
    // A cancelled dialog is also reported as a success, with an empty object as its text, so the
    // game must look into the result to tell the two apart.
    EXPECT_EQ(outcomes.results[1], "{}");
}

TEST_F(DeviceStandIns, APurchaseWhoseReceiptWasLostIsMadeGoodWhenTheStoreStartsAgain) {
    SrvBaseAction::setAuthToken("session");
    server.reply(420, Value::record());
    // Loses the request that tells the game server of the purchase, after the store has already
    // sold the item.
    server.dropNext();
    buy();
    confirm();
    startBridges();
    settle();
    ASSERT_EQ(server.count(420), 2);
    // The repeated request equals the first, transaction id included, so it stands for the same
    // purchase and not for a second one.
    EXPECT_EQ(server.requests(420)[1], server.requests(420)[0]);

    buy();
    // Once the lost purchase has been made good, the same item can be bought again, under a new
    // transaction id.
    EXPECT_TRUE(showsSheet());
    confirm();
    EXPECT_NE(server.requests(420).at(2)["transactionId"], server.requests(420)[0]["transactionId"]);
    settle();
    buy();
    cancel();
    settle();
    confirm(); // The store says why it did not sell, and then the game hears of it.
    settle();
    EXPECT_EQ(outcomes.errors.at(0).errorID(), BillingNotice::USER_CANCELED);
    // The cancelled purchase sent nothing to the game server.
    EXPECT_EQ(server.count(420), 3);
}

TEST_F(DeviceStandIns, EveryServiceAnswersOnALaterTurn) {
    installDeviceServices(); // Without the bridges, which would answer some notices with requests of their own.
    DeviceServices& services = deviceServices();
    std::vector<std::string> heard;
    // Each listener keeps the pointer to its type's name, so the names must outlive the services'
    // use of them; the notice constants do.
    const auto listen = [&heard](EventDispatcher& service, const std::vector<const char*>& types) {
        for (const char* type : types)
            service.addEventListener(type, detached([&heard, type] { heard.emplace_back(type); }));
    };
    listen(*services.social, {SocialNotice::GRAPH_FAILED, SocialNotice::LOGGED_OUT});
    listen(*services.billing, {BillingNotice::SERVICE_READY, BillingNotice::INVENTORY_LOADED,
                               BillingNotice::CONSUME_FAILED, BillingNotice::PURCHASE_FAILED});
    const GraphHandler graphAnswer = detached([&heard](const Value&, const Value&) { heard.emplace_back("graph"); });

    // Pairs each call with the one word it must add to the list.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { services.social->requestGraph(SocialNotice::FRIENDS_PATH, Value()); }, SocialNotice::GRAPH_FAILED},
        {[&] { services.social->logout(); }, SocialNotice::LOGGED_OUT},
        {[&] { services.graph->fqlQuery(FRIENDS_QUERY, graphAnswer); }, "graph"},
        {[&] { services.graph->fqlMultiQuery({}, graphAnswer); }, "graph"},
        {[&] { services.billing->startService("key"); }, BillingNotice::SERVICE_READY},
        {[&] { services.billing->loadInventory(); }, BillingNotice::INVENTORY_LOADED},
        {[&] { services.billing->consumeItem("coins_1"); }, BillingNotice::CONSUME_FAILED},
    };
    for (const auto& [act, answer] : cases) {
        heard.clear();
        act();
        // Nothing may be heard before the call has returned, so a caller can finish its own work
        // first. After the turn exactly one answer must be there.
        EXPECT_THAT(heard, testing::IsEmpty()) << answer;
        settle();
        EXPECT_THAT(heard, testing::ElementsAre(answer));
    }

    // A refusal waits until the player has read on the store's sheet why.
    heard.clear();
    services.billing->purchaseItem("no such item");
    settle();
    EXPECT_THAT(heard, testing::IsEmpty());
    confirm();
    EXPECT_THAT(heard, testing::ElementsAre(BillingNotice::PURCHASE_FAILED));
}

TEST_F(DeviceStandIns, TheRatingPromptWaitsForThreeLaunchesAndADay) {
    const Ref<RatingAndroid> rating = make<RatingAndroid>();
    const auto launchAfter = [&](int days) {
        // Moves the wall clock on by whole days, in milliseconds, before the launch is counted.
        loop().setWallClock(loop().wallClock() + Milliseconds(std::chrono::days(days)).count());
        rating->launch();
        return showsSheet();
    };

    // Three launches are enough in number, but no day has passed yet.
    EXPECT_FALSE(launchAfter(0) || launchAfter(0) || launchAfter(0));
    EXPECT_TRUE(launchAfter(1));
    tapText(stage().overlay(), "Ask Me Later");
    // After "Ask Me Later" two days are too few and three are enough, though this is only the
    // second launch since.
    EXPECT_FALSE(launchAfter(2));
    EXPECT_TRUE(launchAfter(1));
    tapText(stage().overlay(), "Don't ask again");
    EXPECT_FALSE(launchAfter(30));

    rating->resetRatingPrompt();
    // After the reset the count begins again: five days have passed, but these are only two
    // launches, and the third one brings the prompt.
    EXPECT_FALSE(launchAfter(0) || launchAfter(5));
    EXPECT_TRUE(launchAfter(0));
}

} // namespace

} // namespace vq::standin
