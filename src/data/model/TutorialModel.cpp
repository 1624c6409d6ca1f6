/*
 * Tracks which tutorial scripts run, which have finished, and the one state that the game follows
 * through an event. Registering a script wakes an inactive state, and removing the last one puts
 * it back. A finished key stays barred until destroy forgets it. The model also builds the mocked
 * player and level records, for level 1 alone.
 */
#include "data/model/TutorialModel.h"

#include "core/Logger.h"
#include "core/events/AppEventBus.h"
#include "data/model/UserModel.h"
#include "runtime/base/Globals.h"

#include <fmt/format.h>

namespace vq {

namespace {

// Shared by both mocked records, so that the player's leverage and the level's agree.
constexpr int MOCKED_LEVERAGE = 2000;
constexpr int MOCKED_COINS = 5000;

} // namespace

TutorialModel& TutorialModel::instance() {
    return global<TutorialModel>();
}

void TutorialModel::setState(int state) {
    if (state == m_state)
        return;
    // Stored before the event goes out, so that a listener asking for the state gets the new one.
    m_state = state;
    Logger::debug(fmt::format("[TutorialModel] state={0}", state));
    AppEventBus::fire(AppEventBus::TUTORIAL_STATE_CHANGE, state);
}

Ref<TutorialMediator> TutorialModel::addTutorial(const Ref<TutorialMediator>& script) {
    const std::string& key = script->key();
    if (m_runningTutorials.contains(key) || m_finishedTutorials.contains(key))
        return nullptr;
    Logger::debug(fmt::format("[TutorialModel] [ADD] key={0}", key));
    m_runningTutorials[key] = script;
    // Only an inactive model is woken: a script added during state 3 leaves the mocked trade where
    // it is.
    if (m_state == STATE_INACTIVE)
        setState(STATE_NORMAL);
    return script;
}

void TutorialModel::removeTutorial(const TutorialMediator& script) {
    if (script.isRetired()) // It has ended, or belongs to an earlier login.
        return;
    Logger::debug(fmt::format("[TutorialModel] [REMOVE] key={0}", script.key()));
    m_finishedTutorials.insert(script.key());
    m_runningTutorials.erase(script.key());
    // Other scripts may still need the state, so only the last one to leave resets it.
    if (m_runningTutorials.empty())
        setState(STATE_INACTIVE);
}

Ref<TutorialMediator> TutorialModel::getTutorial(const std::string& key) const {
    const auto found = m_runningTutorials.find(key);
    return found == m_runningTutorials.end() ? nullptr : found->second;
}

int TutorialModel::getTutorialState(const std::string& key) const {
    const auto script = getTutorial(key);
    return script ? script->currentState() : TutorialMediator::NOT_STARTED;
}

void TutorialModel::setViewLayer(const Ref<DisplayObject>& layer) {
    m_viewLayer = layer;
}

Value TutorialModel::getMockedModelDataByLevelId(int level) const {
    if (level != 1)
        return Value::record();
    // While there is no current player, the id is empty text.
    const auto player = UserModel::current();
    return Value::record({{"currentXp", 1},
                          {"levelId", 1},
                          {"leverage", MOCKED_LEVERAGE},
                          {"currentLeverage", MOCKED_LEVERAGE},
                          {"maxLeverageBalance", MOCKED_LEVERAGE},
                          {"coins", MOCKED_COINS},
                          {"id", player ? player->intId : ""},
                          {"totalValue", MOCKED_COINS}});
}

Value TutorialModel::getMockedLevelDataByLevelId(int level) const {
    if (level != 1)
        return Value::record();
    return Value::record({{"xp", 1},
                          {"level", 1},
                          {"coins", 1000},
                          {"leverage", MOCKED_LEVERAGE},
                          {"currentLeverage", MOCKED_LEVERAGE},
                          {"maxLeverageBalance", MOCKED_LEVERAGE},
                          {"cashValue", 300},
                          {"id", 1},
                          {"isActive", 1},
                          {"number", 1},
                          {"xpValue", 30}});
}

void TutorialModel::destroy() {
    // The map is emptied before the first script is retired, so the loop runs over a list that
    // nothing else can change. A retired script that still calls its own destroy is turned away by
    // removeTutorial and cannot mark its key as finished in the next login.
    for (const auto& [key, script] : std::exchange(m_runningTutorials, {}))
        script->retire();
    m_finishedTutorials.clear();
    // Set directly, because setState would fire the event.
    m_state = STATE_INACTIVE;
    m_viewLayer = nullptr;
    investment = DEFAULT_INVESTMENT;
}

} // namespace vq
