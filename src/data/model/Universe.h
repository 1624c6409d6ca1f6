#pragma once

#include "runtime/base/EventDispatcher.h"
#include "runtime/base/Timer.h"
#include "runtime/base/Value.h"

#include <string>

namespace vq {

class SrvBaseAction;

/// The static game world, loaded once per login. It locks what lies above the player's level and keeps the markets'
/// opening status fresh.
///
/// The tree's records are shared: a category is one record, whether reached through its world, its level or the
/// category map. The parts of `data()`:
/// - "levels", by id: the server's record, with the lists "newWorlds" and "newCategories" where the level opens any
/// - "locations", by id: "id", "name", "color", "status" (0 closed), "nextStatus" (seconds), "weekendMode"
/// - "worlds", by id (the game kind): "id", "name", "levelId", "color", "displayOrder", "is_locked", and
///   "categories" by id where it has any
/// - "categories", by id: "id", "name", "worldId", "geolocationId", "levelId", "isActive", "imgRegular", "imgOver",
///   "displayOrder", "is_locked", and the list "tradingObjects" or "sideGames" where it has any
/// - "tradingObjects", by id: the server's record with "displayOrder" and "worldId"
/// - "lastSessionData" ("logoutTotalAssets", "logoutTimestamp") and "dailyBonusData" ("order", "rewards"), when sent
/// - "locationReceivedTimeMs": the running time at which "nextStatus" was current
class Universe : public EventDispatcher {
public:
    static constexpr const char* ITEM_TYPE_WORLD = "worlds";
    static constexpr const char* ITEM_TYPE_CATEGORY = "categories";
    static constexpr const char* ITEM_TYPE_TRADING_OBJECT = "tradingObjects";

    static constexpr const char* EVENT_LEVEL_CHANGED = "levelChanged";
    static constexpr const char* EVENT_GEOLOCATION_VOLATILE_DATA_CHANGE = "geoLocationVolatileDataChange";
    static constexpr const char* EVENT_CURRENT_WORLD_DATA_CHANGE = "EVENT_CURRENT_WORLD_DATA_CHANGE";
    static constexpr const char* EVENT_CURRENT_GEO_LOCATION_CHANGE = "EVENT_CURRENT_GEO_LOCATION_CHANGE";

    static Universe& shared();

    /// The tree itself, not a copy; an empty record before the first load.
    Value data() const { return m_data; }

    /// Installs a tree, marks its locks, fires "change" and starts refreshing the markets' status.
    void setData(const Value& tree, int currentLevelID);

    /// A new id marks the locks again and fires EVENT_LEVEL_CHANGED. An id that the tree lacks is ignored.
    int currentLevelID() const { return m_currentLevelID; }
    void setCurrentLevelID(int id);

    /// The player's level record, or null before the first load.
    Value currentLevel() const;
    /// The "number" of `currentLevel()`, or 0 without one.
    int currentLevelNumber() const;

    /// A record of one of the ITEM_TYPE parts by its id (a number or its text), or null.
    Value getElement(const std::string& type, const Value& id) const;

    /// Deep copies of a level record, or null.
    Value getLevelByID(int id) const;
    Value getLevelByValue(int number) const;

    Value locations() const;
    Value getLocation(int id) const;

    /// Whole seconds until that market opens or closes, counted from the last refresh. Negative once overdue.
    int secondsToNextStatus(int locationId) const;

    /// Whether any market reported weekend mode in the last refresh.
    bool weekendMode() const { return m_weekendMode; }

    /// When the tree or the level last changed, to the second; empty before the first load. Screens keep a copy and
    /// rebuild when it differs.
    const std::string& lastUpdate() const { return m_lastUpdate; }

    /// The world the player has open, or null.
    Value currentWorldData() const { return m_currentWorldData; }
    void setCurrentWorldData(const Value& world);

    /// The market the player has open, or -1.
    int currentGeoLocation() const { return m_currentGeoLocation; }
    void setCurrentGeoLocation(int id);

    /// The list of mission records that came with the last load, as the server sent it.
    Value missionCatalogue() const { return m_missionCatalogue; }
    void setMissionCatalogue(const Value& missions) { m_missionCatalogue = missions; }

    /// Applies a refresh of the markets' status, a record keyed by location id, and arms the next one.
    void handleGeolocationVolitleData(const Value& list);

private:
    friend struct Maker;
    Universe() = default;

    void markLocks();
    void noteUpdate();
    void refreshGeoLocations();

    Value m_data = Value::record();
    int m_currentLevelID = -1;
    std::string m_lastUpdate;
    Value m_currentWorldData;
    int m_currentGeoLocation = -1;
    bool m_weekendMode = false;
    Value m_missionCatalogue;
    bool m_wasChangeOverdue = false;
    Timer m_refreshTimer;
    Ref<SrvBaseAction> m_refreshRequest;
};

} // namespace vq
