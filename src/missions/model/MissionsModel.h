#pragma once

#include "missions/model/MissionEvent.h"
#include "runtime/base/EventDispatcher.h"
#include "runtime/base/Timer.h"

namespace vq {

class SrvBaseAction;

/// The catalogue of missions and the player's active ones. It counts timed missions down and follows the positions of
/// yield missions by itself; everything else it learns when it is asked to pull. It reports through `MissionEvent`.
class MissionsModel : public EventDispatcher {
public:
    static MissionsModel& instance();

    /// Adds to the catalogue.
    void init(const Value& records);
    /// Empties the model and ends its requests and timers. Listeners stay.
    void destroy();

    /// Does nothing while a pull is in flight.
    void pullActiveMissions();
    /// For when the server's state is known to have changed: a pull in flight may be too old, so another follows it.
    void pullAfterChange();
    /// Answers the active mission of that id or null, whether or not it needed starting.
    Ref<MissionVO> startActiveMission(int missionId);

    const MissionList& missions() const { return m_missions; }
    const MissionList& activeMissions() const { return m_activeMissions; }
    /// Null for an unknown id.
    Ref<MissionVO> getMission(int id) const;
    Ref<MissionVO> getActiveMission(int id) const;

private:
    friend struct Maker;
    MissionsModel();
    ~MissionsModel() override;

    struct Changes;

    void handlePulled(const Value& reply);
    void handlePullError(const Error& error);
    void endPull();
    void updateActiveMissionsFromArray(const Value& records);
    void updateMembership(const Value& records, Changes& changes);
    void updateMission(const Ref<MissionVO>& mission, const Value& record, Changes& changes);
    void announce(const char* type, const MissionList& missions);

    void stopClocks();
    void startClocks();
    void tick();
    void refreshTradeObjects();
    void handleTradeObjects(const Value& rows);
    void handleTradeObjectsError(const Error& error);

    MissionList m_missions;
    MissionList m_activeMissions;
    MissionList m_activeTimedMissions;
    MissionList m_activeNeedTOUpdateMissions;
    Ref<SrvBaseAction> m_updateMissionsAction;
    Ref<SrvBaseAction> m_updateTradeObjectsAction;
    std::vector<Ref<SrvBaseAction>> m_startActions;
    bool m_needsAnotherPull = false;
    Timer m_timeUpdateTimer;
    Timer m_tradeObjectsUpdateTimer;
};

} // namespace vq
