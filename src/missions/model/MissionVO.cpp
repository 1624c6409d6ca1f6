/*
 * Reads a mission's catalogue record and matches the player's trade objects to its tasks. After
 * the live data changes, updateCompletedTasks() has to run first, because it resets the tasks;
 * updateInProgressTasks() then fills those still open, and updateStatus() derives the status. Both
 * matching steps draw on a copy of the live list and take out what they hand over, so one entry
 * serves one task.
 */
#include "missions/model/MissionVO.h"

#include "core/config/Config.h"
#include "data/model/Records.h"

#include <algorithm>

namespace vq {

namespace {

constexpr double LOWEST_PROGRESS = -2000;
constexpr int HURRY_DIVISOR = 10;

using Pool = MissionTradeObjectList;

bool namesTradeObject(const Ref<MissionTaskVO>& task) {
    return task->tradeObjectId != MissionTaskVO::ANY_TRADE_OBJECT;
}

bool suits(const Ref<MissionTaskVO>& task, const MissionTradeObjectVO& tradeObject) {
    return namesTradeObject(task) ? tradeObject.id() == task->tradeObjectId
                                  : task->testFilterForTradeObject(tradeObject);
}

Pool::iterator firstFor(const Ref<MissionTaskVO>& task, Pool& pool) {
    return std::find_if(pool.begin(), pool.end(), [&](const auto& entry) { return suits(task, *entry); });
}

Pool::iterator bestFor(const Ref<MissionTaskVO>& task, Pool& pool) {
    auto best = pool.end();
    double bestProgress = LOWEST_PROGRESS;
    for (auto entry = pool.begin(); entry != pool.end(); ++entry) {
        const double progress = task->getProgressFor(**entry);
        // The comparison is strict, so on a tie the earlier entry stays, and a NaN progress, which
        // missing figures can cause, is not chosen.
        if (suits(task, **entry) && progress > bestProgress) {
            best = entry;
            bestProgress = progress;
        }
    }
    return best;
}

} // namespace

MissionVO::MissionVO(const Value& record) {
    update(record);
}

void MissionVO::update(const Value& record) {
    if (!hasEntityType(record, ENTITY_TYPE))
        return;
    id = record["id"].toInt();
    description = record["description"].toText();
    name = record["name"].toText();
    mainText = record["mainText"].toText();
    titleText = record["titleText"].toText();
    type = record["type"].toInt();
    typeOrder = record["typeOrder"].toInt();
    bonusXp = record["bonusXp"].toInt();
    bonusCoins = record["bonusCoins"].toInt();
    if (record["imgRegular"])
        iconPath = Config::assetUrl(record["imgRegular"].toText());
    if (record["iconPath"])
        iconPath = record["iconPath"].toText();

    // The tasks are made anew, so their progress and assignments are gone until the matching runs
    // again.
    tasks.clear();
    for (const Value& pairs : record["actionMetadata"][0].items())
        tasks.push_back(make<MissionTaskVO>(pairs));
}

std::vector<Ref<MissionTaskVO>> MissionVO::tasksInOrderOfChoice() const {
    // A copy is sorted, since tradeObjectOfTask() finds tasks by their index in the original
    // order. Tasks for any, 7, any, 9 are served as 7, 9, any, any.
    std::vector<Ref<MissionTaskVO>> ordered = tasks;
    std::stable_partition(ordered.begin(), ordered.end(), namesTradeObject);
    return ordered;
}

void MissionVO::updateCompletedTasks() {
    Pool pool = volytileData->fullyCompletedTO;
    for (const Ref<MissionTaskVO>& task : tasksInOrderOfChoice()) {
        const auto entry = firstFor(task, pool);
        task->completed = entry != pool.end();
        task->progress = task->completed ? 1 : NOT_A_NUMBER;
        task->assignedTradeObject = task->completed ? *entry : nullptr;
        if (task->completed)
            pool.erase(entry);
    }
}

void MissionVO::updateInProgressTasks() {
    Pool pool = volytileData->partiallyCompletedTO;
    for (const Ref<MissionTaskVO>& task : tasksInOrderOfChoice()) {
        const auto entry = namesTradeObject(task) ? firstFor(task, pool) : bestFor(task, pool);
        // Completed tasks keep what updateCompletedTasks() gave them, and a task without a match
        // stays as it was.
        if (task->completed || entry == pool.end())
            continue;
        task->assignedTradeObject = *entry;
        // A loss shows as 0 and an exceeded goal as 1. bestFor() ranks by the raw figure, so that
        // -0.2 still beats -0.5.
        task->progress = clampNumber(task->getProgressFor(**entry), 0, 1);
        pool.erase(entry);
    }
}

void MissionVO::updateTradeObjects(const Value& rows) {
    for (const Value& row : rowsOf(rows)) {
        for (const Ref<MissionTradeObjectVO>& tradeObject : volytileData->partiallyCompletedTO) {
            if (row["toId"].looselyEquals(tradeObject->id()))
                tradeObject->update(row);
        }
    }
    updateInProgressTasks();
}

void MissionVO::updateStatus() {
    const MissionVolytileDataVO& live = *volytileData;
    if (!isTimed()) {
        // Once set, m_tryed stays, so the mission does not fall back to new when its lists are
        // emptied.
        m_tryed |= !live.fullyCompletedTO.empty() || !live.partiallyCompletedTO.empty();
        status = m_tryed ? MISSION_STATUS_INPROGRESS : MISSION_STATUS_NEW;
    } else if (live.started) {
        m_tryed = true;
        // With a duration of 600, 61 seconds left give 610 > 600 and stay in progress, while 60
        // give 600 and mean hurry. The cast keeps the product from overflowing an int.
        const bool hasTime = static_cast<double>(live.timeLeft()) * HURRY_DIVISOR > live.duration;
        status = hasTime ? MISSION_STATUS_INPROGRESS : MISSION_STATUS_HURRY;
    } else {
        status = m_tryed ? MISSION_STATUS_RETRY : MISSION_STATUS_NEW;
    }
}

Ref<MissionTradeObjectVO> MissionVO::tradeObjectOfTask(int taskIndex) const {
    return taskIndex >= 0 && taskIndex < std::ssize(tasks) ? tasks[taskIndex]->assignedTradeObject : nullptr;
}

} // namespace vq
