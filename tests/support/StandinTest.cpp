#include "support/StandinTest.h"

#include "core/Logger.h"
#include "core/bridges/AndroidBilling.h"
#include "core/bridges/FacebookAndroid.h"
#include "core/bridges/Proxies.h"
#include "core/config/Config.h"
#include "core/config/EnvParamsLoader.h"
#include "core/protocol/SrvActionEngine.h"
#include "core/stats/Stats.h"
#include "core/text/Lexicon.h"
#include "data/actions/SessionRequests.h"
#include "data/actions/SrvActionGetUniverse.h"
#include "data/model/ABTestModel.h"
#include "data/model/UserModel.h"
#include "runtime/base/Xml.h"
#include "runtime/device/DeviceServices.h"
#include "standin/content/Cast.h"
#include "standin/services/LocalSocial.h"
#include "standin/services/Services.h"

namespace vq {

namespace {

constexpr int ANDROID_DEVICE = 3;

// An expectation, not an exception, so the test goes on and reports its other failures too.
void expectNoMissingTexts() {
    EXPECT_THAT(Lexicon::missingKeys(), testing::IsEmpty()) << "The lexicon lacks these keys";
}

} // namespace

StandinTest::StandinTest() {
    standin::installDeviceServices();
    controls().offerPromotions({});
    controls().withholdDailyBonus();
}

StandinTest::~StandinTest() {
    if (!mayLackTexts)
        expectNoMissingTexts();
}

void StandinTest::restartClient() {
    // Checks the ending process before it is replaced, whatever `mayLackTexts` says.
    expectNoMissingTexts();
    restartProcess();
    // Services are installed anew for the new process, as the constructor did for the first.
    standin::installDeviceServices();
}

void StandinTest::prepare(const Player& player) {
    server.options().web = player.layout == Layout::Web;
    setPointerKind(player.layout == Layout::Web ? PointerKind::Mouse : PointerKind::Touch);
    // Assigned rather than appended, so a second `prepare` starts from this player's settings
    // alone, and the missions entry below does not pile up.
    server.options().settings = player.settings;
    if (!player.missions)
        server.options().settings.emplace_back("MISSIONS_ENABLED=null");
    m_login = player.login;
    // The account depends on the way of login: the social player and this device have different
    // accounts, and `m_accountId` refers to the one chosen here.
    m_accountId = m_login == Login::Social
                      ? controls().accountIdFor(standin::SOCIAL_ACCOUNT, standin::socialPlayer().socialId)
                      : controls().accountIdFor(standin::DEVICE_ACCOUNT, deviceServices().deviceId->deviceId());
    controls().setLevel(m_accountId, player.level);
    // The server keeps whole coins, so a fraction is cut off: 99.9 becomes 99.
    controls().setCoins(m_accountId, static_cast<int64_t>(player.coins));
}

void StandinTest::logIn(const Player& player) {
    prepare(player);
    logIn();
}

void StandinTest::logIn() {
    // Zero means that no player was prepared; the defaults of `Player` then apply.
    if (m_accountId == 0)
        prepare({});
    loadClientFolder();
    startBridges();
    startSession();
    ABTestModel::instance().init(m_accountId);
    // Added with empty callbacks, since nothing here waits for the first figures.
    SrvActionEngine::addAction(make<SrvActionGetVolitileUserDetails>(Callback{}, ErrorCallback{}, Lazy::Yes), 1);
    SrvActionEngine::resume();
    // The login's own requests are forgotten, so that counts in a test start from zero.
    server.clearLog();
}

/// Throws when the step fails, since nothing that follows in the test could work.
void StandinTest::await(const std::function<void(const Task&, const ErrorCallback&)>& step) {
    // Shared with the callbacks, because one may still fire after this function has returned or
    // thrown. No value means unanswered, an empty text means done, and other text describes the
    // failure.
    const auto problem = std::make_shared<std::optional<std::string>>();
    step(detached([problem] { *problem = ""; }),
         detached([problem](const Error& error) { *problem = "failed: " + error.message(); }));
    advanceUntil([&] { return problem->has_value(); });
    // An optional without a value also differs from "", so silence throws as well, with "A step of
    // the login was never answered". An error with the message "Refused" gives "A step of the
    // login failed: Refused".
    if (*problem != "")
        throw Error("A step of the login " + problem->value_or("was never answered"));
}

void StandinTest::loadClientFolder() {
    const std::string folder = std::string(StandinLink::URL) + standin::CLIENTS_PATH + "/google_1_2_3/";
    Config::Instance().addValue("DEVICE_TYPE", ANDROID_DEVICE);
    Config::Instance().addValue(Config::KEY_CLIENT_FOLDER_URL, folder);
    // Declared outside the step so that the loader lives until its callback has come.
    Ref<EnvParamsLoader> environment;
    // The failure callback is not passed on, so only `done` ends this wait early.
    await([&](const Task& done, const ErrorCallback&) { environment = make<EnvParamsLoader>(folder, done, Task{}); });
    await([&](const Task& done, const ErrorCallback& failed) {
        const auto read = [done, failed](const std::string& text) {
            const std::optional<XmlElement> lexicon = parseXml(text);
            if (!lexicon)
                return failed(Error("A file of the lexicon is ill-formed"));
            Lexicon::parseXML(*lexicon);
            done();
        };
        httpGet(folder + "locale/en_US.xml", detached(read), failed);
    });
}

void StandinTest::startBridges() {
    FacebookProxy::setBridge(make<FacebookAndroid>());
    // Reads the config, so the client folder must have been loaded before.
    FacebookProxy::bridge()->init(Config::Instance().getValueFor("APPLICATION_ID").toText());
    MobileStoreProxy::setStore(make<AndroidBilling>());
    MobileStoreProxy::store()->init();
    for (const int module : {Stats::ANALYTICS_MODULE, Stats::CLARITICS_MODULE})
        Stats::init(module, detached([](const std::string& line) { Logger::debug(line); }));
}

void StandinTest::startSession() {
    const bool isSocial = m_login == Login::Social;
    const int appType = isSocial ? Config::APP_TYPE_SOCIAL : Config::APP_TYPE_ANONYMOUS;
    // The login has to be stored before the bridge is asked for its access token below.
    if (isSocial)
        standin::LocalSocial::storeLogin();
    const std::string token = isSocial ? FacebookProxy::bridge()->getFbAccessToken() : account().externalId;
    Config::Instance().addValue(Config::APP_TYPE, appType);
    Config::Instance().addValue(Config::KEY_FACEBOOK_TOKEN, token);
    SrvBaseAction::setGatewayURL(Config::Instance().getValueFor(Config::KEY_MAIN_URL).toText());
    UserModel::setCurrent(make<UserModel>());

    // Adapts a plain task to a request's success callback by dropping the result.
    const auto ignoringResult = [](const Task& done) -> Callback { return detached([done](const Value&) { done(); }); };
    await([&](const Task& done, const ErrorCallback& failed) {
        make<SrvActionLogin>(token, true, appType, ANDROID_DEVICE, ignoringResult(done), failed);
    });
    // Sent only once the login has been answered, since `await` does not return before that.
    await([&](const Task& done, const ErrorCallback& failed) {
        make<SrvActionGetUniverse>(ignoringResult(done), failed);
    });
}

} // namespace vq
