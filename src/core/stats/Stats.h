#pragma once

#include "core/stats/StatsModules.h"

namespace vq {

/// The analytics front. A report to a module that was not made, or that a setting switches off, is dropped.
class Stats {
public:
    Stats() = delete;

    static constexpr int CLARITICS_MODULE = 1;
    static constexpr int ANALYTICS_MODULE = 2;

    /// Makes a module, once. Only the web-analytics module takes the last two arguments.
    static void init(int moduleId, const LogFunction& logFunction, const std::string& propertyId = "",
                     const Value& baseData = Value::record());
    static bool getInited(int moduleId);
    static void add(int moduleId, const AnalyticsPayload& payload);
};

} // namespace vq
