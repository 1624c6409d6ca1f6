/*
 * Connects the missions panel with the missions model, the player's level and the popups. setView
 * attaches one panel at a time, and the handlers then turn model events into tile updates and
 * popups, and clicks into requests. Whether the panel is open is kept in the config, not here: a
 * tab click writes it there, and the event that follows brings applyVisibility back to read it.
 * The handlers need a panel, so they are wired only while one is set.
 */
#include "missions/MissionsMediator.h"

#include "core/ActivityManager.h"
#include "core/config/Config.h"
#include "core/events/AppEventDispatcher.h"
#include "data/model/EvolutionModel.h"
#include "missions/MissionCommands.h"
#include "missions/MissionViewEvent.h"
#include "missions/model/MissionsModel.h"
#include "missions/panel/MissionsPanelView.h"
#include "missions/popups/MissionCompletedPopup.h"
#include "missions/popups/MissionDetailsActionPopup.h"
#include "missions/popups/MissionDetailsMediators.h"
#include "missions/popups/MissionDetailsYieldPopup.h"
#include "missions/popups/MissionNewPopup.h"
#include "missions/popups/MissionNoticeMediators.h"
#include "missions/popups/MissionPopupManager.h"
#include "missions/popups/MissionProgressPopup.h"
#include "runtime/display/PointerEvent.h"

#include <algorithm>

namespace vq {

namespace {

constexpr auto FIRST_ALERT_DELAY = 2s;
constexpr auto FIRST_ALERT_LENGTH = 60s;
constexpr double FIRST_ALERT_BLINK_SECONDS = 6;
constexpr double BLINK_SECONDS = 3;
/// It has one slot, and each of the next two levels opens another.
constexpr int FIRST_LEVEL_WITH_MISSIONS = 2;
constexpr int BEGINNERS_GROUP = 1;

Ref<MissionVO> makePlaceholder(int id, const char* picture, const char* hint) {
    return make<MissionVO>(Value::record({{"entityType", MissionVO::ENTITY_TYPE},
                                          {"id", id},
                                          {"type", MissionVO::MISSION_TYPE_DUMMY},
                                          {"imgRegular", picture},
                                          {"mainText", hint}}));
}

bool isPanelWanted() {
    return Config::Instance().getValueFor(Config::KEY_MISSIONS_PANEL_VISIBLE).isTruthy();
}

bool isBeginnerPastFirstLevel() {
    const Ref<EvolutionVO> level = EvolutionModel::instance().current();
    return level && level->lgId == BEGINNERS_GROUP && level->number >= FIRST_LEVEL_WITH_MISSIONS;
}

bool needsAttention(const Ref<MissionVO>& mission) {
    if (!mission->isRunning())
        return false;
    // A task of a yield mission counts while it has a progress of 1 or more and is not completed:
    // progress 1 alerts, progress 0 or a completed task does not.
    const auto canBeSold = [](const Ref<MissionTaskVO>& task) { return !task->completed && task->progress >= 1; };
    return mission->isTimed() || (mission->type == MissionVO::MISSION_TYPE_YIELD &&
                                  std::any_of(mission->tasks.begin(), mission->tasks.end(), canBeSold));
}

} // namespace

MissionsMediator::MissionsMediator()
    : m_dummyMissions{makePlaceholder(-2, "dummy_mission_0.png", "level 3"),
                      makePlaceholder(-3, "dummy_mission_1.png", "level 4")},
      m_alertDelay(FIRST_ALERT_DELAY, {this, &MissionsMediator::beginFirstTimeAlert}, Timer::ONCE),
      m_firstTimeAlert(FIRST_ALERT_LENGTH, {this, &MissionsMediator::updateExpandIndicator}, Timer::ONCE) {}

void MissionsMediator::setView(const Ref<MissionsPanelView>& view) {
    if (view == m_missionsPanelView)
        return;
    // The old panel has to be unhooked while the member still points to it, since setListening
    // reaches the panel through it.
    if (m_missionsPanelView)
        setListening(Listening::Off);
    // Both timers end in updateExpandIndicator, which uses the panel, so neither may run on when
    // it is gone.
    m_alertDelay.reset();
    m_firstTimeAlert.reset();
    // These tiles belong to the old panel; if kept, they would be handed to the new one for
    // removal in handleLevelChange.
    m_dummyTiles.clear();
    m_missionsPanelView = view;
    if (!view)
        return;
    // Wired before the pull inside handleLevelChange, so that the events it brings find their
    // handlers.
    setListening(Listening::On);
    applyVisibility();
    handleLevelChange();
    m_alertDelay.start();
}

void MissionsMediator::setListening(Listening listening) {
    using Self = MissionsMediator;
    const bool isOn = listening == Listening::On;
    // One list serves both directions, so whatever is added is also removed. The handler's type is
    // left open because the handlers take different arguments.
    const auto wire = [&](EventDispatcher& source, const char* type, auto handler) {
        if (isOn)
            source.addEventListener(type, {this, handler});
        else
            source.removeEventListener(type, {this, handler});
    };
    MissionsModel& model = MissionsModel::instance();
    wire(model, MissionEvent::MISSIONS_ADDED, &Self::handleAdded);
    wire(model, MissionEvent::MISSIONS_REMOVED, &Self::handleRemoved);
    wire(model, MissionEvent::MISSIONS_UPDATED_TIME, &Self::handleTime);
    wire(model, MissionEvent::MISSIONS_UPDATED_PROGRESS, &Self::handleProgress);
    wire(model, MissionEvent::MISSIONS_UPDATED_TASK_PROGRESS, &Self::handleTasks);
    wire(*m_missionsPanelView, MissionViewEvent::MISSION_VIEW_START_CLICK, &Self::handleStartClick);
    wire(*m_missionsPanelView, MissionViewEvent::MISSION_VIEW_CLICK, &Self::handleTileClick);
    wire(*m_missionsPanelView, MissionViewEvent::MISSION_VIEW_SELL_CLICK, &Self::handleSellClick);
    wire(m_missionsPanelView->expandBtn(), PointerEvent::CLICK, &Self::handleTabClick);
    wire(EvolutionModel::instance(), Event::CHANGE, &Self::handleLevelChange);

    const auto wireShared = isOn ? AppEventDispatcher::addEventListener : AppEventDispatcher::removeEventListener;
    wireShared(AppEventDispatcher::MISSIONS_SHOW_HIDE, {this, &Self::applyVisibility});
    // The listener is the model itself, yet it comes and goes with the panel.
    wireShared(AppEventDispatcher::TRADE_MADE, {&model, &MissionsModel::pullAfterChange});
}

void MissionsMediator::applyVisibility() {
    m_missionsPanelView->setShown(isPanelWanted());
    updateExpandIndicator();
}

void MissionsMediator::handleLevelChange() {
    for (const Ref<MissionsPanelItemView>& tile : std::exchange(m_dummyTiles, {}))
        m_missionsPanelView->removeMission(tile);
    const Ref<EvolutionVO> level = EvolutionModel::instance().current();
    if (level && level->number >= FIRST_LEVEL_WITH_MISSIONS) {
        // The level picks the first placeholder still needed: level 2 starts at slot 0 and shows
        // both, level 3 starts at slot 1 and shows the one for level 4, and from level 4 on the
        // loop does not run.
        for (size_t slot = level->number - FIRST_LEVEL_WITH_MISSIONS; slot < m_dummyMissions.size(); ++slot)
            m_dummyTiles.push_back(m_missionsPanelView->addMission(m_dummyMissions[slot]));
    }
    MissionsModel::instance().pullActiveMissions();
}

void MissionsMediator::beginFirstTimeAlert() {
    // Restarted before the update, which asks whether this timer is running.
    m_firstTimeAlert.restart();
    updateExpandIndicator();
}

void MissionsMediator::updateExpandIndicator() {
    const bool isOpen = isPanelWanted();
    // Opening the panel ends a running first-time alert early, and folding it again does not bring
    // that alert back.
    if (isOpen)
        m_firstTimeAlert.reset();
    const bool isFirstTime = m_firstTimeAlert.running();
    const MissionList& active = MissionsModel::instance().activeMissions();
    const bool alerts = isFirstTime || std::any_of(active.begin(), active.end(), needsAttention);

    MissionsPanelExpandBtn& tab = m_missionsPanelView->expandBtn();
    tab.indicator().setBlinkTime(isFirstTime ? FIRST_ALERT_BLINK_SECONDS : BLINK_SECONDS);
    tab.setIndicatorVisible(alerts && !isOpen);
}

void MissionsMediator::handleAdded(MissionEvent& event) {
    for (const Ref<MissionVO>& mission : event.missions)
        m_missionsPanelView->addMission(mission);
    updateExpandIndicator();
    // The level is tested first, so the flag is not used up by missions that arrive before the
    // test holds. setView leaves the flag alone, so a new panel does not bring the popup again.
    // The event's list must not be empty here.
    if (isBeginnerPastFirstLevel() && !std::exchange(m_firstTimePopupShown, true))
        MissionPopupManager::addPopup<MissionNewMediator, MissionNewPopup>(event.missions.back());
}

void MissionsMediator::handleRemoved(MissionEvent& event) {
    for (const Ref<MissionVO>& mission : event.missions) {
        m_missionsPanelView->removeMission(m_missionsPanelView->getMissionView(mission));
        MissionPopupManager::addPopup<MissionCompletedMediator, MissionCompletedPopup>(mission);
        // Passes the value already in force: the config stays the same, but the event goes out
        // again and the listeners apply it anew.
        make<LocalActionShowHideMissions>(isPanelWanted());
    }
    updateExpandIndicator();
}

void MissionsMediator::handleTime(MissionEvent& event) {
    for (const Ref<MissionVO>& mission : event.missions) {
        if (const auto tile = m_missionsPanelView->getMissionView(mission); tile && mission->isTimed())
            tile->updateTime();
    }
}

void MissionsMediator::handleProgress(MissionEvent& event) {
    handleTasks(event);
    for (const Ref<MissionVO>& mission : event.missions) {
        // A completed trade object wins: a timed mission that also stands at retry gets the
        // progress popup and not the failed one.
        if (mission->volytileData->lastCompletedTradeObject)
            MissionPopupManager::addPopup<MissionProgressMediator, MissionProgressPopup>(mission);
        else if (mission->isTimed() && mission->status == MissionVO::MISSION_STATUS_RETRY)
            MissionPopupManager::addPopup<MissionFaildMediator, MissionFailedPopup>(mission);
    }
}

void MissionsMediator::handleTasks(MissionEvent& event) {
    for (const Ref<MissionVO>& mission : event.missions) {
        if (const auto tile = m_missionsPanelView->getMissionView(mission))
            tile->updateTasks();
    }
    updateExpandIndicator();
}

void MissionsMediator::handleTileClick(MissionViewEvent& event) {
    ActivityManager::reset();
    const Ref<MissionVO>& mission = event.mission;
    // A mission that is not running gets the same popup whatever its type; a running one of a type
    // not named below opens nothing.
    if (!mission->isRunning())
        MissionPopupManager::addPopup<MissionNewMediator, MissionNewPopup>(mission);
    else if (mission->type == MissionVO::MISSION_TYPE_ACTION)
        MissionPopupManager::addPopup<MissionDetailsActionMediator, MissionDetailsActionPopup>(mission);
    else if (mission->type == MissionVO::MISSION_TYPE_YIELD)
        MissionPopupManager::addPopup<MissionDetailsYieldMediator, MissionDetailsYieldPopup>(mission);
}

void MissionsMediator::handleStartClick(MissionViewEvent& event) {
    MissionsModel::instance().startActiveMission(event.mission->id);
    ActivityManager::reset();
}

void MissionsMediator::handleSellClick(Event& event) {
    ActivityManager::reset();
    for (const Ref<MissionVO>& mission : MissionsModel::instance().activeMissions()) {
        // The event names no mission, so each tile is asked for the index of the clicked view, and
        // sellPositionOfTask does nothing for an index that is not a task of its mission.
        if (const auto tile = m_missionsPanelView->getMissionView(mission))
            sellPositionOfTask(*mission, tile->getTaskInfoIndex(event.targetAs<ITaskView>()));
    }
}

void MissionsMediator::handleTabClick() {
    // Takes the state from the panel and asks for the opposite; the panel itself changes in
    // applyVisibility.
    make<LocalActionShowHideMissions>(!m_missionsPanelView->shown());
    ActivityManager::reset();
}

} // namespace vq
