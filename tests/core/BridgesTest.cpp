/*
 * Exercises the bridges to social, rating, system and analytics services from both ends: what they
 * ask of the platform and how they treat its notices. The social tests call the bridge, then send
 * notices through `social` and look at which callbacks ran. The tests on BareDevice do without the
 * scripted services or plug in their own, while those on Analytics read back what each service was
 * sent. Configuration is set before the call that depends on it.
 */
#include "core/Logger.h"
#include "core/bridges/FacebookAndroid.h"
#include "core/bridges/Proxies.h"
#include "core/bridges/RatingAndroid.h"
#include "core/bridges/SystemAndroid.h"
#include "core/config/Config.h"
#include "core/stats/Report.h"
#include "core/stats/Stats.h"
#include "core/stats/URecorderWrapper.h"
#include "support/ScriptedTest.h"

namespace vq {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SocialBridge : public ScriptedTest {
protected:
    // Used by the tests without a call to init(), unlike `fresh` in the first one, which begins
    // unstarted.
    Ref<IFacebookBridge> bridge = FacebookProxy::bridge();
};

TEST_F(SocialBridge, DoesNothingUntilItIsStarted) {
    const auto fresh = make<FacebookAndroid>();
    social->supported = false;
    // Being logged in makes no difference before a successful init(): the calls that follow reach
    // neither the platform nor a callback.
    social->loggedIn = true;
    EXPECT_FALSE(fresh->init("app"));
    fresh->loginFacebook(outcomes.success(), outcomes.error());
    fresh->requestMyFacebookProfile();
    fresh->publishInstall();
    fresh->logoutFacebook();
    EXPECT_EQ(fresh->getFbAccessToken(), "");

    social->supported = true;
    EXPECT_TRUE(fresh->init("app"));
    // A second start is refused and not passed on, so "init app" remains the sole call.
    EXPECT_FALSE(fresh->init("other"));
    EXPECT_THAT(social->calls, ElementsAre("init app"));
    EXPECT_TRUE(outcomes.results.empty() && outcomes.errors.empty());
}

TEST_F(SocialBridge, ALoginMayBeTriedAgainFromItsOwnErrorCallback) {
    bridge->loginFacebook(detached([] { ADD_FAILURE() << "This pair was replaced"; }));
    // This pair replaces the first. Its error callback registers a third pair while the failure is
    // still being delivered, so the bridge must let go of the old pair before calling it, or the
    // new one would be lost.
    bridge->loginFacebook(nullptr, detached([this](const Error& error) {
                              outcomes.errors.push_back(error);
                              bridge->loginFacebook(outcomes.success());
                          }));
    social->notify(SocialNotice::LOGIN_FAILED, {.message = "Offline", .code = 4});
    social->notify(SocialNotice::LOGGED_IN);
    // The first notice used up the waiting pair, so this repeat finds nobody to answer and the
    // result count stays at 1.
    social->notify(SocialNotice::LOGGED_IN);
    EXPECT_EQ(outcomes.errors.at(0).errorID(), 4);
    EXPECT_EQ(outcomes.results.size(), 1u);

    // With a session in place the login succeeds at once, without a fourth "login email" to the
    // platform.
    social->loggedIn = true;
    bridge->loginFacebook(outcomes.success());
    EXPECT_EQ(outcomes.results.size(), 2u);
    EXPECT_THAT(social->calls, ElementsAre("login email", "login email", "login email"));
}

TEST_F(SocialBridge, OnlyAFinishedRequestDialogAnswersARequest) {
    // Without a login no dialog is opened.
    bridge->graphRequest({});
    EXPECT_THAT(social->appRequests, IsEmpty());

    social->loggedIn = true;
    bridge->graphRequest({}, outcomes.success(), outcomes.error());
    bridge->postFeedFacebook({}, outcomes.success(), outcomes.error());
    // A cancelled dialog runs neither callback and leaves the pair waiting: the finished dialog
    // further down still answers it. The finished feed dialog in between answers nobody, although
    // its callbacks were given too.
    social->notify(SocialNotice::DIALOG_CANCELED, {.dialogType = SocialNotice::REQUEST_DIALOG});
    social->notify(SocialNotice::DIALOG_FINISHED, {.dialogType = SocialNotice::FEED_DIALOG, .json = "feed"});
    social->finishRequestDialog("request");
    EXPECT_THAT(outcomes.results, ElementsAre("request"));
    EXPECT_THAT(outcomes.errors, IsEmpty());
}

TEST_F(SocialBridge, GraphRepliesReachTheProfileAndTheFriends) {
    Config::Instance().addValue(Config::KEY_GRAPH_URL, "https://graph.test");
    social->loggedIn = true;
    bridge->requestMyFacebookProfile(outcomes.success(), outcomes.error());
    social->notify(SocialNotice::GRAPH_FAILED, {.message = "Down"});
    // The first failure has already answered the request, so "Again" is not reported.
    social->notify(SocialNotice::GRAPH_FAILED, {.message = "Again"});
    bridge->requestMyFacebookProfile(outcomes.success(), outcomes.error());
    bridge->getFriends("pic_square", outcomes.success());
    const Value people = json(R"([{"id":"7","name":"Ann"}])");
    // Replies are matched by path, not by order of asking: "other" is dropped, and the friends
    // come before the profile although they were requested after it.
    for (const char* path : {"other", "me/friends", "me"})
        social->notify(SocialNotice::GRAPH_RESPONSE, {.graphPath = path, .people = people});

    EXPECT_THAT(outcomes.errorMessages(), ElementsAre("Down"));
    EXPECT_THAT(
        outcomes.results,
        ElementsAre(json(R"([{"id":"7","name":"Ann","pic_square":"https://graph.test/7/picture?type=square"}])"),
                    people[0]));
}

TEST_F(SocialBridge, AProfileReplyWithoutAPersonFails) {
    bridge->requestMyFacebookProfile(outcomes.success(), outcomes.error());
    // An empty list has no first person to hand over, so the request ends in an error and not in a
    // null profile.
    social->notify(SocialNotice::GRAPH_RESPONSE, {.graphPath = "me", .people = Value::list()});
    EXPECT_TRUE(outcomes.results.empty());
    EXPECT_EQ(outcomes.errors.size(), 1u);
}

using BareDevice = HeadlessTest;

TEST_F(BareDevice, BridgesWithoutTheirExtensionDoNoHarm) {
    const auto rating = make<RatingAndroid>();
    Logger::setLogLevel(Logger::LOG);
    rating->launch();
    // With no service to receive the step, the call has to pass quietly; it and launch() together
    // leave one debug line.
    reportStep({"Navigation", "World"}, nullptr, "Worlds");
    EXPECT_EQ(debugLines.size(), 1u);
    EXPECT_FALSE(make<SystemAndroid>()->isSupported());
    EXPECT_EQ(make<SystemAndroid>()->getUDID(), "");
}

TEST_F(BareDevice, TheAnalyticsServicesAreOpenedWithTheirSettings) {
    struct Tracker : WebTracker {
        void open(const Settings& given) override { settings = given; }
        Settings settings;
    };
    struct Usage : UsageAnalytics {
        bool isSupported() const override { return true; }
        void startSession(const std::string& given) override { key = given; }
        std::string key;
    };
    const auto tracker = make<Tracker>();
    const auto usage = make<Usage>();
    deviceServices().webTracker = tracker;
    deviceServices().usageAnalytics = usage;
    // The debug switch is given as the text "1" and arrives as true. The usage key comes from here
    // as well, whereas the property id is an argument of Stats::init().
    Config::Instance().addSource(json(R"({"ANALYTICS_DEBUG":"1","FLURRY_API_KEY":"usage-key"})"));

    Stats::init(Stats::ANALYTICS_MODULE, {}, "property");
    FlurryProxy::flurryBridge()->startSession();
    EXPECT_EQ(tracker->settings.propertyId, "property");
    EXPECT_TRUE(tracker->settings.isDebug);
    EXPECT_EQ(usage->key, "usage-key");
}

TEST_F(BareDevice, ANotificationKeepsItsPayloadWhenTheNextIsNoJson) {
    MobileNotificationVO notification;
    notification.setPayloadStr(R"({"n":1})");
    // A lone brace is incomplete JSON. The parse error is caught and logged as one line, and the
    // payload of the first call stays in place.
    notification.setPayloadStr("{");
    EXPECT_EQ(notification.payload["n"], 1);
    ASSERT_EQ(debugLines.size(), 1u);
    EXPECT_THAT(debugLines[0], testing::HasSubstr("[ERROR] [json.exception.parse_error.101] parse error at line 1"));
}

using Analytics = ScriptedTest;

TEST_F(Analytics, AStepReachesAllThreeServices) {
    // One call feeds three services: the event's fields go to the web tracker, the data to usage
    // analytics under the event's action, and the section name to the recorder.
    reportStep({"Navigation", "World", "World ID:", 2}, json(R"({"id":2})"), "Worlds");
    // An event without fields is still sent, with "none" as its action.
    reportWebEvent({});
    EXPECT_THAT(analytics().all(Service::Web, "World"),
                ElementsAre(json(R"({"category":"Navigation","action":"World","label":"World ID:","value":2})")));
    EXPECT_THAT(analytics().all(Service::Usage, "World"), ElementsAre(json(R"({"id":2})")));
    EXPECT_THAT(analytics().all(Service::Recorder, "Section"), ElementsAre("Worlds"));
    EXPECT_THAT(analytics().names(Service::Web), ElementsAre("World", "none"));
}

TEST_F(Analytics, SwitchesAndRepeatedSectionsDropReports) {
    // The number 1, the text "1" and true all count as switched on.
    for (const Value& off : {Value(1), Value("1"), Value(true)}) {
        Config::Instance().addSource(Value::record({{"ANALYTICS_DISABLE", off}, {"USEITBETTER_DISABLE", off}}));
        reportWebEvent({});
        reportSection("Worlds");
    }
    EXPECT_THAT(analytics().entries(), IsEmpty());

    Config::Instance().addValue("USEITBETTER_DISABLE", "0");
    // This report is recorded, so the same section dropped while the switch was on was not
    // remembered as the last one.
    reportSection("Worlds");
    URecorderWrapper::saveMeta("Action", "Share");
    URecorderWrapper::saveMeta("Action", "Share");
    // Dropped as a repeat, even with other entries in between; repeated meta entries, by contrast,
    // are both kept.
    reportSection("Worlds");
    EXPECT_THAT(analytics().names(Service::Recorder), ElementsAre("Section", "Action", "Action"));
}

TEST_F(Analytics, TheInGameModuleIsMadeOnceAndOnlyLogs) {
    std::vector<std::string> lines;
    // Adding before init() logs nothing, as no module exists yet.
    Stats::add(Stats::CLARITICS_MODULE, {});
    Stats::init(Stats::CLARITICS_MODULE, detached([&](const std::string& line) { lines.push_back(line); }));
    // The module made by the first init() stays, along with its logger, so the next add() still
    // writes its line.
    Stats::init(Stats::CLARITICS_MODULE, nullptr);
    Stats::add(Stats::CLARITICS_MODULE, {"c"});
    EXPECT_THAT(lines,
                ElementsAre(R"(ClariticsStatsModule.add > {"category":"c","action":"none","label":"none","value":0})"));
    EXPECT_THAT(analytics().entries(), IsEmpty());
}

} // namespace

} // namespace vq
