/*
 * Holds the world tree, derives its locks from the player's level and runs the refresh cycle of
 * the markets' status. Loading a tree starts the cycle: a request is sent, its answer is copied
 * into the locations, and that arms the timer for the next request. A new tree and a new level
 * both stamp the update time and mark the locks before their event fires, so that listeners find
 * the tree ready.
 */
#include "data/model/Universe.h"

#include "data/actions/WorldRequests.h"
#include "data/model/Records.h"
#include "runtime/base/Globals.h"

#include <algorithm>
#include <fmt/chrono.h>

namespace vq {

namespace {

constexpr int LONGEST_REFRESH_DELAY_SECONDS = 100000;
constexpr int OVERDUE_REFRESH_DELAY_SECONDS = 2;

} // namespace

Universe& Universe::shared() {
    return global<Universe>();
}

void Universe::setData(const Value& tree, int currentLevelID) {
    m_currentLevelID = currentLevelID;
    m_data = tree;
    noteUpdate();
    markLocks();
    dispatchEvent(Event(Event::CHANGE));
    refreshGeoLocations();
}

void Universe::setCurrentLevelID(int id) {
    // Without a current level no screen could be drawn, so a level that the world lacks leaves the player at the last.
    if (id == m_currentLevelID || !m_data["levels"][id])
        return;
    noteUpdate();
    m_currentLevelID = id;
    markLocks();
    dispatchEvent(Event(EVENT_LEVEL_CHANGED));
}

Value Universe::currentLevel() const {
    return m_data["levels"][m_currentLevelID];
}

int Universe::currentLevelNumber() const {
    return currentLevel()["number"].toInt();
}

Value Universe::getElement(const std::string& type, const Value& id) const {
    return m_data[type][id.toText()];
}

Value Universe::getLevelByID(int id) const {
    return m_data["levels"][id].clone();
}

Value Universe::getLevelByValue(int number) const {
    for (const Value& level : m_data["levels"].items()) {
        if (level["number"].looselyEquals(number))
            return level.clone();
    }
    return {};
}

Value Universe::locations() const {
    return m_data["locations"];
}

Value Universe::getLocation(int id) const {
    return locations()[id];
}

int Universe::secondsToNextStatus(int locationId) const {
    const double now = elapsedMilliseconds();
    const int secondsPassed = toInt((now - m_data["locationReceivedTimeMs"].numberOr(now)) / 1000);
    // A status due in 30 seconds, read 45 seconds after the refresh, gives -15.
    return std::max(0, getLocation(locationId)["nextStatus"].toInt()) - secondsPassed;
}

void Universe::setCurrentWorldData(const Value& world) {
    m_currentWorldData = world;
    dispatchEvent(Event(EVENT_CURRENT_WORLD_DATA_CHANGE));
}

// Fires even when the id stays the same.
void Universe::setCurrentGeoLocation(int id) {
    m_currentGeoLocation = id;
    dispatchEvent(Event(EVENT_CURRENT_GEO_LOCATION_CHANGE));
}

void Universe::handleGeolocationVolitleData(const Value& list) {
    // The soonest change decides: entries of 300 and 120 give 120, and an empty list gives the
    // full 100000.
    int delaySeconds = LONGEST_REFRESH_DELAY_SECONDS;
    m_weekendMode = false;
    for (const auto& [id, entry] : list.entries()) {
        m_weekendMode = m_weekendMode || entry["weekendMode"].isTruthy();
        delaySeconds = std::min(delaySeconds, entry["nextStatus"].toInt());
        copyAllButId(entry, locations()[id]);
    }
    // An overdue change is asked for at once, but a server that goes on reporting one must not be flooded.
    const bool isOverdue = delaySeconds <= 0;
    // The exchange stands first so that it runs on every refresh. It answers with the previous
    // flag: the first overdue refresh keeps its delay, and the second in a row waits 2 seconds.
    if (std::exchange(m_wasChangeOverdue, isOverdue) && isOverdue)
        delaySeconds = OVERDUE_REFRESH_DELAY_SECONDS;
    m_refreshTimer = Timer(Seconds(delaySeconds), {this, &Universe::refreshGeoLocations}, Timer::ONCE);
    m_refreshTimer.start();
    // Restarts the count for secondsToNextStatus before listeners ask for it.
    m_data.set("locationReceivedTimeMs", elapsedMilliseconds());
    dispatchEvent(Event(EVENT_GEOLOCATION_VOLATILE_DATA_CHANGE));
}

void Universe::markLocks() {
    const int reached = currentLevelNumber();
    for (const char* part : {ITEM_TYPE_WORLD, ITEM_TYPE_CATEGORY}) {
        for (const Value& record : m_data[part].items()) {
            if (!record.has("levelId"))
                continue;
            // Levels are compared by number, not by id: a category whose level has number 3 is
            // locked for a player at number 2. A level id that the tree lacks leaves the record
            // unlocked.
            const Value level = m_data["levels"][record["levelId"].toText()];
            record.set("is_locked", level && level["number"].toInt() > reached);
        }
    }
}

void Universe::noteUpdate() {
    const std::time_t now = toInt64(wallClockMilliseconds() / 1000);
    m_lastUpdate = fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(now));
}

// A refresh that fails arms no timer: the cycle then rests until the next login.
void Universe::refreshGeoLocations() {
    // A new tree can arrive while the timer or a request is pending; both are dropped so that only
    // one cycle runs.
    m_refreshTimer.stop();
    if (m_refreshRequest)
        m_refreshRequest->cancel();
    m_refreshRequest =
        make<SrvActionGetVolatileGeoLocationData>(Callback{this, &Universe::handleGeolocationVolitleData});
}

} // namespace vq
