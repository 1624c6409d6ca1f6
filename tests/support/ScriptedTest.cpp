/*
 * Builds a client whose game server and devices are all played by the test. The constructor puts
 * the scripted services in place, starts the bridges and the statistics on top of them, and then
 * empties the device logs. HTTP traffic is split by address between `server` and the base class.
 */
#include "support/ScriptedTest.h"

#include "core/Logger.h"
#include "core/bridges/AndroidBilling.h"
#include "core/bridges/FacebookAndroid.h"
#include "core/bridges/Proxies.h"
#include "core/protocol/SrvBaseAction.h"
#include "core/stats/Stats.h"

namespace vq {

ScriptedTest::ScriptedTest() {
    SrvBaseAction::setGatewayURL(ScriptedServer::URL);
    SrvBaseAction::setAuthToken("scripted-session");

    // Installed before the bridges start, so that whatever those ask while starting reaches these
    // objects.
    deviceServices().social = social;
    deviceServices().graph = graph;
    deviceServices().billing = billing;
    standin::installAnalytics();

    FacebookProxy::setBridge(make<FacebookAndroid>());
    FacebookProxy::bridge()->init("app-id");
    MobileStoreProxy::setStore(make<AndroidBilling>());
    MobileStoreProxy::store()->init();
    Stats::init(Stats::ANALYTICS_MODULE, detached([](const std::string& line) { Logger::debug(line); }));
    // Drops what the start itself asked, so a test finds only the calls it caused.
    social->calls.clear();
    billing->calls.clear();
}

std::vector<std::string> ScriptedTest::Outcomes::errorMessages() const {
    std::vector<std::string> messages;
    for (const Error& error : errors)
        messages.push_back(error.message());
    return messages;
}

bool ScriptedTest::logged(std::string_view text) const {
    return std::ranges::any_of(debugLines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void ScriptedTest::handleHttp(const Ref<HttpExchange>& exchange) {
    // The whole address must match; anything else is left to the base class.
    if (exchange->request().url == ScriptedServer::URL)
        server.handle(exchange);
    else
        HeadlessTest::handleHttp(exchange);
}

} // namespace vq
