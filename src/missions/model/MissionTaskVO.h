#pragma once

#include "missions/model/MissionTradeObjectVO.h"

#include <optional>

namespace vq {

/// Limits a task to the trade objects of one world or category.
struct TaskFilterVO {
    static constexpr const char* TYPE_WORLD = "world";
    static constexpr const char* TYPE_CATEGORY = "category";

    /// From [type, id]. A list of another length leaves it blank.
    explicit TaskFilterVO(const Value& list);

    std::string type;
    int value = 0;
};

/// The goal that a task's position has to reach.
struct TaskQuantifierVO {
    static constexpr const char* TYPE_INVESTMENT = "investment";
    static constexpr const char* TYPE_LEVERAGE = "leverage";
    static constexpr const char* TYPE_EARNED_COINS = "earned_coins";
    static constexpr const char* TYPE_YIELD = "yield";
    static constexpr const char* CONDITION_LE = "le";
    static constexpr const char* CONDITION_GE = "ge";

    /// From [type, condition, goal]. A list of another length leaves it blank.
    explicit TaskQuantifierVO(const Value& list);

    std::string type;
    std::string condition;
    int value = 0; ///< Coins, or percent for a yield.
};

/// How far a task has come, as the popups show it.
enum class TaskState { Empty, InProgress, Completed };

/// One task of a mission: a trade on a given trade object, or on any that passes a filter.
class MissionTaskVO : public Object {
public:
    static constexpr const char* ACTION_BUY = "buy";
    static constexpr const char* ACTION_BUY_DOWN = "buy_down";
    static constexpr int ANY_TRADE_OBJECT = 0;

    /// From a list of records with a "key" and a "value".
    explicit MissionTaskVO(const Value& pairs);

    bool testFilterForTradeObject(const MissionTradeObjectVO& tradeObject) const;
    /// 1 at the goal. It is not clamped.
    double getProgressFor(const MissionTradeObjectVO& tradeObject) const;
    TaskState state() const;

    std::string action;
    int tradeObjectId = ANY_TRADE_OBJECT;
    std::optional<TaskFilterVO> filter;
    std::optional<TaskQuantifierVO> quantifier;
    double progress = NOT_A_NUMBER; ///< 0 to 1; NaN while no trade object is assigned.
    bool completed = false;
    Ref<MissionTradeObjectVO> assignedTradeObject;

protected:
    static double calculateProgress(const TaskQuantifierVO& goal, double amount) { return amount / goal.value; }
};

} // namespace vq
