/*
 * Drives the game from its launch to the lobby and out again, against a scripted server and with
 * time moved by hand. A test first arranges the server's answers or faults, then launches, taps
 * and advances the clock, and finally reads the stage, the server's request log and the local
 * store. Events and actions that the game would raise itself are made inside a turn of the loop.
 * Two parameterised suites at the end cover adverts with extreme content and repeated trips to the
 * background.
 */
#include "app/AdvPopup.h"
#include "app/IntroSection.h"
#include "app/NeedToConnectPopup.h"
#include "app/Velquist.h"
#include "app/VelquistBackground.h"
#include "core/Logger.h"
#include "core/config/Config.h"
#include "core/protocol/SrvActionEngine.h"
#include "core/protocol/SrvBaseAction.h"
#include "core/text/StringUtils.h"
#include "data/actions/SessionRequests.h"
#include "data/commands/PageCommands.h"
#include "data/model/Model.h"
#include "runtime/base/Loop.h"
#include "runtime/device/DeviceServices.h"
#include "runtime/device/GraphClient.h"
#include "runtime/host/Options.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/text/HtmlView.h"
#include "runtime/tween/Tween.h"
#include "support/GameTest.h"

namespace vq {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

// The tests read this request in two ways: its first sending shows that the start has reached the
// loading of the world, and its repetition shows that polling runs.
constexpr int FIGURES = REQUEST_TYPE_GET_VOLITILE_USER_DETAILS;
constexpr int MERGE = REQUEST_TYPE_MERGE_ACCOUNTS_DATA;
constexpr const char* CONNECT_TEXT = "Play Velquist with your friends!";

class StartUp : public GameTest {
protected:
    // The first tap is on the game's own panel. The second answers the login dialog, which is
    // looked for in the overlay because it lies above the game there.
    void connect() {
        tap(stage(), "connectBtn");
        advance(1s);
        tap(stage().overlay(), "confirm");
        awaitLobby();
    }
    void retry() {
        advance(1500ms);
        tapText(stage(), "Retry");
        advance(1500ms);
    }
    void logOut() {
        loop().runTurn([] { Velquist::instance()->dispatchEvent(Event(Shell::LOGOUT, Bubbles::Yes)); });
        settle();
    }
    // Polls go out every two seconds, so four seconds hold two of them. The count is taken as a
    // difference because loading the world has already sent the same request.
    void expectPolling() {
        const int before = server.count(FIGURES);
        advance(4s);
        EXPECT_EQ(server.count(FIGURES) - before, 2);
    }
};

TEST_F(StartUp, LaterLogsInByDeviceIdAndTheNextStartSkipsThePanel) {
    // The most talkative level is set here so that the check for the device id and the token in
    // the debug lines covers what the game logs on its way to the lobby.
    Logger::setLogLevel(Logger::LOG);
    server.options().settings = {"LOG=1"};
    launch();
    const auto fetches = [](const std::string& file) { return Field(&HttpRequest::url, EndsWith(file)); };
    // The client folder is named after this build's version: "google_1_2_3" for 1.2.3.
    const std::string folder = "/clients/google_" + StringUtils::replaceAll(applicationVersion(), ".", "_");
    EXPECT_THAT(httpLog, ElementsAre(fetches(folder + "/fbcanvas/env/env.js"), fetches("/adv/adv.js")));
    EXPECT_TRUE(shows(stage(), CONNECT_TEXT));

    tap(stage(), "laterBtn");
    const std::string deviceId = deviceServices().deviceId->deviceId();
    EXPECT_THAT(server.requests(REQUEST_TYPE_AUTH),
                ElementsAre(Value::record({{"extId", deviceId}, {"extAppId", 3}, {"deviceId", 3}})));
    // The world is there well before the screen is: the game screen appears exactly one second
    // after the tap, which the steps of 999 and 1 milliseconds pin down.
    advance(999ms);
    EXPECT_EQ(server.count(FIGURES), 1) << "the world has loaded";
    EXPECT_FALSE(Shell::gameScreen());
    advance(1ms);
    EXPECT_TRUE(Shell::gameScreen());
    awaitLobby();
    expectPolling();
    EXPECT_THAT(debugLines, Each(Not(AnyOf(HasSubstr(deviceId), HasSubstr(SrvBaseAction::authToken())))));

    // The stored connect type is carried over the restart by hand, so the second launch finds the
    // choice made in the first. That choice is what lets it go to the lobby without the panel.
    const Value storedType = LocalStore("lastConnectType").get("appType");
    restartClient();
    LocalStore("lastConnectType").set("appType", storedType);
    launch();
    EXPECT_FALSE(shows(stage(), CONNECT_TEXT));
    awaitLobby();
}

// Three steps fail in turn: the settings file, the login and the loading of the world. Each retry
// has to get past the step that failed before, and reaching the lobby with polling running shows
// that no earlier failure left the start half done.
TEST_F(StartUp, RetryWorksWhicheverStepOfTheStartFailed) {
    prepare({.login = Login::Anonymous});
    server.setDown(true);
    launch();
    advance(1s);
    EXPECT_TRUE(shows(stage(), "Cannot load settings,\nplease retry."));
    server.setDown(false);
    retry();

    server.dropNext(REQUEST_TYPE_AUTH);
    tap(stage(), "laterBtn");
    EXPECT_TRUE(shows(stage(), "Cannot connect to server,\nplease retry."));
    // The failure is set up before the retry, because one retry logs in and goes straight on to
    // ask for the world.
    server.failNext(FIGURES, RESPONSE_ERROR_PROCCESSING_FAILD);
    retry();
    EXPECT_TRUE(shows(stage(), "Connection Error"));
    retry();
    awaitLobby();
    expectPolling();
}

TEST_F(StartUp, ASettingsFileThatNeverEndsGivesTheConnectionAlertAtItsDeadline) {
    // The limit is asked of the same function for the same kind of file, so the test follows it if
    // it changes. The latency is ten times as long, which leaves the deadline as the only thing
    // that can end the wait: one second before it the game still loads, one second after it the
    // alert is up.
    const Milliseconds deadline = httpDeadline({.url = "env.js"});
    prepare({.login = Login::Anonymous});
    server.setLatency(10 * deadline); // As a server that sends a byte a second of a long file.
    launch();
    advance(deadline - 1s);
    EXPECT_TRUE(shows(stage(), "Loading..."));
    EXPECT_FALSE(shows(stage(), "Connection Error"));
    advance(2s);
    EXPECT_TRUE(shows(stage(), "Cannot load settings,\nplease retry."));

    // The latency has to go before the retry, or the second attempt would run into the same
    // deadline.
    server.setLatency(0ms);
    retry();
    tap(stage(), "laterBtn");
    awaitLobby();
}

TEST_F(StartUp, AnIllFormedLexiconLeadsBackToTheConnectPanel) {
    // Neither element is closed, so the file arrives but cannot be parsed. The player must get the
    // panel back instead of staying on a loading screen.
    serve("en_US.xml", "<lexicon><group>");
    launch();
    tap(stage(), "laterBtn");
    EXPECT_TRUE(shows(stage(), CONNECT_TEXT));
}

// Goes through three connected sessions. In the first the merge request is dropped, so the local
// store must not record it as done; in the second it is sent again and answered; in the third it
// must not be sent at all.
TEST_F(StartUp, ConnectingMergesTheAnonymousAccountOnceTheServerHasAnswered) {
    prepare({.login = Login::Anonymous, .coins = 7777});
    launch();
    tap(stage(), "laterBtn");
    awaitLobby();
    loop().runTurn(Shell::needToConnect);
    server.dropNext(MERGE);
    tap(*find<NeedToConnectPopup>(stage()), "connectBtn");
    connect();
    EXPECT_TRUE(LocalStore("mergeAccounts").get("hasMerge").isNull());

    logOut();
    // Clearing the log leaves the dropped attempt out, so the single merge counted at the end is
    // the one of the second session.
    server.clearLog();
    connect();
    std::vector<int> first = server.types();
    // Only the opening of the session is compared, as further requests follow it. Should fewer
    // than four have been sent, resize fills up with zeros and the comparison fails.
    first.resize(4);
    EXPECT_THAT(first, ElementsAre(100, 110, 450, 100));
    EXPECT_EQ(Model::shared().data()["coins"], Value(5000 + 7777)) << "both accounts' coins";

    logOut();
    connect();
    EXPECT_EQ(server.count(MERGE), 1);
}

TEST_F(StartUp, AMergeThatTheServerRefusedIsNotTriedAgain) {
    prepare({.login = Login::Anonymous});
    server.failNext(MERGE, RESPONSE_ERROR_PROCCESSING_FAILD);
    launch();
    connect();
    // An answer settles the matter even when it is a refusal: the flag is set and the second
    // session sends no merge. A request that got no answer leaves the flag null instead.
    EXPECT_EQ(LocalStore("mergeAccounts").get("hasMerge"), Value(true));
    logOut();
    connect();
    EXPECT_EQ(server.count(MERGE), 1);
}

TEST_F(StartUp, AnAccountWithoutAnIdLeavesTheMergeDue) {
    prepare({.login = Login::Anonymous});
    // The account details come back as an empty record, so there is no id to merge into. The
    // player still reaches the lobby, no merge is sent, and the flag stays null so that a later
    // session can do it.
    server.reply(REQUEST_TYPE_ACCOUNT_DETAILS, Value::record());
    launch();
    connect();
    EXPECT_EQ(server.count(MERGE), 0);
    EXPECT_TRUE(LocalStore("mergeAccounts").get("hasMerge").isNull());
}

TEST_F(StartUp, EachSessionIsReportedWithItsPlayer) {
    using Service = standin::AnalyticsLog::Service;
    // The inviter is added to each account reply, in the second session too. That makes the single
    // invitation expected below a real check that it is reported once and not per session.
    server.rewrite(REQUEST_TYPE_ACCOUNT_DETAILS, [](const Value& account) {
        account.set("invitedBy", 31);
        return account;
    });
    play({.coins = 7777});
    const std::vector<Value> sessions = analytics().all(Service::Game, "sessionStart");
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]["sessionId"], Config::Instance().getValueFor(Config::CLARITICS_SESSION_ID));
    EXPECT_EQ(sessions[0]["country"], Value("US"));
    EXPECT_THAT(analytics().all(Service::Recorder, "Coins"), ElementsAre(Value(7777)));
    EXPECT_THAT(analytics().all(Service::Recorder, "Market"), ElementsAre(Value("Google Play")));
    EXPECT_EQ(analytics().all(Service::Recorder, "AB TEST SPEED TRADING").size(), 1u);
    EXPECT_EQ(analytics().all(Service::Usage, "New user").size(), 1u);

    logOut();
    connect();
    // The second session counts the player as an old one, while the new-user report and the
    // invitation stay at one each. The invitation carries the id of the first session, and its
    // sender goes out as text although the account holds a number.
    EXPECT_EQ(analytics().all(Service::Usage, "Old user").size(), 1u);
    EXPECT_EQ(analytics().all(Service::Game, "newUser").size(), 1u);
    const std::vector<Value> invitations = analytics().all(Service::Game, "requestAccepted");
    ASSERT_EQ(invitations.size(), 1u);
    EXPECT_EQ(invitations[0]["senderId"], Value("31"));
    EXPECT_EQ(invitations[0]["sessionId"], sessions[0]["sessionId"]);
}

TEST_F(StartUp, AnIdlePlayerIsAskedAndGoesOnWithTheSameScreens) {
    play({.login = Login::Anonymous});
    const Ref<IGameScreen> screen = Shell::gameScreen();
    advance(500s);
    // Moving the pointer starts the idle time afresh. After 599 more seconds nothing has happened,
    // although 1,099 have passed in all; five seconds later the question is up, so the limit lies
    // between 599 and 604 seconds after the last movement.
    hover(Point{500, 5});
    advance(599s);
    EXPECT_EQ(server.count(REQUEST_TYPE_LOGOUT), 0);
    advance(5s);
    EXPECT_TRUE(shows(stage(), "Hey, still there?"));
    ASSERT_TRUE(find<AdvPopup>(stage())) << "an advert came first, and stays on top";
    tap(Point{5, 400});
    retry();
    awaitLobby();
    // The same object is expected, not just an equal one: logging in again goes on with the
    // existing screen and does not build a new one.
    EXPECT_EQ(Shell::gameScreen(), screen);
    expectPolling();
}

TEST_F(StartUp, TheTenthFailedPollAlertsAndACancelledLoginThenLogsOut) {
    play();
    server.setDown(true);
    // With a poll every two seconds, 17 seconds hold at most nine failures and 21 seconds at least
    // ten, so the alert has to come between the two checks.
    advance(17s);
    EXPECT_FALSE(shows(stage(), "Connection Error"));
    advance(4s);
    // The server is up again before the retry, so what follows comes from the cancelled login
    // alone. The social logout is what makes the retry ask for a login in the first place.
    server.setDown(false);
    deviceServices().social->logout();
    retry();
    tap(stage().overlay(), "cancel");
    advance(1s);
    EXPECT_TRUE(shows(stage(), CONNECT_TEXT));
    EXPECT_FALSE(Velquist::instance());
}

TEST_F(StartUp, WithoutAnApplicationIdTheTestSettingsApply) {
    play({.layout = Layout::Web, .login = Login::Anonymous, .settings = {"APPLICATION_ID=null"}});
    // The web layout was asked for, yet the test settings make the configuration a mobile one.
    EXPECT_TRUE(Config::isMobile());
    EXPECT_EQ(Config::Instance().getValueFor("TOKEN_EXP_TIME"), Value(100001));
    EXPECT_EQ(server.count(REQUEST_TYPE_AUTH), 1) << "no test token is built in";
    EXPECT_TRUE(Config::Instance().getValueFor(Config::KEY_FAKE_TOKEN).isNull());
}

TEST_F(StartUp, ATestTokenFromTheSettingsLogsInTheTestPlayer) {
    prepare({.login = Login::Anonymous, .settings = {"APPLICATION_ID=null", R"(FAKE_TOKEN="123456789")"}});
    launch();
    tap(stage(), "laterBtn");
    advance(2s);
    // The token takes the place of the device id and goes out in another request type, so the
    // usual login must not be sent beside it.
    EXPECT_EQ(server.count(REQUEST_TYPE_AUTH), 0);
    EXPECT_THAT(server.requests(REQUESET_TYPE_MOCKUP_AUTH),
                ElementsAre(Value::record({{"extId", "123456789"}, {"extAppId", 3}, {"deviceId", 3}})));
}

TEST_F(StartUp, NoEventOfALoggedOutMainViewActs) {
    launch();
    tap(stage(), "laterBtn");
    advance(1200ms); // The lobby has come, and the start screen is still to go.
    // This reference keeps the view alive after the trip to the background has logged it out, so
    // that events can still be sent through it.
    const Ref<Velquist> formerView = Velquist::instance();
    ASSERT_TRUE(formerView && Shell::gameScreen());
    goToBackground();
    server.clearLog();
    // Each event gets a turn of its own, so one that does act cannot hide what the next one does.
    for (const char* type : {Shell::CLOSE_PRELOADER, Shell::LOGOUT, Shell::NEED_TO_CONNECT, Shell::AUTH_COMPLETE,
                             Shell::REFRESH_PAGE, Shell::SHOW_ADV})
        loop().runTurn([&] { formerView->dispatchEvent(Event(type, Bubbles::Yes)); });
    advance(20s);

    // Each also holds for an empty list, so the location request is allowed here but not required.
    EXPECT_THAT(server.types(), Each(REQUEST_TYPE_GET_VOLATILE_GEOLOCATION_DATA));
    EXPECT_TRUE(shows(stage(), "Loading..."));
    EXPECT_FALSE(Velquist::instance());
    EXPECT_FALSE(find<NeedToConnectPopup>(stage()) || find<AdvPopup>(stage()));
    // A late event that acted could have changed how the player is known to connect. The stored
    // type must still be the anonymous one, and the return to the foreground must still lead to
    // the lobby.
    EXPECT_EQ(LocalStore("lastConnectType").get("appType"), Value(Config::APP_TYPE_ANONYMOUS));
    returnToForeground();
    awaitLobby();
}

TEST_F(StartUp, TheMainViewsDestroyDropsItsLexiconLoadAndReLoginEvenWithoutBeingRetired) {
    prepare({.login = Login::Anonymous});
    launch();
    // Set after the launch, the latency spares the settings and holds back the lexicon: it takes
    // two seconds, and the view is destroyed after half a second, with the load still under way.
    server.setLatency(2s);
    tap(stage(), "laterBtn");
    advance(500ms);
    loop().runTurn([&] { find<Velquist>(stage())->destroy(); });
    advance(5s);
    EXPECT_EQ(server.count(REQUEST_TYPE_AUTH), 0) << "the lexicon came, and started a session";

    restartClient();
    play({.login = Login::Anonymous});
    advance(605s);
    ASSERT_TRUE(shows(stage(), "Hey, still there?"));
    tap(Point{5, 400}); // Closes the advert above the alert.
    // The login reply is held back for three seconds, so the view is destroyed while it is hidden
    // and waiting. A reply that still reached it would make it visible again.
    server.delayNext(REQUEST_TYPE_AUTH, 3s);
    retry();
    const Ref<Velquist> view = Velquist::instance();
    ASSERT_FALSE(view->visible()) << "it logs in again";
    loop().runTurn([&] { view->destroy(); });
    advance(5s);
    EXPECT_FALSE(view->visible()) << "the late reply showed it again";
}

TEST_F(StartUp, AGoneSessionStartTakesNoWorldAndAnswersNoFailedPoll) {
    prepare({.login = Login::Anonymous});
    launch();
    server.delayNext(FIGURES, 3s);
    tap(stage(), "laterBtn");
    advance(500ms);
    ASSERT_EQ(server.count(FIGURES), 1) << "the world is on its way";
    // The world was asked for half a second ago and its reply is due after three. If the destroyed
    // start still took it, polling would begin and the count would rise above one.
    loop().runTurn([&] { find<IntroSection>(stage())->destroy(); });
    advance(10s);
    EXPECT_EQ(server.count(FIGURES), 1) << "the world came, and the polling began";
    EXPECT_FALSE(Shell::gameScreen());

    server.setDown(true);
    // Polling never began, so a poll is added by hand. The 30 seconds that follow are longer than
    // the 21 in which failing polls raise the alert in a running game.
    loop().runTurn(
        [] { SrvActionEngine::addAction(make<SrvActionGetVolitileUserDetails>(nullptr, nullptr, Lazy::Yes), 1); });
    advance(30s);
    EXPECT_FALSE(shows(stage(), "Connection Error"));
}

TEST_F(StartUp, InTheWebLayoutAFailedLookAtThePlayersOwnDetailsHoldsNothingUp) {
    prepare({.layout = Layout::Web});
    deviceServices().graph = make<GraphClient>(); // It answers every query with a failure.
    play();
    expectPolling();
}

TEST_F(StartUp, OneAdvertShowsAtATimeAndGoesWithItsPopup) {
    play();
    // Both requests come before the first advert has settled, so this also covers a second one
    // that arrives while the first is still on its way.
    for (int count = 0; count < 2; ++count)
        loop().runTurn([] { make<JSActionShowAdv>(); });
    settle();
    EXPECT_EQ(findAll<AdvPopup>(stage()).size(), 1u);
    EXPECT_TRUE(find<HtmlView>(stage()));
    tap(Point{5, 400});
    EXPECT_FALSE(find<AdvPopup>(stage()) || find<HtmlView>(stage()));

    loop().runTurn([] { make<JSActionShowAdv>(); });
    settle();
    goToBackground();
    // The page has to go with the trip to the background as well, not only when the player closes
    // the popup.
    EXPECT_FALSE(find<HtmlView>(stage()));
}

std::string repeated(std::string_view text, int times) {
    std::string repeats;
    for (int time = 0; time < times; ++time)
        repeats += text;
    return repeats;
}

struct HostileAdvert {
    std::string name;
    std::string content;
    /// Nothing when the advert is not shown at all.
    std::optional<std::string> shownText;
};

// GoogleTest finds this overload by argument-dependent lookup. Without it a failure would print
// the raw bytes of the struct.
void PrintTo(const HostileAdvert& advert, std::ostream* out) {
    *out << advert.name;
}

// Every tenth sentence opens a table that is never closed. At 39 characters a sentence and 15 a
// table opening, the text ends at 8,022 characters with twenty tables nested in each other, though
// only 300 characters are markup.
std::string mostlyPlainText() {
    std::string text;
    for (int line = 0; text.size() < 8000; ++line)
        text += (line % 10 == 0 ? "<table><tr><td>" : "") + std::string("Buy two bottles, get a third one free. ");
    return text;
}

// Where a text is given, the advert must show with exactly that text: table cells bring line
// breaks, and U+FFFC stands for the image. The entries without one are turned away for their size,
// their nesting, their letters or their style rules. The last entry is an ordinary advert with its
// own styles, which must still get through.
const HostileAdvert HOSTILE_ADVERTS[] = {
    {"HugeCellPadding", R"(<table cellpadding="2147483647"><tr><td>x</td></tr></table>)", "\nx\n"},
    {"HugeStyledLengths",
     R"(<table cellspacing="1e30" width="9999999%"><tr><td colspan="2147483647" style="padding: 2147483647px">)"
     R"(<img width="2147483647" height="-2147483647" src="data:,"><p style="margin-left: -1e9px">x</p></td></tr></table>)",
     "\n\uFFFC\nx\n"},
    {"TwoThousandNestedTables", repeated("<table><tr><td>", 2000) + "x", std::nullopt},
    {"MostlyPlainText", mostlyPlainText(), std::nullopt},
    {"TooLong", repeated("<p>Fizz!</p>", 20000), std::nullopt},
    {"HugeLetters", R"(<p style="font-size: 2048px">)" + repeated("Fizz! ", 5000), std::nullopt},
    {"DescendantStyleRulesOverDeepNesting",
     "<style>" + repeated(".q b{}", 1500) + "</style>" + repeated(repeated("<b>", 30) + "x" + repeated("</b>", 30), 4),
     std::nullopt},
    {"ItsOwnStyles", "<style>.offer b { color: red } p { margin: 4px }</style><p class='offer'>Buy <b>two</b></p>",
     "Buy two"},
};

class Adverts : public StartUp, public testing::WithParamInterface<HostileAdvert> {};

TEST_P(Adverts, NeverHoldUpTheGame) {
    const Value advert = Value::record({{"WIDTH", 320}, {"HEIGHT", 205}, {"CONTENT", GetParam().content}});
    // The game fetches the advert list during its start, so the list is served before play.
    serve("/adv/adv.js", toJson(Value::list({advert})));
    /// A quarter of the extent at which Qt's layout loses its precision and never ends; within it a page is laid out in
    /// a few milliseconds.
    constexpr double LARGEST_EXTENT = 1 << 21;
    play();
    loop().runTurn([] { make<JSActionShowAdv>(); });
    settle();
    const Ref<HtmlView> view = find<HtmlView>(stage());
    // The page must exist exactly when a text is expected, and the popup must come and go with it,
    // so a rejected advert leaves no empty frame.
    ASSERT_EQ(bool(view), GetParam().shownText.has_value());
    EXPECT_EQ(bool(find<AdvPopup>(stage())), bool(view));
    EXPECT_LE(HtmlView::pagesRead(), 1) << "the advert's page is read once, whether it shows or not";
    if (view) {
        EXPECT_EQ(view->text(), *GetParam().shownText);
        EXPECT_LE(view->pageSize().width + view->pageSize().height, LARGEST_EXTENT) << "the lengths were not bounded";
    }
    // Polling on time shows that the loop still turns after the advert was handled, whether it was
    // shown or turned away.
    expectPolling();
}

INSTANTIATE_TEST_SUITE_P(Hostile, Adverts, testing::ValuesIn(HOSTILE_ADVERTS),
                         [](const auto& info) { return info.param.name; });

class Background : public GameTest, public testing::WithParamInterface<Layout> {};

// Compares live objects, pending tasks and tweens after the second trip with those after the
// twentieth. The first trip is not measured, and trips 3 to 19 come between the two counts.
TEST_P(Background, TwentyTripsLeaveNothingBehind) {
    for (const int feed : {REQUEST_TYPE_GET_GAME_FEED, REQUEST_TYPE_GET_GAME_FEED_AGGREGATED})
        server.reply(feed, Value::list()); // Their length varies, and the ticker keeps them.
    play({.layout = GetParam()});
    // Replies now take a while, so a trip can begin with requests still under way.
    server.setLatency(120ms);
    const auto makeTrip = [&] {
        server.clearLog();
        goToBackground();
        advance(20s);
        EXPECT_THAT(server.types(), Each(AnyOf(REQUEST_TYPE_LOGOUT, REQUEST_TYPE_GET_VOLATILE_GEOLOCATION_DATA)));
        EXPECT_TRUE(shows(stage(), "Loading..."));
        returnToForeground();
    };
    const auto countInBackgroundAndLobby = [&] {
        awaitLobby();
        advance(3s);
        const std::size_t inLobby = Object::liveCount();
        goToBackground();
        advance(20s);
        const std::tuple counts{inLobby, Object::liveCount(), loop().pendingCount(), tweenCount()};
        returnToForeground();
        return counts;
    };

    makeTrip();
    const auto afterTheSecond = countInBackgroundAndLobby();
    for (int trip = 3; trip < 20; ++trip) {
        // The wait grows from 0 to 2,080 milliseconds, so each of these trips leaves the game at
        // another moment of its start.
        advance((trip - 3) * 130ms); // From the lexicon's load to the zoom into the lobby.
        makeTrip();
    }
    EXPECT_EQ(countInBackgroundAndLobby(), afterTheSecond);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, Background, testing::Values(Layout::Device, Layout::Web));

} // namespace
} // namespace vq
