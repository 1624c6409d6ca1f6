#pragma once

#include "runtime/base/Value.h"

namespace vq::standin {

/// Everything that the four analytics services were told. It stays in memory and in the debug log.
class AnalyticsLog {
public:
    enum class Service { Web, Usage, Recorder, Game };

    struct Entry {
        Service service;
        /// Web: the action. Usage: the event's name. Recorder: the key. Game: the name of the report.
        std::string name;
        /// Web: a record of "category", "action", "label" and "value". Otherwise the parameters, value or report.
        Value data;
    };

    void add(Service service, const std::string& name, const Value& data);
    void clear() { m_entries.clear(); }

    /// Oldest first. In a long session the oldest are dropped.
    const std::vector<Entry>& entries() const { return m_entries; }
    std::vector<std::string> names(Service service) const;
    /// The data of each entry of that name.
    std::vector<Value> all(Service service, std::string_view name) const;

private:
    std::vector<Entry> m_entries;
};

AnalyticsLog& analyticsLog();

/// Puts four analytics services in place that write to the log above and send nothing anywhere.
void installAnalytics();

} // namespace vq::standin
