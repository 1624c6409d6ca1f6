/*
 * Sends requests and loads environment files through real sockets, to check what arrives once
 * encoding and redirects are involved. The fixture runs an HTTP server on its own thread and
 * points the gateway at it, while the test thread drives a real-time loop until the exchange has
 * ended. The gateway handler sends back the decoded form, so a case can compare it with what was
 * sent.
 */
#include "core/Probes.h"
#include "core/config/Config.h"
#include "core/config/EnvParamsLoader.h"
#include "runtime/base/Globals.h"
#include "runtime/host/RealTimeLoop.h"

#include <httplib.h>
#include <thread>

namespace vq {

namespace {

/// A real server on the loopback address, which answers with the form as it read it, and sends the environment file
/// of two client folders on to another address.
class Wire : public testing::Test {
protected:
    Wire() {
        // One request per connection, so no idle connection is left for the server to wait on.
        m_server.set_keep_alive_max_count(1);
        m_server.Get("/moved/fbcanvas/env/env.js", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/settings/env.js");
        });
        m_server.Get("/twice/fbcanvas/env/env.js", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/moved/fbcanvas/env/env.js");
        });
        m_server.Get("/away/fbcanvas/env/env.js", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(fmt::format("http://localhost:{}/settings/env.js", m_port));
        });
        m_server.Get("/settings/env.js", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"(var ENV={"MAIN_SERVER_URL":"http://gateway.test/"})", "text/javascript");
        });
        // The request field is put into the reply as raw JSON, so it has to arrive decoded and
        // whole or the reply will not parse. The token is quoted without escaping and must hold no
        // quote or backslash.
        m_server.Post("/gateway", [](const httplib::Request& request, httplib::Response& response) {
            const std::string token = request.has_param("sk") ? '"' + request.get_param_value("sk") + '"' : "null";
            response.set_content(
                fmt::format(R"({{"responseCode":300,"response":{{"fields":{},"sk":{},"request":{}}}}})",
                            request.params.size(), token, request.get_param_value("request")),
                "application/json");
        });
        // Binding comes first because the gateway URL needs the port; the thread then only
        // listens.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        SrvBaseAction::setGatewayURL(fmt::format("http://127.0.0.1:{}/gateway", m_port));
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }

    // The server has to stop before the join, since the thread returns only when listening ends.
    // The join has to come before the members go: handlers use them, and destroying a thread that
    // is still joinable ends the program.
    ~Wire() override {
        m_realTime.reset();
        resetGlobals();
        m_server.stop();
        m_thread.join();
    }

    Value echo(int requestType, const Value& data) {
        Value form;
        const auto request = make<ProbeRequest>(requestType, detached([&](const Value& reply) { form = reply; }),
                                                nullptr, Lazy::No, data);
        // The wait of 20 seconds is longer than the request's time-out of ten. A failed request
        // leaves the form empty, so the comparison in the test fails.
        m_realTime->runUntil([&] { return !request->isBusy(); }, 20s);
        return form;
    }

    /// The gateway that the environment file of this client folder gives, if it could be loaded.
    std::string gatewayOf(const std::string& folder) {
        // Clears what an earlier folder gave; otherwise a failed load would seem to have returned
        // that gateway.
        Config::Instance().deleteValue(Config::KEY_MAIN_URL);
        bool hasEnded = false;
        const Task end = detached([&] { hasEnded = true; });
        Ref<EnvParamsLoader> loader;
        m_realTime->runTurn(
            [&] { loader = make<EnvParamsLoader>(fmt::format("http://127.0.0.1:{}/{}/", m_port, folder), end, end); });
        m_realTime->runUntil([&] { return hasEnded; }, 20s);
        EXPECT_TRUE(hasEnded);
        return Config::Instance().getValueFor(Config::KEY_MAIN_URL).toText();
    }

private:
    // Created before the constructor's body runs, so the loop exists when the gateway is set.
    std::unique_ptr<RealTimeLoop> m_realTime = std::make_unique<RealTimeLoop>();
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

TEST_F(Wire, TheEnvelopeAndTheTokenArriveIntact) {
    EXPECT_EQ(echo(REQUESET_TYPE_MOCKUP_AUTH, nullptr), json(R"({"fields":1,"sk":null,
        "request":{"requestType":102,"contentType":200,"responseType":100,"requestData":null}})"));

    // Each sign here has a meaning in a form: unescaped, the plus would arrive as a space, the
    // ampersand would end the field and %41 would turn into A.
    SrvBaseAction::setAuthToken("a+b&c=%41");
    EXPECT_EQ(echo(REQUEST_TYPE_BUY_TA, Value::record({{"text", "1+1 & 50%25 é 株"}})),
              json(R"({"fields":2,"sk":"a+b&c=%41",
        "request":{"requestType":186,"contentType":200,"responseType":100,"requestData":{"text":"1+1 & 50%25 é 株"}}})"));
}

TEST_F(Wire, TheEnvironmentFileIsFollowedOnlyWithinItsHost) {
    EXPECT_EQ(gatewayOf("moved"), "http://gateway.test/");
    EXPECT_EQ(gatewayOf("twice"), "http://gateway.test/");
    EXPECT_EQ(gatewayOf("away"), "") << "another host could hand the client another gateway";
}

} // namespace

} // namespace vq
