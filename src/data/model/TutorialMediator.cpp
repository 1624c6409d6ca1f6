/*
 * Moves a script between states, at once or by a timer, and runs the entry action of each state
 * but the initial one.
 */
#include "data/model/TutorialMediator.h"

#include "core/Logger.h"
#include "data/model/TutorialModel.h"

#include <fmt/format.h>

namespace vq {

void TutorialMediator::advance() {
    setCurrentState(m_currentState + 1);
}

void TutorialMediator::advanceAfter(Milliseconds delay) {
    m_delayedAdvance = Timer(delay, {this, &TutorialMediator::advance}, Timer::ONCE);
    m_delayedAdvance.start();
}

void TutorialMediator::setCurrentState(int state) {
    if (state == m_currentState || isRetired())
        return;
    cancelDelayedAdvance();
    // Stored first, because the entry action may itself move on.
    m_currentState = state;
    Logger::debug(fmt::format("[Tutorial > {0}] currentstate={1}", m_key, state));
    if (state != NOT_STARTED)
        displayCurrentState();
}

void TutorialMediator::destroy() {
    // This comes before retiring, since the model ignores a retired script.
    TutorialModel::instance().removeTutorial(*this);
    retire();
}

} // namespace vq
