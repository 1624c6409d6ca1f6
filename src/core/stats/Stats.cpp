/*
 * Keeps the made modules in one global map by id and sends each payload to its module through the
 * virtual `add`. Payloads that come before `init` are not held back for later.
 */
#include "core/stats/Stats.h"

#include "core/config/Config.h"
#include "runtime/base/Globals.h"

#include <map>

namespace vq {

namespace {

struct MadeModules {
    std::map<int, Ref<StatsModule>> byId;
};

std::map<int, Ref<StatsModule>>& modules() {
    return global<MadeModules>().byId;
}

} // namespace

void Stats::init(int moduleId, const LogFunction& logFunction, const std::string& propertyId, const Value& baseData) {
    if (getInited(moduleId))
        return;
    // An id that is neither constant makes nothing, so `getInited` stays false for it.
    if (moduleId == CLARITICS_MODULE)
        modules()[moduleId] = make<ClariticsStatsModule>(logFunction, "", Value::record());
    else if (moduleId == ANALYTICS_MODULE)
        modules()[moduleId] = make<AnalyticsStatsModule>(logFunction, propertyId, baseData);
}

bool Stats::getInited(int moduleId) {
    return modules().contains(moduleId);
}

void Stats::add(int moduleId, const AnalyticsPayload& payload) {
    const char* offSwitch = moduleId == ANALYTICS_MODULE ? "ANALYTICS_DISABLE" : "CLARITICS_DISABLE";
    // `getInited` has to come first: `operator[]` would insert an empty entry for an unknown id,
    // which would then count as made.
    if (getInited(moduleId) && !Config::Instance().isOn(offSwitch))
        modules()[moduleId]->add(payload);
}

} // namespace vq
