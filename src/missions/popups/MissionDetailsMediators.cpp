/*
 * Carries a running mission's record into its details popup and sell clicks back out. initView()
 * makes one view per task, still blank, and showTasks() then fills them; the same showTasks() runs
 * again at each progress event, so it has to set everything that can change. Views and tasks are
 * matched by index alone, so the two lists must stay in the same order. The two subclasses differ
 * only in the kind of view they add, fill and look up.
 */
#include "missions/popups/MissionDetailsMediators.h"

#include "core/ActivityManager.h"
#include "core/stats/AnalyticsConstants.h"
#include "data/model/GameBoardModel.h"
#include "missions/MissionCommands.h"
#include "missions/MissionViewEvent.h"
#include "missions/model/MissionEvent.h"
#include "missions/popups/MissionDetailsActionPopup.h"
#include "missions/popups/MissionDetailsYieldPopup.h"
#include "missions/popups/MissionPopupManager.h"

namespace vq {

namespace {

constexpr int NO_GOAL = -1;

std::string logoOf(const MissionTaskVO& task) {
    return task.assignedTradeObject ? task.assignedTradeObject->imgPath : "";
}

// Prefers the object already assigned, then the one the task asks for. The name is empty when any
// object will do or when the board does not know the id.
std::string tradeObjectNameOf(const MissionTaskVO& task) {
    if (task.assignedTradeObject)
        return task.assignedTradeObject->name;
    if (task.tradeObjectId == MissionTaskVO::ANY_TRADE_OBJECT)
        return "";
    const Ref<TradeObjectVO> named = GameBoardModel::instance().getTradeObjectById(task.tradeObjectId);
    return named ? named->name : "";
}

/// In the unit of the task's goal.
double resultOf(const MissionTaskVO& task, const std::string& goalType, int goal) {
    if (!task.assignedTradeObject)
        return 0;
    // Tested before the goal type, so a completed task shows exactly its goal and not the object's
    // present figure.
    if (task.completed)
        return goal;
    if (goalType == TaskQuantifierVO::TYPE_EARNED_COINS)
        return task.assignedTradeObject->profit;
    // profitRelative is a fraction and the goal a percentage: 0.125 becomes 12.5. Goal types other
    // than coins and yield have no figure here and give 0.
    return goalType == TaskQuantifierVO::TYPE_YIELD ? task.assignedTradeObject->profitRelative * 100 : 0;
}

void showGoal(MissionYieldProgressView& view, const MissionTaskVO& task) {
    const std::string goalType = task.quantifier ? task.quantifier->type : "";
    // A task without a quantifier is shown with an empty goal type and -1 as its goal.
    const int goal = task.quantifier ? task.quantifier->value : NO_GOAL;
    view.update(task.state(), goalType, goal, tradeObjectNameOf(task), logoOf(task), resultOf(task, goalType, goal),
                task.progress);
}

} // namespace

void MissionDetailsMediator::initView() {
    MissionPopupMediatorBase::initView();
    showTimeLeft();
    // Asks for a view for every task, although the popup may refuse some. This must come before
    // showTasks(), which only fills views that exist.
    for (size_t i = 0; i < mission()->tasks.size(); ++i)
        addTaskView();
    showTasks();
}

void MissionDetailsMediator::addListeners() {
    MissionPopupMediatorBase::addListeners();
    onView(MissionViewEvent::MISSION_VIEW_SELL_CLICK, {this, &MissionDetailsMediator::handleSellClick});
    onModel(MissionEvent::MISSIONS_UPDATED_TIME, {this, &MissionDetailsMediator::showTimeLeft});
    onModel(MissionEvent::MISSIONS_UPDATED_PROGRESS, {this, &MissionDetailsMediator::handleProgress});
    onModel(MissionEvent::MISSIONS_UPDATED_TASK_PROGRESS, {this, &MissionDetailsMediator::handleProgress});
    // Wrapped in a lambda because close() takes a completion callback, which is left empty here.
    onModel(MissionEvent::MISSIONS_REMOVED, {this, [this] { close(); }});
}

void MissionDetailsMediator::handleProgress() {
    // A popup that is not to stay open is not refreshed any more.
    if (!staysOpen())
        return;
    showTimeLeft();
    showTasks();
}

void MissionDetailsMediator::handleSellClick(Event& event) {
    ActivityManager::reset();
    MissionPopupManager::setOnTop(view());
    // The index of the clicked view serves as the index of the task, which holds because
    // initView() adds the views in task order.
    sellPositionOfTask(*mission(), taskIndexOf(event));
}

MissionDetailsActionMediator::MissionDetailsActionMediator(Ref<MissionVO> mission)
    : MissionDetailsMediator(std::move(mission), AnalyticsConstants::CLICK_ON_DETAILS_ACTION) {}

void MissionDetailsActionMediator::addTaskView() {
    popup<MissionDetailsActionPopup>()->addTaskInfo("", TaskState::Empty);
}

void MissionDetailsActionMediator::showTasks() {
    const auto card = popup<MissionDetailsActionPopup>();
    card->setMaxToCollect(mission()->volytileData->totalActions);
    card->setValueCollected(mission()->volytileData->completedActions);
    // Ends at the first null row. There is one row for each task present at initView(), so the
    // mission's task list must not shrink while the popup is open.
    for (int i = 0; const auto row = card->getTaskInfoAt(i); ++i) {
        const MissionTaskVO& task = *mission()->tasks[i];
        row->setLogo(logoOf(task));
        row->setState(task.state());
    }
}

int MissionDetailsActionMediator::taskIndexOf(const Event& event) const {
    return popup<MissionDetailsActionPopup>()->getTaskInfoIndex(event.targetAs<MissionStockItemRenderer>());
}

MissionDetailsYieldMediator::MissionDetailsYieldMediator(Ref<MissionVO> mission)
    : MissionDetailsMediator(std::move(mission), AnalyticsConstants::CLICK_ON_DETAILS_YIELD) {}

void MissionDetailsYieldMediator::addTaskView() {
    popup<MissionDetailsYieldPopup>()->addTaskInfo();
}

void MissionDetailsYieldMediator::showTasks() {
    // Bounded by the views and not by the tasks: with three tasks the popup has two views, so the
    // loop stops at 2 and the third task is not shown.
    for (int i = 0; const auto goalView = popup<MissionDetailsYieldPopup>()->getTaskInfoAt(i); ++i)
        showGoal(*goalView, *mission()->tasks[i]);
}

int MissionDetailsYieldMediator::taskIndexOf(const Event& event) const {
    return popup<MissionDetailsYieldPopup>()->getTaskInfoIndex(event.targetAs<MissionYieldProgressView>());
}

} // namespace vq
