#include "standin/WireTest.h"

namespace vq::standin {
namespace {

using Protocol = WireTest;

TEST_F(Protocol, BadEnvelopesGetTheirCodes) {
    EXPECT_EQ(codeOf(post("")), MALFORMED_REQUEST);
    EXPECT_EQ(codeOf(post("{\"requestType\": 22")), INVALID_JSON);
    EXPECT_EQ(codeOf(post("[220]")), MALFORMED_REQUEST);
    EXPECT_EQ(codeOf(post(std::string(20'000, '[') + std::string(20'000, ']'))), MALFORMED_REQUEST);
    EXPECT_EQ(attempt(470), UNKNOWN_REQUEST_TYPE);
    EXPECT_EQ(attempt(BATCH), MALFORMED_REQUEST);
    EXPECT_EQ(attempt(FIGURES, "text"), MALFORMED_REQUEST);
    EXPECT_EQ(attempt(SELL), MISSING_ARGUMENT);
    EXPECT_EQ(attempt(FIGURES, {{"id", 999}}), PROCESSING_FAILED);
    for (const Json& id : {Json(accountId), Json(std::to_string(accountId)), Json(), Json("")})
        EXPECT_EQ(ask(FIGURES, {{"id", id}})["id"], accountId);
}

TEST_F(Protocol, BatchesNestAndARefusedMemberSparesTheOthers) {
    const Json inner = envelope(BATCH, {envelope(BUY, order(1, 100)), envelope(BUY, order(1, 200))});
    const Json replies = ask(BATCH, {inner, envelope(FIGURES)});
    EXPECT_EQ(codeOf(replies[0]["response"][0]), ACCEPTED);
    EXPECT_EQ(codeOf(replies[0]["response"][1]), PROCESSING_FAILED);
    EXPECT_EQ(replies[1]["response"]["coins"], 4900);
}

TEST_F(Protocol, NestingDoesNotMultiplyWhatOneExchangeMayAsk) {
    const Json inner = envelope(BATCH, std::vector(60, envelope(KEEP_ALIVE)));
    const Json replies = ask(BATCH, {inner, inner});
    EXPECT_EQ(codeOf(replies[0]), ACCEPTED);
    EXPECT_EQ(codeOf(replies[1]), MALFORMED_REQUEST);
}

TEST_F(Protocol, ALogoutEndsOnlyItsOwnTokenAndTheLossShowsOnTheOutermostReply) {
    const std::string first = token;
    EXPECT_EQ(logInByDevice()["isNewPlayer"], 0);
    const std::string second = std::exchange(token, first);
    EXPECT_NE(first, second);
    ask(LOGOUT);
    EXPECT_EQ(attempt(BATCH, Json::array({envelope(BATCH, Json::array({envelope(FIGURES)}))})), SESSION_LOST);
    token = second;
    EXPECT_EQ(attempt(KEEP_ALIVE), ACCEPTED);
}

TEST_F(Protocol, NobodyGetsIntoAnotherAccount) {
    const int victim = accountId;
    logInByDevice("other'; DROP TABLE accounts; --");
    EXPECT_EQ(ask(ACCOUNT_DETAILS, {{"id", victim}})["extId"], "");
    EXPECT_EQ(attempt(MERGE_ACCOUNTS, {{"external_id", "123"}, {"migrated_from", victim}}), PROCESSING_FAILED);
    EXPECT_EQ(attempt(LOGIN, {{"extAppId", 1}, {"fbToken", "700100000"}}), PROCESSING_FAILED);
    EXPECT_EQ(attempt(LOGIN, {{"extAppId", 1}, {"fbToken", socialAccessToken(cast()[0].socialId, "x")}}),
              PROCESSING_FAILED);
    logIn(TEST_LOGIN, {{"extAppId", 3}, {"extId", "device"}});
    EXPECT_NE(accountId, victim);
}

TEST_F(Protocol, AMergeKeepsEveryCoinAndMakesNone) {
    const auto merge = [&] {
        ask(MERGE_ACCOUNTS, {{"external_id", socialPlayer().socialId}, {"migrated_from", std::to_string(accountId)}});
        EXPECT_EQ(attempt(FIGURES), SESSION_LOST);
        logInSocially();
    };
    ask(BUY, order(1, 500));
    merge();
    EXPECT_EQ(coins(), 4500);

    EXPECT_EQ(logInByDevice()["isNewPlayer"], 1);
    merge();
    EXPECT_EQ(coins(), 4500);

    logInByDevice("second device");
    ask(BUY, order(1, 200));
    ask(BUY, order(2, 300));
    merge();
    EXPECT_EQ(coins(), 4500 + 4700);
    EXPECT_EQ(ask(FIGURES)["totalValue"], 800);
}

TEST_F(Protocol, TheEnvironmentFollowsTheOptions) {
    const auto environment = [&] {
        const std::string text = get("/clients/google_1_2_3/fbcanvas/env/env.js").body;
        EXPECT_TRUE(text.starts_with("var ENV="));
        return Json::parse(text.substr(text.find('{')));
    };
    const Json served = environment();
    const std::pair<const char*, Json> required[] = {
        {"MOBILE", true},
        {"MAIN_SERVER_URL", "http://standin.test/frontend/backend"},
        {"ASSET_SERVER_URL", "http://standin.test/static/images/"},
        {"ALLOW_BUY_COINS", 1},
        {"ALLOW_BUY_LEVERAGE", 1},
        {"AB_TEST_COLLECT_LEADS_API", "0"},
        {"AB_TEST_LAST_SESSION_POPUP", "1"},
    };
    for (const auto& [key, value] : required)
        EXPECT_EQ(served[key], value) << key;
    EXPECT_NE(served.value("APPLICATION_ID", ""), "");

    server.options().web = true;
    server.options().settings = {"DEBUG=\"1\"", "LOCALE=en_GB", "MISSIONS_ENABLED=null"};
    const Json changed = environment();
    EXPECT_FALSE(changed.contains("MOBILE") || changed.contains("MISSIONS_ENABLED"));
    EXPECT_EQ(changed["DEBUG"], "1");
    EXPECT_EQ(changed["LOCALE"], "en_GB");
}

TEST_F(Protocol, OnlyTheServedContentIsServed) {
    for (const char* path : {"/clients/google_1_2_3/news/Ticker.xml?0.5", "/clients/google_1_2_3/adv/adv.js",
                             "/static/images/apple.png", "/GLg", "/aff_c", "/modules/Webforms/capture.php"})
        EXPECT_EQ(get(path).status, 200) << path;
    for (const char* path :
         {"/", GATEWAY_PATH, "/static/images/apple.svg", "/static/images/../../../assets/art/shared/kit.png",
          "/static/images/%2e%2e/Ticker.png", "/clients/x/locale/../../../etc/a.xml", "/clients/"})
        EXPECT_EQ(get(path).status, 404) << path;
}

} // namespace
} // namespace vq::standin
