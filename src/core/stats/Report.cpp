/*
 * Hands a step to its services one after another. The web event and the section pass through
 * fronts that check their own off switches, while the usage event goes straight to the Flurry
 * bridge with no check here.
 */
#include "core/stats/Report.h"

#include "core/bridges/Proxies.h"
#include "core/stats/Stats.h"
#include "core/stats/URecorderWrapper.h"

namespace vq {

void reportStep(const AnalyticsPayload& event, const Value& usageParameters, const std::string& section) {
    reportWebEvent(event);
    reportUsageEvent(event.action, usageParameters);
    if (!section.empty())
        reportSection(section);
}

void reportWebEvent(const AnalyticsPayload& event) {
    Stats::add(Stats::ANALYTICS_MODULE, event);
}

void reportUsageEvent(const std::string& name, const Value& parameters) {
    FlurryProxy::flurryBridge()->logEvent(name, parameters);
}

void reportSection(const std::string& section) {
    URecorderWrapper::saveMeta(URecorderWrapper::SECTION, section);
}

} // namespace vq
