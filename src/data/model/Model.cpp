/*
 * Keeps the player's changing state and announces writes to it through events. The server's clock
 * is the exception: it is stored silently, as an offset from the local clock.
 */
#include "data/model/Model.h"

#include "core/TimeStepper.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Globals.h"

#include <algorithm>

namespace vq {

Model& Model::shared() {
    return global<Model>();
}

void Model::setGameSectionState(int state, const Value& data) {
    // Listeners to this event still read the old state and data; those to the CHANGED event read
    // the new.
    dispatchEvent(Event(GAME_SECTION_EVENT_STATE_CHANGING));
    m_gameSectionPrevState = m_gameSectionState;
    m_gameSectionState = state;
    m_gameSectionData = data;
    dispatchEvent(Event(GAME_SECTION_EVENT_STATE_CHANGED));
}

void Model::setData(const Value& figures) {
    m_previousData = std::exchange(m_data, Value(figures));
    dispatchChange();
}

void Model::dispatchChange() {
    dispatchEvent(Event(Event::CHANGE));
}

void Model::setPortfolioAssetsCounter(int count) {
    // Clamped before the comparison, so that -3 over a stored 0 fires nothing. The first write
    // differs from the initial -1 and fires even for 0.
    count = std::max(count, 0);
    if (count == m_portfolioAssetsCounter)
        return;
    m_portfolioAssetsCounter = count;
    dispatchEvent(Event(EVENT_PORTFOLIO_ASSETS_COUNTER_CHANGE));
}

void Model::setLeverageCountDown(int seconds) {
    m_leverageCountDown = seconds;
    // The stepper is given this same setter, so a step it writes passes through here and fires the
    // event again.
    TimeStepper::addAutoStepper(
        "leverageCountDown", this,
        property<&Model::leverageCountDown, &Model::setLeverageCountDown>.named("leverageCountDown"), -1);
    dispatchEvent(Event(EVENT_LEVERAGE_COUNTER_CHANGE));
}

void Model::setServerTimeStamp(double milliseconds) {
    m_serverTimeStamp = milliseconds;
    // A local clock at 10500 against a server at 10000 gives a lead of 500; at local 12500,
    // currentServerTime() then returns 12000.
    m_localClockLead = wallClockMilliseconds() - milliseconds;
}

double Model::currentServerTime() const {
    return wallClockMilliseconds() - m_localClockLead;
}

} // namespace vq
