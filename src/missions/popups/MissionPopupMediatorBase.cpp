/*
 * Ties one popup to one mission for as long as the popup is open. MissionPopupManager calls
 * setView with the popup, which fills it, subscribes the listeners and starts the close timer, in
 * that order. Closing runs through viewCloseClickHandler to the manager, which calls setView with
 * null; that stops the timer and drops the listeners. The mission stays set after this, but the
 * view is null.
 */
#include "missions/popups/MissionPopupMediatorBase.h"

#include "core/ActivityManager.h"
#include "core/ViewStackManager.h"
#include "core/stats/AnalyticsConstants.h"
#include "core/stats/Report.h"
#include "missions/MissionViewEvent.h"
#include "missions/model/MissionsModel.h"
#include "missions/popups/MissionCardPopup.h"
#include "missions/popups/MissionPopupManager.h"
#include "runtime/text/TextEvent.h"
#include "ui/navigation/NavigationCommands.h"

#include <algorithm>

namespace vq {

namespace {

constexpr int DEFAULT_CATEGORY = 1;

// The most specific target wins: a named trade object, then a category or world filter, then the
// default category. The commands are only constructed here and not kept.
void navigateTo(const MissionTaskVO& task) {
    const std::string filterType = task.filter ? task.filter->type : "";
    if (task.tradeObjectId != MissionTaskVO::ANY_TRADE_OBJECT) {
        // A temporary object, made only to get the category that belongs to the id.
        const auto tradeObject = make<MissionTradeObjectVO>();
        tradeObject->setId(task.tradeObjectId);
        make<LocalActionNavigateToGameBoard>(tradeObject->categoryId);
    } else if (filterType == TaskFilterVO::TYPE_CATEGORY) {
        make<LocalActionNavigateToGameBoard>(task.filter->value);
    } else if (filterType == TaskFilterVO::TYPE_WORLD) {
        make<LocalActionNavigateToCategoriesSection>(task.filter->value);
    } else {
        make<LocalActionNavigateToGameBoard>(DEFAULT_CATEGORY);
    }
}

} // namespace

MissionPopupMediatorBase::MissionPopupMediatorBase(Ref<MissionVO> mission, const char* closeSection, int closeTimeSec)
    : m_mission(std::move(mission)), m_closeSection(closeSection) {
    // Without a close time the timer stays empty, and the code that resets or restarts it skips
    // it.
    if (closeTimeSec > 0)
        m_closeTimer.emplace(Seconds(closeTimeSec), Task{this, [this] { close(); }}, Timer::ONCE);
}

void MissionPopupMediatorBase::setView(const Ref<DisplayObject>& view) {
    if (m_closeTimer)
        m_closeTimer->reset();
    if (view == m_view)
        return;
    removeListeners();
    // Must be set before initView and addListeners, which reach the popup through m_view.
    m_view = view;
    if (!m_view)
        return;
    initView();
    addListeners();
    resetCloseTimer();
}

void MissionPopupMediatorBase::resetCloseTimer() {
    if (m_closeTimer)
        m_closeTimer->restart();
}

void MissionPopupMediatorBase::initView() {
    popup()->setDuration(m_mission->volytileData->duration);
    popup()->setMissionInfo(m_mission->titleText, m_mission->mainText, m_mission->iconPath, "");
    popup()->setRewardsInfo(m_mission->bonusCoins, m_mission->bonusXp);
    ActivityManager::reset();
    ViewStackManager::instance().registerView(m_view, {.autoUnregister = true, .transparent = true});
}

void MissionPopupMediatorBase::addListeners() {
    onView(MissionViewEvent::MISSION_VIEW_CLOSE_CLICK, {this, [this] { close(); }});
    onView(TextEvent::LINK, {this, &MissionPopupMediatorBase::missionLinkClickHandler});
}

void MissionPopupMediatorBase::removeListeners() {
    // The list is emptied before the loop, and each entry holds the source and listener it was
    // registered with, so removal does not depend on the current view.
    for (const Subscription& subscription : std::exchange(m_subscriptions, {}))
        subscription.source->removeEventListener(subscription.type, subscription.listener);
}

void MissionPopupMediatorBase::onView(const char* type, const Listener& listener) {
    subscribe({m_view, type, listener});
}

void MissionPopupMediatorBase::onModel(const char* type, const Task& task) {
    // An earlier listener of the same notice may have closed the popup.
    const auto runIfConcerned = [this, task](MissionEvent& event) {
        // The model's notices carry a list of missions, and those without this one are ignored.
        if (m_view && std::count(event.missions.begin(), event.missions.end(), m_mission) > 0)
            task();
    };
    subscribe({&MissionsModel::instance(), type, {this, runIfConcerned}});
}

void MissionPopupMediatorBase::subscribe(Subscription subscription) {
    subscription.source->addEventListener(subscription.type, subscription.listener);
    m_subscriptions.push_back(std::move(subscription));
}

void MissionPopupMediatorBase::viewCloseClickHandler(const Task& callback) {
    // Comes before the removal, which sets m_view to null. The popup thus flies out above the
    // others.
    MissionPopupManager::setOnTop(m_view);
    MissionPopupManager::removePopup(this, callback);
    ActivityManager::reset();
    // The id follows the close section with no separator.
    reportSection(std::string(AnalyticsConstants::SECTION_MISSION) + "/" + m_closeSection +
                  std::to_string(m_mission->id));
}

void MissionPopupMediatorBase::missionLinkClickHandler() {
    // A mission without tasks has nowhere to go, so the link just closes the popup.
    if (!m_mission->tasks.empty())
        navigateTo(*m_mission->tasks.front());
    close();
}

void MissionPopupMediatorBase::showTimeLeft() {
    popup()->setTime(m_mission->volytileData->timeLeft());
}

void MissionPopupMediatorBase::startMission() {
    MissionsModel::instance().startActiveMission(m_mission->id);
}

void MissionPopupMediatorBase::startAndClose() {
    startMission();
    close();
}

bool MissionPopupMediatorBase::staysOpen() {
    if (!m_mission->isRunning())
        close();
    // close clears the view before it returns, so this is false right after closing, and also when
    // the popup was closed earlier.
    return m_view != nullptr;
}

} // namespace vq
