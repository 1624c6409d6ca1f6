/*
 * Holds the mission actions that reach beyond the missions' own views: switching the panel through
 * the config and a shared event, and selling the position behind a task.
 */
#include "missions/MissionCommands.h"

#include "core/Logger.h"
#include "core/config/Config.h"
#include "core/events/AppEventDispatcher.h"
#include "data/actions/TradingRequests.h"
#include "data/model/GameBoardModel.h"
#include "missions/model/MissionVO.h"

namespace vq {

bool areMissionsEnabled() {
    return Config::Instance().getValueFor("MISSIONS_ENABLED").isTruthy();
}

void LocalActionShowHideMissions::start() {
    if (!areMissionsEnabled())
        return;
    // Stored before the event goes out, because MissionsMediator reads the config again when it
    // hears it.
    Config::Instance().addValue(Config::KEY_MISSIONS_PANEL_VISIBLE, m_shown);
    AppEventDispatcher::dispatchEvent(Event(AppEventDispatcher::MISSIONS_SHOW_HIDE));
}

void sellPositionOfTask(const MissionVO& mission, int taskIndex) {
    const auto logError = [](const Error& error) { Logger::debug("Sell Error - " + error.message()); };
    // The board beneath would show the sold position until its next poll.
    const auto refreshBoard = [](const Value&) { GameBoardModel::instance().forceUpdateVolyntileData(); };
    // A null result means there is no position to sell, and no request is made.
    if (const Ref<MissionTradeObjectVO> tradeObject = mission.tradeObjectOfTask(taskIndex))
        make<SrvActionSell>(tradeObject->id(), detached(refreshBoard), detached(logError));
}

} // namespace vq
