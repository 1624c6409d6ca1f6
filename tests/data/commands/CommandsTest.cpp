/*
 * Runs the command objects against the fixture's fake graph, social dialogs, store, game server
 * and analytics, and checks what each command sends and how it ends. A test makes a command, lets
 * a fake answer or lets time pass, then reads the success values and errors gathered in
 * `outcomes`. `Shell::needDeactivate()` is state the commands share: it turns false while certain
 * commands wait for an answer and must be true again once they end. Anything that goes through the
 * server needs `settle()` or `advance()` before its effect can be checked.
 */
#include "core/Logger.h"
#include "core/Shell.h"
#include "core/bridges/AndroidBilling.h"
#include "core/bridges/Proxies.h"
#include "core/config/Config.h"
#include "data/DataTest.h"
#include "data/actions/StoreRequests.h"
#include "data/commands/LocalActionSendUserStatistic.h"
#include "data/commands/PageCommands.h"
#include "data/commands/SocialCommands.h"
#include "data/model/Model.h"
#include "data/model/UserModel.h"

namespace vq {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;
using Commands = DataTest;

TEST_F(Commands, OnlyDigitsReachAUserQueryAndItsAnswerIsFlattened) {
    make<FBActionGetFBUserData>(Texts{"12", "1 OR uid>0", "", "-4", "34"}, outcomes.success());
    // Of the five ids only the ones made purely of digits survive, so "1 OR uid>0", the empty text
    // and "-4" yield no query at all. The id is pasted into the query text, which is why nothing
    // but digits may get that far.
    EXPECT_EQ(graph->calls.at(0).argument,
              json(R"(["SELECT first_name, pic_square,last_name, uid FROM user WHERE uid=12",
                                                    "SELECT first_name, pic_square,last_name, uid FROM user WHERE uid=34"])"));
    // Time alone does not end the command. Until the graph answers, the background logout stays
    // off.
    advance(1s);
    EXPECT_FALSE(Shell::needDeactivate());
    // Three shapes of answer are covered. "a" has a row inside fql_result_set and becomes that
    // row, "b" is a bare list and becomes its element, and "c" has an empty result set, so there
    // is no row to lift out and it stays as it came.
    graph->calls[0].answer(
        json(R"({"a":{"fql_result_set":[{"uid":12}]},"b":[{"first_name":"Bo"}],"c":{"fql_result_set":[]}})"), nullptr);
    EXPECT_TRUE(Shell::needDeactivate());
    EXPECT_THAT(outcomes.results,
                ElementsAre(json(R"({"a":{"uid":12},"b":{"first_name":"Bo"},"c":{"fql_result_set":[]}})")));
}

TEST_F(Commands, AFriendsQueryEndsInEmptinessOrInTheNetworksError) {
    make<FBActionGetMyFriends>(outcomes.success(), outcomes.error());
    make<FBActionGetMyFriends>(outcomes.success(), outcomes.error(), FriendsQuery{6, false, true});
    make<FBActionGetMyDetails>(outcomes.success(), outcomes.error());
    // The plain query filters on is_app_user, while the one made with FriendsQuery{6, false, true}
    // has no such filter and ends in a random order cut to 6 rows.
    EXPECT_THAT(graph->calls.at(0).argument.toText(), testing::EndsWith("me())  AND is_app_user = \"0\" "));
    EXPECT_THAT(graph->calls.at(1).argument.toText(), testing::EndsWith("me())  ORDER BY rand() limit 6"));

    // An empty list with a null error counts as success and is handed on as an empty list. The two
    // error answers differ in their code: the one with 190 keeps its message and its number, the
    // one without a code ends in the general text although it brings a message.
    graph->calls[0].answer(Value::list(), nullptr);
    graph->calls[1].answer(nullptr, json(R"({"error_message":"Expired","error_code":190})"));
    graph->calls[2].answer(nullptr, json(R"({"error_message":"Expired"})"));
    EXPECT_THAT(outcomes.results, ElementsAre(Value::list()));
    EXPECT_THAT(outcomes.errorMessages(), ElementsAre("Expired", "FB ACTION ERROR"));
    EXPECT_EQ(outcomes.errors[0].errorID(), 190);
}

TEST_F(Commands, AnInvitationIsReportedOnlyWhenItHadRecipients) {
    social->loggedIn = true;
    // The three answers are a request with recipients, a request without recipients, and text that
    // is no JSON. The first two end in success and the third in an error, and each of them must
    // give the background logout back.
    for (const char* answer : {R"({"request":"1","to[0]":"5","to[1]":"6"})", R"({"request":"2"})", "<html>"}) {
        make<FBActionInviteFriends>(outcomes.success(), outcomes.error(), Texts{"5", "6"});
        advance(1s);
        EXPECT_FALSE(Shell::needDeactivate());
        social->finishRequestDialog(answer);
        settle();
        EXPECT_TRUE(Shell::needDeactivate());
    }
    // The recipient ids travel to the dialog as one text joined by commas.
    EXPECT_EQ(social->appRequests.at(0).to, "5,6");
    // The numbered keys "to[0]" and "to[1]" are gathered into one list "to". The second answer has
    // no such keys, so its result has no "to" and the column reads null there.
    EXPECT_EQ(column(Value::listOf(outcomes.results), "to"), json(R"([["5","6"],null])"));
    EXPECT_THAT(outcomes.errorMessages(), ElementsAre("Facebook invite friend error"));
    // One report for three dialogs: neither the request without recipients nor the unreadable
    // answer may reach the server. The command was given no message here, so the report carries
    // the default text.
    EXPECT_THAT(server.requests(320), ElementsAre(json(R"({"activityType":2,"contextType":1,"contextId":null,
        "messageText":"Come play on Velquist!","recipients":["5","6"]})")));
}

TEST_F(Commands, WhatNeverAnswersLeavesTheBackgroundLogoutOn) {
    // None of these commands may leave the logout switched off, because no answer would ever come
    // to switch it on again.
    make<JSAppStart>();
    make<JSActionActivateAdv>(true);
    make<JSActionChangeTab>("GAME");
    make<JSActionSendLead>("555", "1", outcomes.success(), outcomes.error());
    make<FBActionInviteFriends>(outcomes.success(), outcomes.error(), Texts{"5"}); // Not logged in.
    EXPECT_TRUE(Shell::needDeactivate());

    social->loggedIn = true;
    // The feed post does go out, yet an unanswered share leaves the logout on even after five
    // seconds, unlike an invitation, which holds it off until its dialog ends.
    make<FBActionShare>("level", FeedPost{.name = "Level 2"}, outcomes.success(), outcomes.error());
    advance(5s);
    EXPECT_EQ(social->feedPosts.at(0).name, "Level 2");
    EXPECT_TRUE(Shell::needDeactivate());
    EXPECT_TRUE(outcomes.results.empty() && outcomes.errors.empty());
}

TEST_F(Commands, AnAbandonedRequestDialogAnswersNobodyAndTurnsTheBackgroundLogoutOnAgain) {
    social->loggedIn = true;
    for (const char* notice : {SocialNotice::DIALOG_CANCELED, SocialNotice::DIALOG_FAILED}) {
        make<FBActionInviteFriends>(outcomes.success(), outcomes.error(), Texts{"5"});
        EXPECT_FALSE(Shell::needDeactivate());
        // Neither notice calls the success or the error callback, so the flag is the only sign
        // that the command has ended. The second pass depends on the first having restored it.
        social->notify(notice, {.dialogType = SocialNotice::REQUEST_DIALOG});
        EXPECT_TRUE(Shell::needDeactivate()) << notice;
    }
    EXPECT_TRUE(outcomes.results.empty() && outcomes.errors.empty());
}

TEST_F(Commands, APurchaseFailsOnADeviceWhoseStoreHasNotStarted) {
    // Replaces the fixture's store with one that was made but never started. The purchase then
    // fails within the call itself, which is why no time has to pass before the checks.
    MobileStoreProxy::setStore(make<AndroidBilling>());
    make<FBActionBuyCredit>(3, "coins_3", 5000, 4.99, "", outcomes.success(), outcomes.error());
    EXPECT_THAT(outcomes.errorMessages(), ElementsAre("FB ACTION ERROR"));
    EXPECT_TRUE(Shell::needDeactivate());
}

TEST_F(Commands, ALeadReachesTheAnalyticsWholeAndTheLogWithoutItsContactDetails) {
    // Opens the log far enough for the lead's lines to be written. Without them the checks that a
    // detail is missing from the log would prove nothing.
    Logger::setLogLevel(Logger::LOG);
    const auto player = UserModel::current();
    player->email = "ada@mail.test";
    player->extId = "own-device";
    player->profileURL = "http://social.test/ada";
    make<JSActionSendLead>("555-0100", "1");

    const std::string label = analytics().all(Service::Web, "Collect leads").at(0)["label"].toText();
    // Both lines must be present first, so that the absence of the details below means they were
    // left out and not that logging was silent.
    EXPECT_TRUE(logged("SEND_LEAD > {") && logged("Collect leads {"));
    // Each detail is looked for twice: the analytics label must contain it and the log must not. A
    // new contact field in the lead belongs in this list.
    for (const std::string& detail : Texts{player->email, player->extId, player->profileURL, "555-0100"}) {
        EXPECT_THAT(label, testing::HasSubstr(detail));
        EXPECT_FALSE(logged(detail)) << detail;
    }
}

TEST_F(Commands, AShareThatIsAnsweredIsReportedOnlyWhenItWasPosted) {
    // `deliverResult` hands the answer straight to the command, so no dialog or login is needed.
    // Both answers reach the success callback, but only the one with a post_id counts as posted
    // and is reported.
    for (const char* answer : {"{}", R"({"post_id":"9"})"})
        make<FBActionShare>("level", FeedPost{}, outcomes.success())->deliverResult(json(answer));
    EXPECT_EQ(outcomes.results.size(), 2u);
    EXPECT_THAT(analytics().all(Service::Usage, "Share"), ElementsAre(json(R"({"type":"level"})")));
    EXPECT_THAT(analytics().all(Service::Recorder, "Action"), ElementsAre("Share"));
}

TEST_F(Commands, OtherMethodsAreGraphCallsAndPosts) {
    // Hands name, data and callback to the base unchanged, so the checks below see how
    // `JSbaseAction` itself treats a method it has no special case for.
    struct Command : JSbaseAction {
        Command(const char* name, const Value& data, const Callback& success) : JSbaseAction(name, data, success) {}
    };
    make<Command>("API", json(R"({"method":"me/likes","query":{"limit":2}})"), outcomes.success());
    make<Command>("UI", json(R"({"method":"me/feed","message":"Hi"})"), outcomes.success());
    // For "API" the argument is the "query" record alone. For "UI" it is the whole data without
    // its "method" key, so the remaining fields become the post.
    EXPECT_EQ(graph->calls.at(0).argument, json(R"({"limit":2})"));
    EXPECT_EQ(graph->calls.at(1).method, "me/feed");
    EXPECT_EQ(graph->calls.at(1).argument, json(R"({"message":"Hi"})"));
    // Only the second call is answered, so exactly one result is expected although two commands
    // share the callback.
    graph->calls[1].answer(json(R"({"id":"4"})"), nullptr);
    EXPECT_THAT(outcomes.results, ElementsAre(json(R"({"id":"4"})")));
}

TEST_F(Commands, TwoPageCommandsReachTheMainView) {
    // There is no MAIN_VIEW yet, and the command has to get by without one. The single refresh
    // counted below comes from the later command.
    make<JSRefreshPage>();
    const auto mainView = make<EventDispatcher>();
    Config::Instance().addValue("MAIN_VIEW", mainView);
    const auto refreshes = countEvents(*mainView, "REFRESH_PAGE");
    const auto adverts = countEvents(*mainView, "SHOW_ADV");
    make<JSRefreshPage>();
    make<JSActionShowAdv>();
    EXPECT_EQ(*refreshes, 1);
    EXPECT_EQ(*adverts, 1);
}

TEST_F(Commands, ADevicePurchaseSendsOnlyItsReceiptAndIsReportedAsPaid) {
    Config::Instance().addValue("MOBILE", true);
    make<SrvActionBuyCoins>(3, "coins_3", 5000, 4.99, outcomes.success(), outcomes.error());
    // A device purchase has no time limit within these thirty seconds, and the logout stays off
    // throughout, since the store may still be showing its own screens.
    advance(30s);
    EXPECT_FALSE(Shell::needDeactivate());
    billing->succeedPurchase("coins_3", "order-1");
    settle();
    // The receipt is the only post since the start. A web purchase would have sent its order, 500,
    // before asking the store.
    EXPECT_EQ(takePosts(), "420");
    EXPECT_EQ(outcomes.results.size(), 1u);
    EXPECT_TRUE(Shell::needDeactivate());

    make<SrvActionBuyCoins>(3, "coins_3", 5000, 4.99, outcomes.success(), outcomes.error());
    // A refusal by the store ends in the error callback and also restores the logout.
    billing->failPurchase("coins_3", 1);
    settle();
    EXPECT_THAT(outcomes.errorMessages(), ElementsAre("Refused"));
    EXPECT_TRUE(Shell::needDeactivate());

    for (const char* result : {R"({"status":"settled"})", R"({"status":"pending"})"})
        make<FBActionBuyCredit>(3)->deliverResult(json(result));
    // The three entries are the completed device purchase, "settled" and "pending", in that order.
    // The refused purchase adds no entry, and a pending payment is reported but not as a success.
    EXPECT_EQ(column(Value::listOf(analytics().all(Service::Game, "payment")), "success"), json("[true,true,false]"));
}

TEST_F(Commands, AWebPurchaseWaitsForItsOrder) {
    server.replyJson(500, R"({"requestId":"r1"})");
    // The failure applies to one request only, so the first purchase is refused and the second
    // gets the standing reply with its requestId.
    server.failNext(500, 504, "Closed");
    make<SrvActionBuyCoins>(3, "coins_3", 5000, 4.99, outcomes.success(), outcomes.error());
    settle();
    EXPECT_TRUE(logged("ERROR BUYING COINS #Closed"));
    // Without an order the store must not be asked for money.
    EXPECT_TRUE(billing->calls.empty());
    EXPECT_THAT(outcomes.errorMessages(), ElementsAre("Closed"));

    make<SrvActionBuyCoins>(3, "coins_3", 5000, 4.99, outcomes.success(), outcomes.error());
    settle();
    EXPECT_THAT(billing->calls, ElementsAre("purchase coins_3"));
    // The store has been asked but has not answered, so the second purchase has no outcome yet.
    // The one error still belongs to the first.
    EXPECT_TRUE(outcomes.results.empty());
    EXPECT_EQ(outcomes.errors.size(), 1u);
}

TEST_F(Commands, TheRecorderHearsOnlyOfChangedFigures) {
    // Only the coins differ between the two rounds, so the second round may add nothing but "Cash
    // Balance".
    for (int coins : {10, 20}) {
        Model::shared().setData(
            Value::record({{"currentXp", 0}, {"totalValue", 9}, {"coins", coins}, {"currentLeverage", 250}}));
        make<LocalActionSendUserStatistic>();
    }
    EXPECT_THAT(analytics().names(Service::Recorder),
                ElementsAre("score", "Total Assets", "Cash Balance", "Power Play", "Cash Balance"));
    // The leverage is kept in hundredths: 250 is reported as 2.5.
    EXPECT_THAT(analytics().all(Service::Recorder, "Power Play"), ElementsAre(2.5));
}

TEST_F(Commands, APowerPlayPackAShareAndAnInvitationReachTheGameAnalyticsInTheirSession) {
    loadWorld();
    // This setting comes back as "sessionId" in each of the three events below, next to the level
    // from the loaded world.
    Config::Instance().addValue("clariticsSessionID", 77);
    social->loggedIn = true;

    server.replyJson(500, "{}");
    make<SrvActionBuyPowerup>(1000, 5, "3", outcomes.success(), outcomes.error());
    settle();
    make<FBActionShare>("Level Up", FeedPost{})->deliverResult(json(R"({"post_id":"p1"})"));
    // Has no post_id and therefore adds no second "wallPostSent" to the list of names.
    make<FBActionShare>("Level Up", FeedPost{})->deliverResult(json("{}"));
    make<FBActionInviteFriends>(outcomes.success(), outcomes.error(), Texts{"5", "6"}, "Come along");
    social->finishRequestDialog(R"({"request":"1","to[0]":"5","to[1]":"6"})");
    settle();

    EXPECT_THAT(analytics().names(Service::Game), ElementsAre("itemBought", "wallPostSent", "requestSent"));
    // The command is given the price of the whole pack, and the event wants that of one piece:
    // 1000 / 5 = 200.
    EXPECT_EQ(analytics().all(Service::Game, "itemBought").at(0),
              json(R"({"location":0,"currency":"COINS","unitPrice":200,"item":"LEVERAGE","quantity":5,
                       "sessionId":77,"level":2})"));
    EXPECT_EQ(analytics().all(Service::Game, "wallPostSent").at(0),
              json(R"({"postType":"Level Up","sessionId":77,"level":2})"));
    EXPECT_EQ(analytics().all(Service::Game, "requestSent").at(0),
              json(R"({"message":"Come along","recipients":["5","6"],"sessionId":77,"level":2})"));
}

} // namespace
} // namespace vq
