/*
 * Reports the start of a session to the game analytics and the session recorder.
 * reportSessionStart() first opens the analytics session, whose record the origin report needs,
 * then saves the player's attributes, the origin and the A/B tests. It reads the shared models, so
 * they must be filled before the call.
 */
#include "app/SessionReport.h"

#include "app/Session.h"
#include "core/Logger.h"
#include "core/config/Config.h"
#include "core/stats/Report.h"
#include "core/text/StringUtils.h"
#include "data/model/ABTestModel.h"
#include "data/model/Model.h"
#include "data/model/Universe.h"
#include "data/model/UserModel.h"
#include "runtime/device/DeviceServices.h"
#include "runtime/host/Locale.h"

namespace vq {

namespace {

constexpr auto SEND_INTERVAL = 5000ms;
constexpr double MAX_SESSION_ID = 4294967295;
constexpr int REPORTED_AGE = 20;

// Keeps blank fields out of the reports by sending a visible placeholder.
std::string orElse(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : text;
}

void saveAttribute(const std::string& name, const Value& value) {
    deviceServices().sessionRecorder->saveSessionAttribute(name, value);
}

GameAnalytics::Session openAnalyticsSession(const UserModel& player, const Value& figures) {
    Config& config = Config::Instance();
    GameAnalytics& analytics = *deviceServices().gameAnalytics;
    analytics.open(figures["id"].toText(), config.getValueFor(Config::KEY_CLARITICS_API_KEY, "NO_API_KEY").toText(),
                   SEND_INTERVAL);
    // The id is drawn at random from 0 to 4294967295: a fraction of 0.5 gives 2147483647.5,
    // rounded up to 2147483648. It is also put into Config, so that later code can look up the
    // same id.
    const GameAnalytics::Session session{roundHalfUp(randomFraction() * MAX_SESSION_ID),
                                         Universe::shared().currentLevelNumber()};
    config.addValue(Config::CLARITICS_SESSION_ID, session.id);
    analytics.sessionStart(session, REPORTED_AGE, orElse(player.gender, "-"),
                           orElse(localeCountry(player.locale), "-"));
    return session;
}

// Coins come from the player model, but XP and assets from the figures. A device type that is
// neither iOS nor Android saves no "Market".
void savePlayerAttributes(const UserModel& player, const Value& figures) {
    saveAttribute("appID", player.extId);
    saveAttribute("gender", player.gender);
    saveAttribute("New Player", player.isNewPlayer);
    saveAttribute("Coins", player.coins);
    saveAttribute("score", Universe::shared().currentLevelNumber());
    saveAttribute("XP", figures["currentXp"]);
    saveAttribute("Assets", figures["totalValue"]);
    saveAttribute("gender", player.gender);
    if (Session::deviceType() == Session::DEVICE_TYPE_IOS)
        saveAttribute("Market", "AppStore");
    else if (Session::deviceType() == Session::DEVICE_TYPE_ANDROID)
        saveAttribute("Market", "Google Play");
}

void reportOrigin(const UserModel& player, const GameAnalytics::Session& session) {
    GameAnalytics& analytics = *deviceServices().gameAnalytics;
    // The tracker and an accepted invitation are reported for new players alone; an invitedBy of 0
    // or less counts as no invitation.
    if (player.isNewPlayer) {
        const std::string tracker = Config::Instance().getValueFor("tracker", "none").toText();
        analytics.newUser(tracker, tracker);
        if (player.invitedBy > 0)
            analytics.requestAccepted(session, "Invite request accepted", std::to_string(player.invitedBy), 0);
    }
    saveAttribute("referer", orElse(deviceServices().sessionRecorder->referer(), "none"));
    reportStep({"Users", player.isNewPlayer ? "New user" : "Old user", "User ID", textToNumber(player.extId)},
               Value::record({{"userID", player.extId}}));
}

} // namespace

void reportSessionStart() {
    // Without figures there is no user id to report under, so nothing is sent at all.
    const Value figures = Model::shared().data();
    if (!figures)
        return;
    const UserModel& player = *UserModel::current();
    Logger::log("user id " + figures["id"].toText());
    const GameAnalytics::Session session = openAnalyticsSession(player, figures);
    savePlayerAttributes(player, figures);
    // Logins with a test token are left out, so that they do not count as new or returning users.
    if (!Config::Instance().getValueFor(Config::KEY_FAKE_TOKEN))
        reportOrigin(player, session);
    // Each test is saved under its name with spaces for underscores, so "big_button" would become
    // "big button".
    for (const auto& [name, bit] : ABTestModel::testsDict())
        saveAttribute(StringUtils::replaceAll(name, "_", " "), ABTestModel::instance().test(bit));
}

} // namespace vq
