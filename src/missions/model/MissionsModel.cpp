/*
 * Holds the mission catalogue and the active missions, keeps them in step with the server and
 * sends the changes as events. A pull's reply goes through handlePulled() to
 * updateActiveMissionsFromArray(), which settles membership, updates the active missions,
 * announces the differences and restarts two clocks. One clock counts time down and pulls again
 * when a mission's time is over; the other refreshes the positions of yield missions. init() has
 * to fill the catalogue before a pull, because records of unknown missions are skipped.
 */
#include "missions/model/MissionsModel.h"

#include "core/Logger.h"
#include "data/actions/MissionRequests.h"
#include "data/model/Records.h"
#include "runtime/base/Globals.h"

#include <algorithm>

namespace vq {

namespace {

constexpr auto COUNTDOWN_INTERVAL = 1s;
constexpr auto POSITIONS_INTERVAL = 2s;

/// The first record of that mission, or null.
Value recordOf(const MissionVO& mission, const Value& records) {
    for (const Value& record : rowsOf(records)) {
        if (record["missionId"].toInt() == mission.id)
            return record;
    }
    return {};
}

void cancel(Ref<SrvBaseAction>& request) {
    if (request)
        std::exchange(request, nullptr)->cancel();
}

void logStartError(const Error& error) {
    Logger::debug("Start mission Faild - " + error.message());
}

} // namespace

/// What one reply did to the active missions.
struct MissionsModel::Changes {
    MissionList progressed;
    MissionList withOtherTradeObjects;
    MissionList updated;
    MissionList removed;
    MissionList added;
};

MissionsModel::MissionsModel()
    : m_timeUpdateTimer(COUNTDOWN_INTERVAL, {this, &MissionsModel::tick}),
      m_tradeObjectsUpdateTimer(POSITIONS_INTERVAL, {this, &MissionsModel::refreshTradeObjects}) {}

MissionsModel::~MissionsModel() = default;

MissionsModel& MissionsModel::instance() {
    return global<MissionsModel>();
}

void MissionsModel::init(const Value& records) {
    // Appends without looking for duplicates, so destroy() has to come between two calls.
    for (const Value& record : records.items())
        m_missions.push_back(make<MissionVO>(record));
}

void MissionsModel::destroy() {
    cancel(m_updateMissionsAction);
    cancel(m_updateTradeObjectsAction);
    for (Ref<SrvBaseAction>& request : std::exchange(m_startActions, {}))
        cancel(request);
    m_needsAnotherPull = false;
    m_missions.clear();
    m_activeMissions.clear();
    stopClocks();
}

Ref<MissionVO> MissionsModel::getMission(int id) const {
    return findById(m_missions, id);
}

Ref<MissionVO> MissionsModel::getActiveMission(int id) const {
    return findById(m_activeMissions, id);
}

// An id that is not active gives null, and a mission already started is returned without a
// request. The started flag is not touched here; the pull that follows a successful start brings
// it.
Ref<MissionVO> MissionsModel::startActiveMission(int missionId) {
    Ref<MissionVO> mission = getActiveMission(missionId);
    if (mission && !mission->volytileData->started) {
        // Finished requests are dropped here, as nothing removes them when they end; the rest stay
        // for destroy() to cancel.
        std::erase_if(m_startActions, [](const auto& request) { return !request->isBusy(); });
        m_startActions.push_back(make<SrvActionMissionStartProgress>(
            missionId, Callback{this, &MissionsModel::pullAfterChange}, ErrorCallback{this, logStartError}));
    }
    return mission;
}

void MissionsModel::pullActiveMissions() {
    if (m_updateMissionsAction)
        return;
    m_updateMissionsAction = make<SrvActionGetUserActiveMissions>(Callback{this, &MissionsModel::handlePulled},
                                                                  ErrorCallback{this, &MissionsModel::handlePullError});
}

void MissionsModel::pullAfterChange() {
    // A pull already under way may have been answered before the change, so one more has to follow
    // it.
    m_needsAnotherPull = m_updateMissionsAction != nullptr;
    pullActiveMissions();
}

void MissionsModel::handlePulled(const Value& reply) {
    // A reply that is not a list leaves the missions alone but still ends the pull, or no later
    // one could start.
    if (reply.isList())
        updateActiveMissionsFromArray(reply);
    endPull();
}

void MissionsModel::handlePullError(const Error& error) {
    Logger::debug("pullMissionsError - " + error.message());
    endPull();
}

void MissionsModel::endPull() {
    m_updateMissionsAction = nullptr;
    if (std::exchange(m_needsAnotherPull, false))
        pullActiveMissions();
}

void MissionsModel::updateActiveMissionsFromArray(const Value& records) {
    // updateMission() refills both clock lists, so they have to be empty by then.
    stopClocks();
    Changes changes;
    updateMembership(records, changes);
    for (const Ref<MissionVO>& mission : m_activeMissions)
        updateMission(mission, recordOf(*mission, records), changes);

    // The notices wait until the last mission is updated, so that listeners find the whole reply
    // applied.
    announce(MissionEvent::MISSIONS_UPDATED_PROGRESS, changes.progressed);
    announce(MissionEvent::MISSIONS_UPDATED_TASK_PROGRESS, changes.withOtherTradeObjects);
    announce(MissionEvent::MISSIONS_UPDATED, changes.updated);
    announce(MissionEvent::MISSIONS_REMOVED, changes.removed);
    announce(MissionEvent::MISSIONS_ADDED, changes.added);
    startClocks();
}

void MissionsModel::updateMembership(const Value& records, Changes& changes) {
    // The list is emptied and the survivors go back in their order. With 1 and 2 active and
    // records for 2 and 3, 1 is removed, 2 stays and 3 is added below.
    for (const Ref<MissionVO>& mission : std::exchange(m_activeMissions, {}))
        (recordOf(*mission, records) ? m_activeMissions : changes.removed).push_back(mission);
    for (const Value& record : rowsOf(records)) {
        const Ref<MissionVO> mission = getMission(record["missionId"].toInt());
        if (mission && !getActiveMission(mission->id)) {
            m_activeMissions.push_back(mission);
            changes.added.push_back(mission);
        }
    }
}

void MissionsModel::updateMission(const Ref<MissionVO>& mission, const Value& record, Changes& changes) {
    // This refers to the live object itself. The comparisons below need the old figures, so they
    // come before updateVolytileData(); after it the same name reads the new ones.
    const MissionVolytileDataVO& live = *mission->volytileData;
    // A mission that was just added is covered by its own notice and stays out of the others.
    const bool wasActive = !findById(changes.added, mission->id);
    const bool startedOrStopped = record["started"].isTruthy() != live.started;
    const Value partialIds = record["partiallyCompletedTO"];

    if (wasActive && (startedOrStopped || record["completedActions"].toInt() != live.completedActions))
        changes.progressed.push_back(mission);
    if (wasActive && partialIds && partialIds.size() != std::ssize(live.partiallyCompletedTO))
        changes.withOtherTradeObjects.push_back(mission);
    if (startedOrStopped || record["timeLeft"].toInt() != 0)
        m_activeTimedMissions.push_back(mission);

    if (mission->updateVolytileData(record)) {
        mission->updateCompletedTasks();
        mission->updateInProgressTasks();
        mission->updateStatus();
        if (wasActive)
            changes.updated.push_back(mission);
    }
    // The pulled record brings only the ids of the positions, so the figures that a yield is
    // measured by need the second clock.
    if (mission->type == MissionVO::MISSION_TYPE_YIELD && !live.partiallyCompletedTO.empty())
        m_activeNeedTOUpdateMissions.push_back(mission);
}

void MissionsModel::announce(const char* type, const MissionList& missions) {
    if (!missions.empty())
        dispatchEvent(MissionEvent(type, missions));
}

void MissionsModel::stopClocks() {
    m_activeTimedMissions.clear();
    m_timeUpdateTimer.stop();
    m_activeNeedTOUpdateMissions.clear();
    m_tradeObjectsUpdateTimer.stop();
}

void MissionsModel::startClocks() {
    if (!m_activeTimedMissions.empty()) {
        m_timeUpdateTimer.start();
        // The first tick runs at once. While a reply is being handled, m_updateMissionsAction is
        // still set, so a pull asked for here is dropped and left to a later tick.
        tick();
    }
    if (!m_activeNeedTOUpdateMissions.empty()) {
        m_tradeObjectsUpdateTimer.start();
        refreshTradeObjects();
    }
}

void MissionsModel::tick() {
    dispatchEvent(MissionEvent(MissionEvent::MISSIONS_UPDATED_TIME, m_activeTimedMissions));
    for (const Ref<MissionVO>& mission : m_activeTimedMissions) {
        mission->updateStatus();
        // Below 0 the time has run out or the record had none; at exactly 0 nothing is pulled yet.
        if (mission->volytileData->timeLeft() < 0)
            pullActiveMissions();
    }
}

void MissionsModel::refreshTradeObjects() {
    // An unanswered request gives way to the new one, so that older figures do not arrive after
    // newer ones.
    cancel(m_updateTradeObjectsAction);
    std::vector<int> ids;
    for (const Ref<MissionVO>& mission : m_activeNeedTOUpdateMissions) {
        for (const Ref<MissionTradeObjectVO>& tradeObject : mission->volytileData->partiallyCompletedTO) {
            if (std::find(ids.begin(), ids.end(), tradeObject->id()) == ids.end())
                ids.push_back(tradeObject->id());
        }
    }
    m_updateTradeObjectsAction =
        make<SrvActionGetMissionTradeObjectData>(ids, Callback{this, &MissionsModel::handleTradeObjects},
                                                 ErrorCallback{this, &MissionsModel::handleTradeObjectsError});
}

void MissionsModel::handleTradeObjects(const Value& rows) {
    // The reply goes to the missions listed when it arrives, which a pull may have changed since
    // the request; rows are matched by id.
    for (const Ref<MissionVO>& mission : m_activeNeedTOUpdateMissions)
        mission->updateTradeObjects(rows);
    dispatchEvent(MissionEvent(MissionEvent::MISSIONS_UPDATED_TASK_PROGRESS, m_activeNeedTOUpdateMissions));
}

void MissionsModel::handleTradeObjectsError(const Error& error) {
    m_updateTradeObjectsAction = nullptr;
    Logger::debug("updateMissionTradeObjectsError - " + error.message());
}

} // namespace vq
