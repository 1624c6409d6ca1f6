/*
 * Turns the calls made to four analytics interfaces into entries of one in-memory list. The
 * logging classes map each call to a service, a name and a value and pass them to
 * AnalyticsLog::add, which copies the value, bounds the list and writes a masked debug line. The
 * two queries scan that list from oldest to newest. installAnalytics has to run before the game's
 * calls can reach the log.
 */
#include "standin/services/AnalyticsLog.h"

#include "core/Logger.h"
#include "core/Secrets.h"
#include "runtime/base/Globals.h"
#include "runtime/base/Json.h"
#include "runtime/device/DeviceServices.h"

#include <array>

namespace vq::standin {

namespace {

using Service = AnalyticsLog::Service;

constexpr std::size_t MAX_ENTRIES = 4000;
constexpr std::array SERVICE_NAMES{"Web analytics", "Usage analytics", "Session recorder", "Game analytics"};

/// Whether the entry is one of those that carry the player's "extId".
bool namesThePlayer(const std::string& name, const Value& data) {
    return name == "appID" || data.has("userID") || data["label"] == "User ID";
}

class LoggedWebTracker : public WebTracker {
    void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                    double value) override {
        analyticsLog().add(
            Service::Web, action,
            Value::record({{"category", category}, {"action", action}, {"label", label}, {"value", value}}));
    }
};

class LoggedUsageAnalytics : public UsageAnalytics {
    bool isSupported() const override { return true; }
    void startSession(const std::string&) override { logEvent("startSession", nullptr); }
    void endSession() override { logEvent("endSession", nullptr); }
    // Session calls and errors also come through here; the session calls carry null instead of
    // parameters.
    void logEvent(const std::string& name, const Value& parameters) override {
        analyticsLog().add(Service::Usage, name, parameters);
    }
    // The error becomes the entry's name and the message its data.
    void logError(const std::string& error, const std::string& message) override { logEvent(error, message); }
};

class LoggedSessionRecorder : public SessionRecorder {
    void setUp(const Project& project) override { saveMeta("setUp", project.name); }
    void saveMeta(const std::string& key, const Value& value) override {
        analyticsLog().add(Service::Recorder, key, value);
    }
    void saveSessionAttribute(const std::string& key, const Value& value) override { saveMeta(key, value); }
};

class LoggedGameAnalytics : public GameAnalytics {
    void open(const std::string& playerId, const std::string&, Milliseconds sendInterval) override {
        send("open", Value::record({{"playerId", playerId}, {"sendInterval", sendInterval.count()}}));
    }
    void send(const std::string& name, const Value& report) override {
        analyticsLog().add(Service::Game, name, report);
    }
};

} // namespace

void AnalyticsLog::add(Service service, const std::string& name, const Value& data) {
    // Dropping half at once spares shifting the whole list on each later call: at 4000 entries the
    // oldest 2000 go, and the new one becomes number 2001.
    if (m_entries.size() == MAX_ENTRIES)
        m_entries.erase(m_entries.begin(), m_entries.begin() + MAX_ENTRIES / 2);
    // The clone keeps the entry as it was at the call, even if the caller changes its record
    // afterwards.
    m_entries.push_back({service, name, data.clone()});

    if (Logger::admits(Logger::DEBUG)) {
        // Only the printed text is masked; the stored entry keeps the full data. For an entry that
        // names the player, the mask replaces the data as a whole.
        const std::string shown = namesThePlayer(name, data) ? Secrets::MASK : toJson(Secrets::maskRecord(data));
        // The enum value is the index, so SERVICE_NAMES must keep the order of Service: Recorder
        // is 2, "Session recorder".
        Logger::debug(name + " " + shown, SERVICE_NAMES[static_cast<int>(service)]);
    }
}

std::vector<std::string> AnalyticsLog::names(Service service) const {
    std::vector<std::string> found;
    for (const Entry& entry : m_entries) {
        if (entry.service == service)
            found.push_back(entry.name);
    }
    return found;
}

std::vector<Value> AnalyticsLog::all(Service service, std::string_view name) const {
    std::vector<Value> found;
    for (const Entry& entry : m_entries) {
        if (entry.service == service && entry.name == name)
            found.push_back(entry.data);
    }
    return found;
}

AnalyticsLog& analyticsLog() {
    return global<AnalyticsLog>();
}

void installAnalytics() {
    DeviceServices& services = deviceServices();
    services.webTracker = make<LoggedWebTracker>();
    services.usageAnalytics = make<LoggedUsageAnalytics>();
    services.sessionRecorder = make<LoggedSessionRecorder>();
    services.gameAnalytics = make<LoggedGameAnalytics>();
}

} // namespace vq::standin
