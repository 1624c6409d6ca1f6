/*
 * Keeps the live state of a mission from successive records and reports whether the tasks and
 * status need working out again. Trade objects are matched by id and reused, so their figures
 * survive a new record, and comparing the lists shows what is new. The time left is stored with
 * the moment of its arrival and counted down on demand.
 */
#include "missions/model/MissionVolytileDataVO.h"

#include "data/model/Records.h"
#include "runtime/base/Clock.h"

#include <algorithm>

namespace vq {

namespace {

Ref<MissionTradeObjectVO> findRecord(const MissionTradeObjectList& list, int id) {
    const auto found = std::find_if(list.begin(), list.end(), [id](const auto& record) { return record->id() == id; });
    return found == list.end() ? nullptr : *found;
}

/// Answers whether the list changed. A record whose id stays keeps its figures.
bool rebuild(MissionTradeObjectList& list, const Value& ids) {
    MissionTradeObjectList known = list;
    MissionTradeObjectList rebuilt;
    for (const Value& id : ids.items()) {
        Ref<MissionTradeObjectVO> record = findRecord(known, id.toInt());
        if (!record) {
            // Adding it to the known ones makes a repeated id share one record: with 9 known, the
            // ids 9, 12, 12 create a single object for 12.
            record = known.emplace_back(make<MissionTradeObjectVO>());
            record->setId(id.toInt());
        }
        rebuilt.push_back(record);
    }
    // Since records are reused, the same ids in the same order compare equal; a new order counts
    // as a change.
    return std::exchange(list, rebuilt) != rebuilt;
}

template <class T>
bool store(T& field, T value) {
    return std::exchange(field, value) != value;
}

} // namespace

MissionVolytileDataVO::MissionVolytileDataVO(const Value& record) {
    update(record);
}

bool MissionVolytileDataVO::update(const Value& record) {
    if (!hasEntityType(record, ENTITY_TYPE))
        return false;
    id = record["missionId"].toInt();
    totalActions = record["totalActions"].toInt();
    duration = record["duration"].toInt();

    const bool hasTime = record.has("timeLeft");
    setTimeLeft(hasTime ? record["timeLeft"].toInt() : NO_TIME);

    bool changed = hasTime;
    // Unlike ||, the |= runs the store even when a change is already noted, so no field is left
    // stale.
    changed |= store(started, record["started"].isTruthy());
    changed |= store(completedActions, record["completedActions"].toInt());
    if (record.has("fullyCompletedTO"))
        changed |= updateCompletedList(record["fullyCompletedTO"]);
    if (record.has("partiallyCompletedTO"))
        changed |= rebuild(partiallyCompletedTO, record["partiallyCompletedTO"]);
    return changed;
}

// The list only grows or is emptied, so its length tells whether it changed.
bool MissionVolytileDataVO::updateCompletedList(const Value& ids) {
    if (std::cmp_equal(ids.size(), fullyCompletedTO.size()))
        return false;
    const MissionTradeObjectList before = fullyCompletedTO;
    rebuild(fullyCompletedTO, ids);
    // The first entry that differs from the old list is the added one: 4 growing to 4, 8 gives 8.
    // An emptied list gives null.
    const auto added =
        std::mismatch(fullyCompletedTO.begin(), fullyCompletedTO.end(), before.begin(), before.end()).first;
    lastCompletedTradeObject = added == fullyCompletedTO.end() ? nullptr : *added;
    return true;
}

int MissionVolytileDataVO::timeLeft() const {
    if (m_timeLeft <= NO_TIME)
        return NO_TIME;
    // 90 seconds received 2500 ms ago give 90 - 2 = 88.
    return m_timeLeft - toInt((elapsedMilliseconds() - m_updatedTimeMs) / 1000);
}

void MissionVolytileDataVO::setTimeLeft(int seconds) {
    m_timeLeft = seconds;
    m_updatedTimeMs = elapsedMilliseconds();
}

} // namespace vq
