/*
 * Turns payloads into log lines and, for web analytics, into tracker events. Both `add` methods
 * build their line with `loggedForm` and send it through `log`, which masks the whole text again
 * before the handler gets it. The tracker is opened in the module's constructor, so it is ready
 * before the first `add`.
 */
#include "core/stats/StatsModules.h"

#include "core/Secrets.h"
#include "core/config/Config.h"
#include "runtime/base/Json.h"
#include "runtime/device/DeviceServices.h"

namespace vq {

namespace {

// The value of an event with this label is the player's "extId".
constexpr const char* USER_ID_LABEL = "User ID";

std::string loggedForm(const AnalyticsPayload& payload) {
    // Only the logged copy is masked here; the tracker gets the payload's own value.
    const Value value = payload.label == USER_ID_LABEL ? Value(Secrets::MASK) : Value(payload.value);
    const Value event = Value::record(
        {{"category", payload.category}, {"action", payload.action}, {"label", payload.label}, {"value", value}});
    return toJson(Secrets::maskRecord(event));
}

} // namespace

StatsModule::StatsModule(const LogFunction& logFunction, std::string url, Value baseData)
    : m_logFunction(logFunction), m_url(std::move(url)), m_baseData(std::move(baseData)) {}

void StatsModule::log(const std::string& text) const {
    m_logFunction(Secrets::maskText(text));
}

void ClariticsStatsModule::add(const AnalyticsPayload& payload) {
    log("ClariticsStatsModule.add > " + loggedForm(payload));
}

AnalyticsStatsModule::AnalyticsStatsModule(const LogFunction& logFunction, const std::string& propertyId,
                                           const Value& baseData)
    : StatsModule(logFunction, "", baseData) {
    WebTracker& tracker = *deviceServices().webTracker;
    // Runs once for the web-analytics id, because `Stats::init` returns early when the module
    // exists.
    tracker.open(
        {.propertyId = propertyId, .isStandAlone = true, .isDebug = Config::Instance().isOn("ANALYTICS_DEBUG")});
    tracker.setDomainName("none");
}

void AnalyticsStatsModule::add(const AnalyticsPayload& payload) {
    log("AnalyticsStatsModule.add > " + loggedForm(payload));
    deviceServices().webTracker->trackEvent(payload.category, payload.action, payload.label, payload.value);
}

} // namespace vq
