#pragma once

#include "core/protocol/Protocol.h"
#include "standin/services/AnalyticsLog.h"
#include "support/HeadlessTest.h"
#include "support/ScriptedDevices.h"
#include "support/ScriptedServer.h"

namespace vq {

/// For code that talks to the game server or the device, with the test playing both. The gateway is set, the social and
/// store bridges are installed and started, and all analytics land in `analytics()`.
///
///     server.replyJson(REQUEST_TYPE_SELL_TA, R"({"coins": 10})");
///     make<SrvActionSell>(7, outcomes.success(), outcomes.error());
///     settle();
///     EXPECT_EQ(outcomes.results.at(0)["coins"], 10);
class ScriptedTest : public HeadlessTest {
protected:
    using Service = standin::AnalyticsLog::Service;

    /// Callbacks that note what they are given.
    struct Outcomes {
        std::vector<Value> results;
        std::vector<Error> errors;

        Callback success() {
            return detached([this](const Value& result) { results.push_back(result); });
        }
        ErrorCallback error() {
            return detached([this](const Error& error) { errors.push_back(error); });
        }
        std::vector<std::string> errorMessages() const;
    };

    ScriptedTest();

    /// Runs what is due now, such as replies, without letting time pass.
    void settle() { advance(0ms); }
    static standin::AnalyticsLog& analytics() { return standin::analyticsLog(); }
    /// Whether a line of the debug output holds the text.
    bool logged(std::string_view text) const;

    void handleHttp(const Ref<HttpExchange>& exchange) override;

    ScriptedServer server;
    Outcomes outcomes;
    Ref<ScriptedSocial> social = make<ScriptedSocial>();
    Ref<ScriptedGraph> graph = make<ScriptedGraph>();
    Ref<ScriptedBilling> billing = make<ScriptedBilling>();
};

} // namespace vq
