#pragma once

#include "core/stats/AnalyticsPayload.h"
#include "runtime/base/Callback.h"
#include "runtime/base/Value.h"

namespace vq {

using LogFunction = Handler<const std::string&>;

/// One destination of `Stats`.
class StatsModule : public Object {
public:
    StatsModule(const LogFunction& logFunction, std::string url, Value baseData);

    const std::string& url() const { return m_url; }
    const Value& baseData() const { return m_baseData; }

    virtual void add(const AnalyticsPayload&) {}
    void log(const std::string& text) const;

private:
    LogFunction m_logFunction;
    std::string m_url;
    Value m_baseData;
};

/// Only logs: the in-game analytics service is called directly, through `deviceServices().gameAnalytics`.
class ClariticsStatsModule : public StatsModule {
public:
    using StatsModule::StatsModule;

    void add(const AnalyticsPayload& payload) override;
};

/// Feeds the web-analytics tracker.
class AnalyticsStatsModule : public StatsModule {
public:
    AnalyticsStatsModule(const LogFunction& logFunction, const std::string& propertyId, const Value& baseData);

    void add(const AnalyticsPayload& payload) override;
};

} // namespace vq
