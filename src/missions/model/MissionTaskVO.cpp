/*
 * Reads a task's conditions from key-value records and measures trade objects against them.
 * MissionVO uses the filter to pick candidates and the progress to rank them, then writes the
 * outcome into the task, from which state() derives what to show.
 */
#include "missions/model/MissionTaskVO.h"

#include <cmath>

namespace vq {

TaskFilterVO::TaskFilterVO(const Value& list) {
    if (list.size() != 2)
        return;
    type = list[0].toText();
    value = list[1].toInt();
}

TaskQuantifierVO::TaskQuantifierVO(const Value& list) {
    if (list.size() != 3)
        return;
    type = list[0].toText();
    condition = list[1].toText();
    value = list[2].toInt();
}

MissionTaskVO::MissionTaskVO(const Value& pairs) {
    // Unknown keys are skipped, and a repeated key replaces the earlier value.
    for (const Value& pair : pairs.items()) {
        const std::string key = pair["key"].toText();
        const Value value = pair["value"];
        if (key == "action")
            action = value.toText();
        else if (key == "object")
            tradeObjectId = value.toInt();
        else if (key == "filter")
            filter.emplace(value);
        else if (key == "quantifier")
            quantifier.emplace(value);
    }
}

bool MissionTaskVO::testFilterForTradeObject(const MissionTradeObjectVO& tradeObject) const {
    if (filter && filter->type == TaskFilterVO::TYPE_WORLD)
        return filter->value == tradeObject.worldId;
    if (filter && filter->type == TaskFilterVO::TYPE_CATEGORY)
        return filter->value == tradeObject.categoryId;
    // Without a filter, or with one of another type, a trade object passes.
    return true;
}

double MissionTaskVO::getProgressFor(const MissionTradeObjectVO& tradeObject) const {
    if (!quantifier)
        return 1;
    if (quantifier->type == TaskQuantifierVO::TYPE_EARNED_COINS)
        return calculateProgress(*quantifier, tradeObject.profit);
    // The share becomes percent to match the goal: 0.05 toward a goal of 10 gives 5 / 10 = 0.5.
    if (quantifier->type == TaskQuantifierVO::TYPE_YIELD)
        return calculateProgress(*quantifier, tradeObject.profitRelative * 100);
    return 0;
}

TaskState MissionTaskVO::state() const {
    // Checked first, since a completed task has progress 1 and would otherwise count as in
    // progress.
    if (completed)
        return TaskState::Completed;
    return std::isnan(progress) ? TaskState::Empty : TaskState::InProgress;
}

} // namespace vq
