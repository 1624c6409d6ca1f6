/*
 * Builds a mission's tile once, in the constructor, choosing parts by the mission's type and by
 * whether it is timed, and later refreshes them from the same mission object. updateTasks()
 * carries the task states into their views and updateTime() sets the clock; both end in
 * setStatus(), which switches ribbon, background and dial together. Clicks on the background, the
 * icon and the play button leave the tile as events that carry the mission.
 */
#include "missions/panel/MissionsPanelItemView.h"

#include "missions/MissionViewEvent.h"
#include "missions/panel/MissionGoalIcon.h"
#include "missions/panel/MissionIconView.h"
#include "missions/panel/MissionTimerRoundWidget.h"
#include "missions/panel/MissionYieldBar.h"
#include "missions/widgets/MissionViewParts.h"
#include "runtime/display/Props.h"
#include "runtime/tween/Tween.h"
#include "ui/tooltips/TooltipHandlersCreator.h"
#include "ui/views/BaseView.h"

namespace vq {

namespace {

constexpr Point PLACEHOLDER_ICON_PLACE{-20, -5};
constexpr Point LOCK_PLACE{65, 3};
constexpr Rect HINT_WINDOW{95, -16, 110, 70};
constexpr double HINT_HIDDEN_X = -110;
constexpr double HINT_SHOWN_X = -25;
constexpr double HINT_SECONDS = 0.5;
constexpr Point TIMER_PLACE{145, 6};

/// Where the task views stand; a timed tile leaves room for its clock.
struct GoalsArea {
    Rect room;
    double columnStep;
};

constexpr GoalsArea TIMED_GOALS{{75, 0, 72, 60}, 30};
constexpr GoalsArea UNTIMED_GOALS{{75, 0, 120, 60}, 40};
constexpr int GOALS_PER_ROW = 2;
constexpr double GOAL_ROW_STEP = 27;
constexpr double YIELD_BAR_Y = 11;

} // namespace

MissionsPanelItemView::MissionsPanelItemView(Ref<MissionVO> mission) : m_mission(std::move(mission)) {
    buildBackground();
    buildIcon();
    if (m_mission->type == MissionVO::MISSION_TYPE_DUMMY)
        buildLock();
    else
        TooltipHandlersCreator::registerListenersFor(m_icon, make<TooltipData>(m_mission->mainText));
    buildTaskViews();
    if (m_mission->isTimed())
        buildTimer();
    updateTasks();
}

void MissionsPanelItemView::buildBackground() {
    const auto background = addChild(make<Sprite>());
    background->setName("tileBackground");
    background->setHandCursor(true);
    background->setMouseChildren(false);
    m_bgBlue = background->addChild(makeSymbol(MissionsAssets::MissionBGBlue));
    m_bgRed = background->addChild(makeSymbol(MissionsAssets::MissionBGRed));
    m_bgRed->setVisible(false);
    forwardClick(*background, this, MissionViewEvent::MISSION_VIEW_CLICK, m_mission);
}

void MissionsPanelItemView::buildIcon() {
    m_icon = addChild(make<MissionIconView>(m_mission->iconPath));
    m_icon->setHandCursor(true);
    m_icon->setMouseChildren(false);
    forwardClick(*m_icon, this, MissionViewEvent::MISSION_VIEW_CLICK, m_mission);
}

void MissionsPanelItemView::buildLock() {
    m_icon->setPosition(PLACEHOLDER_ICON_PLACE);
    const auto window = addChild(make<BaseView>(HINT_WINDOW.width, HINT_WINDOW.height));
    window->setPosition(HINT_WINDOW.topLeft());
    // The mask cuts off what lies outside the window, so the hint seems to slide in from the left
    // edge: from -110, a full window width away, to -25.
    window->setMaskToBounds(true);
    window->ignorePointer();
    m_lockedHint = addPicture(*window, "asset_category_opens_hint", {HINT_HIDDEN_X, 0});
    m_lockedHint->setAlpha(0);
    m_lockedHint->child<TextField>("_levelNum")->setText(m_mission->mainText);
    addPicture(*this, "asset_lock_icon", LOCK_PLACE);

    addEventListener(PointerEvent::ROLL_OVER, {this, [this] { slideHint(HINT_SHOWN_X, 1); }});
    addEventListener(PointerEvent::ROLL_OUT, {this, [this] { slideHint(HINT_HIDDEN_X, 0); }});
}

void MissionsPanelItemView::slideHint(double x, double alpha) {
    tween(*m_lockedHint).to(prop::x, x).to(prop::alpha, alpha).seconds(HINT_SECONDS);
}

void MissionsPanelItemView::buildTaskViews() {
    if (m_mission->type != MissionVO::MISSION_TYPE_ACTION && m_mission->type != MissionVO::MISSION_TYPE_YIELD)
        return;
    const GoalsArea& area = m_mission->isTimed() ? TIMED_GOALS : UNTIMED_GOALS;
    const auto goals = addChild(make<Sprite>());
    goals->setMouseEnabled(false);
    for (int i = 0; i < std::ssize(m_mission->tasks); ++i) {
        const auto view = goals->addChild(makeTaskView(i));
        view->setX(i % GOALS_PER_ROW * area.columnStep);
        m_taskViews.push_back(view.as<ITaskView>());
    }
    // The size of the group is known only once the views are in it, so the centring comes after
    // the loop.
    goals->setPosition(area.room.x + centredIn(area.room.width, goals->width()),
                       centredIn(area.room.height, goals->height()));
}

Ref<Sprite> MissionsPanelItemView::makeTaskView(int index) const {
    if (m_mission->type == MissionVO::MISSION_TYPE_YIELD) {
        const auto bar = make<MissionYieldBar>();
        bar->setY(YIELD_BAR_Y);
        return bar;
    }
    // Goal icons shrink as soon as they need a second row. With 4 tasks on a timed tile, index 3
    // falls in column 1 and row 1, at x 30 and y 27.
    const bool hasSeveralRows = m_mission->tasks.size() > GOALS_PER_ROW;
    const auto icon = make<MissionGoalIcon>(hasSeveralRows ? MissionGoalIcon::Small::Yes : MissionGoalIcon::Small::No);
    const int row = index / GOALS_PER_ROW;
    icon->setY(row * GOAL_ROW_STEP);
    return icon;
}

void MissionsPanelItemView::buildTimer() {
    m_missionTimer = addChild(make<MissionTimerRoundWidget>());
    m_missionTimer->setPosition(TIMER_PLACE);
    // The duration must be set before the time, since the dial clamps the time to it and would
    // otherwise turn any value into 0.
    m_missionTimer->setDuration(m_mission->volytileData->duration);
    m_missionTimer->addEventListener(MissionTimerRoundWidget::PLAY, {this, &MissionsPanelItemView::handlePlay});
    updateTime();
}

void MissionsPanelItemView::handlePlay() {
    dispatchEvent(MissionViewEvent(MissionViewEvent::MISSION_VIEW_START_CLICK, Bubbles::Yes, m_mission));
}

void MissionsPanelItemView::updateTime() {
    const double duration = m_mission->volytileData->duration;
    // The dial counts up: 420 seconds left of 600 are written as 180 passed. The status follows
    // after that, so the update that turns the dial red does not flash yet; the next one does.
    if (m_missionTimer)
        m_missionTimer->setSeconds(duration - m_mission->volytileData->timeLeft());
    setStatus(m_mission->status);
}

void MissionsPanelItemView::updateTasks() {
    // Views and tasks are paired by index, so the mission must keep at least as many tasks as the
    // tile was built with, in the same order.
    for (size_t i = 0; i < m_taskViews.size(); ++i) {
        // Completion goes first. A new yield bar stands at 0, so full progress written before it
        // would offer the sale and start the pulse for a task that is already done.
        m_taskViews[i]->setCompleted(m_mission->tasks[i]->completed);
        m_taskViews[i]->setProgress(m_mission->tasks[i]->progress);
    }
    setStatus(m_mission->status);
}

void MissionsPanelItemView::setStatus(int status) {
    if (std::exchange(m_status, status) == status)
        return;
    const bool hurries = status == MissionVO::MISSION_STATUS_HURRY;
    // Hurry changes the background and the dial but keeps the ribbon that is there. A status not
    // named here is remembered, yet leaves the look of the tile as it was.
    if (status == MissionVO::MISSION_STATUS_INPROGRESS)
        m_icon->removeRibbon();
    else if (status == MissionVO::MISSION_STATUS_NEW)
        m_icon->setNewRibbon();
    else if (status == MissionVO::MISSION_STATUS_RETRY)
        m_icon->setRetryRibbon();
    else if (!hurries)
        return;
    m_bgBlue->setVisible(!hurries);
    m_bgRed->setVisible(hurries);
    if (m_missionTimer)
        m_missionTimer->setInRed(hurries);
}

int MissionsPanelItemView::getTaskInfoIndex(const ITaskView* taskView) const {
    // The views were added in task order, so the position of a view is also the index of its task
    // in the mission.
    return indexIn(m_taskViews, taskView);
}

void MissionsPanelItemView::retire() {
    // The tooltip listeners from the constructor are taken off before the base class retires the
    // tile.
    TooltipHandlersCreator::unregisterListenersFor(m_icon);
    Sprite::retire();
}

} // namespace vq
