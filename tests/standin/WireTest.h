#pragma once

#include "standin/content/Cast.h"
#include "standin/content/World.h"
#include "standin/server/RequestType.h"
#include "standin/server/StandinServer.h"
#include "standin/server/rules/Refusal.h"
#include "standin/server/rules/Time.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace vq::standin {

/// Talks to the stand-in in the protocol's own words, with no client code in between. It starts logged in.
class WireTest : public testing::Test {
protected:
    using Json = nlohmann::json;

    /// A Wednesday at 15:00 UTC, when every market is open.
    static constexpr int64_t START = 1'749'654'000'000;
    static constexpr int ACCEPTED = 0;

    WireTest() { logInByDevice(); }

    Controls controls() { return server.controls(now); }
    int64_t coins() { return controls().account(accountId).coins; }

    HttpReply get(const std::string& path) { return server.handle({.url = "http://standin.test" + path}, now); }

    Json post(const std::string& requestText) {
        const std::string form = encodeForm({{"request", requestText}, {"sk", token}});
        return Json::parse(
            server.handle({HttpRequest::Method::Post, std::string("http://standin.test") + GATEWAY_PATH, form}, now)
                .body);
    }

    static Json envelope(int type, const Json& data = nullptr) {
        return {{"requestType", type}, {"contentType", type == BATCH ? 201 : 200}, {"requestData", data}};
    }

    // Code 300 means success. Any other reply must carry `error.code`, or `at` throws and the test
    // fails.
    static int codeOf(const Json& reply) {
        return reply.at("responseCode") == 300 ? ACCEPTED : reply.at("error").at("code").get<int>();
    }

    /// The error code of a request, or `ACCEPTED`.
    int attempt(int type, const Json& data = nullptr) { return codeOf(post(envelope(type, data).dump())); }

    /// The response of a request that must succeed.
    Json ask(int type, const Json& data = nullptr) {
        Json reply = post(envelope(type, data).dump());
        // A refusal fails the test without stopping it: the caller goes on with null if the reply
        // holds no `response`.
        EXPECT_EQ(codeOf(reply), ACCEPTED) << "request " << type << ": " << reply;
        return reply["response"];
    }

    Json logIn(int type, const Json& data) {
        Json reply = ask(type, data);
        // Stored before the next request, which is already sent with this token.
        token = reply.at("authToken");
        accountId = ask(FIGURES).at("id");
        return reply;
    }
    Json logInByDevice(const std::string& deviceId = "device") {
        return logIn(LOGIN, {{"extAppId", 3}, {"extId", deviceId}});
    }
    // Replaces the device's session, so `accountId` changes too.
    Json logInSocially() {
        return logIn(LOGIN, {{"extAppId", 1}, {"fbToken", socialAccessToken(socialPlayer().socialId, "x")}});
    }

    static Json order(const Json& instrumentId, const Json& bid, const Json& direction = UP,
                      const Json& powerPlay = 100) {
        return {{"toId", instrumentId}, {"investment", bid}, {"buyTypeCode", direction}, {"leverage", powerPlay}};
    }

    // The category must have a side game, as the search's result is dereferenced as it comes.
    static const SideGame& firstGameOf(int categoryId) {
        return *std::ranges::find(sideGames(), categoryId, &SideGame::categoryId);
    }

    // These are initialised before the constructor's body runs, which already needs them to log
    // in.
    StandinServer server{{.publicUrl = "http://standin.test"}};
    int64_t now = START;
    std::string token;
    int accountId = 0;
};

} // namespace vq::standin
