#include "core/Probes.h"
#include "runtime/base/Globals.h"
#include "runtime/host/RealTimeLoop.h"

#include <httplib.h>
#include <thread>

namespace vq {

namespace {

/// A real server on the loopback address, which answers with the form as it read it.
class Wire : public testing::Test {
protected:
    Wire() {
        m_server.set_keep_alive_max_count(1);
        m_server.Post("/gateway", [](const httplib::Request& request, httplib::Response& response) {
            const std::string token = request.has_param("sk") ? '"' + request.get_param_value("sk") + '"' : "null";
            response.set_content(
                fmt::format(R"({{"responseCode":300,"response":{{"fields":{},"sk":{},"request":{}}}}})",
                            request.params.size(), token, request.get_param_value("request")),
                "application/json");
        });
        SrvBaseAction::setGatewayURL(
            fmt::format("http://127.0.0.1:{}/gateway", m_server.bind_to_any_port("127.0.0.1")));
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }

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
        m_realTime->runUntil([&] { return !request->isBusy(); }, 20s);
        return form;
    }

private:
    std::unique_ptr<RealTimeLoop> m_realTime = std::make_unique<RealTimeLoop>();
    httplib::Server m_server;
    std::thread m_thread;
};

TEST_F(Wire, TheEnvelopeAndTheTokenArriveIntact) {
    EXPECT_EQ(echo(REQUESET_TYPE_MOCKUP_AUTH, nullptr), json(R"({"fields":1,"sk":null,
        "request":{"requestType":102,"contentType":200,"responseType":100,"requestData":null}})"));

    SrvBaseAction::setAuthToken("a+b&c=%41");
    EXPECT_EQ(echo(REQUEST_TYPE_BUY_TA, Value::record({{"text", "1+1 & 50%25 é 株"}})),
              json(R"({"fields":2,"sk":"a+b&c=%41",
        "request":{"requestType":186,"contentType":200,"responseType":100,"requestData":{"text":"1+1 & 50%25 é 株"}}})"));
}

} // namespace

} // namespace vq
