/*
 * Decides how four mission popups react to their buttons and to the model. Each class hands its
 * close section, and two of them a close time, to MissionPopupMediatorBase, and adds its own
 * listeners after those of the base. Play and collect buttons both send MISSION_VIEW_START_CLICK,
 * so the meaning of that click is settled here: start the mission, or close and report.
 */
#include "missions/popups/MissionNoticeMediators.h"

#include "core/stats/AnalyticsConstants.h"
#include "core/stats/Report.h"
#include "missions/MissionViewEvent.h"
#include "missions/model/MissionEvent.h"
#include "missions/popups/MissionProgressPopup.h"

namespace vq {

namespace {

constexpr int AUTO_CLOSE_SECONDS = 4;

} // namespace

MissionNewMediator::MissionNewMediator(Ref<MissionVO> mission)
    : MissionPopupMediatorBase(std::move(mission), AnalyticsConstants::CLICK_ON_NEW) {}

void MissionNewMediator::addListeners() {
    MissionPopupMediatorBase::addListeners();
    onView(MissionViewEvent::MISSION_VIEW_START_CLICK, {this, &MissionNewMediator::startAndClose});
    onModel(MissionEvent::MISSIONS_UPDATED_PROGRESS, {this, &MissionNewMediator::closeIfRunning});
    onModel(MissionEvent::MISSIONS_UPDATED_TASK_PROGRESS, {this, &MissionNewMediator::closeIfRunning});
}

void MissionNewMediator::missionLinkClickHandler() {
    // The base goes to the first task and closes the popup before the mission is started;
    // startAndClose takes the opposite order.
    MissionPopupMediatorBase::missionLinkClickHandler();
    startMission();
}

void MissionNewMediator::closeIfRunning() {
    // A notice about a mission that is not running leaves the popup open.
    if (mission()->isRunning())
        close();
}

MissionFaildMediator::MissionFaildMediator(Ref<MissionVO> mission)
    : MissionPopupMediatorBase(std::move(mission), AnalyticsConstants::CLICK_ON_FAILED, AUTO_CLOSE_SECONDS) {}

void MissionFaildMediator::addListeners() {
    MissionPopupMediatorBase::addListeners();
    onView(MissionViewEvent::MISSION_VIEW_START_CLICK, {this, &MissionFaildMediator::startAndClose});
}

MissionCompletedMediator::MissionCompletedMediator(Ref<MissionVO> mission)
    : MissionPopupMediatorBase(std::move(mission), AnalyticsConstants::CLICK_ON_COMPLETED) {}

void MissionCompletedMediator::addListeners() {
    MissionPopupMediatorBase::addListeners();
    onView(MissionViewEvent::MISSION_VIEW_START_CLICK, {this, &MissionCompletedMediator::handleCollected});
}

// The collect button's click arrives here as a start click, but starts nothing.
void MissionCompletedMediator::handleCollected() {
    close();
    reportWebEvent({AnalyticsConstants::GAME_ACTIONS, AnalyticsConstants::MISSION_COMPLETED_ACTION,
                    std::to_string(mission()->id), 1});
}

MissionProgressMediator::MissionProgressMediator(Ref<MissionVO> mission)
    : MissionPopupMediatorBase(std::move(mission), AnalyticsConstants::CLICK_ON_PROGRESS, AUTO_CLOSE_SECONDS) {}

void MissionProgressMediator::initView() {
    MissionPopupMediatorBase::initView();
    showProgress();
}

void MissionProgressMediator::addListeners() {
    MissionPopupMediatorBase::addListeners();
    onModel(MissionEvent::MISSIONS_UPDATED_TIME, {this, &MissionProgressMediator::showTimeLeft});
    onModel(MissionEvent::MISSIONS_UPDATED_PROGRESS, {this, &MissionProgressMediator::handleProgress});
}

void MissionProgressMediator::handleProgress() {
    // When the mission has stopped running, staysOpen closes the popup and there is no card left
    // to fill.
    if (staysOpen())
        showProgress();
}

void MissionProgressMediator::showProgress() {
    const MissionVolytileDataVO& live = *mission()->volytileData;
    const auto card = popup<MissionProgressPopup>();
    card->setMaxToCollect(live.totalActions);
    card->setValueCollected(live.completedActions);
    showTimeLeft();
    // Without a completed trade object the close timer runs on. With one it starts again: a notice
    // at second 3 moves the closing from second 4 to second 7.
    if (const Ref<MissionTradeObjectVO>& done = live.lastCompletedTradeObject) {
        // Only a yield mission shows the object's value; other types pass NOT_A_NUMBER.
        card->setTaskInfo(done->imgPath, mission()->type == MissionVO::MISSION_TYPE_YIELD ? done->value : NOT_A_NUMBER);
        resetCloseTimer();
    }
}

} // namespace vq
