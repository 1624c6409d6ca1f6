#pragma once

#include "core/stats/AnalyticsConstants.h"
#include "core/stats/AnalyticsPayload.h"
#include "runtime/base/Value.h"

namespace vq {

/// Reports a step to the three analytics services: the web-analytics event, a usage event named after its action with
/// these parameters, and, unless it is empty, the session recorder's section.
/// `reportStep({"Navigation", "World", "World ID:", 2}, Value::record({{"world_ID", 2}}), "Worlds");`
void reportStep(const AnalyticsPayload& event, const Value& usageParameters = {}, const std::string& section = "");

// For steps that only one service hears of, or that each hears under another name.
void reportWebEvent(const AnalyticsPayload& event);
void reportUsageEvent(const std::string& name, const Value& parameters = {});
void reportSection(const std::string& section);

} // namespace vq
