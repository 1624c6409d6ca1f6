#pragma once

#include "runtime/base/EventDispatcher.h"
#include "runtime/base/Value.h"

namespace vq {

/// What changes while the player plays: the part of the game on screen, the polled figures, the number of open
/// positions, the power-play recharge countdown and the server's clock. Not cleared at logout.
class Model : public EventDispatcher {
public:
    static constexpr int GAME_SECTION_STATE_NONE = -1;
    static constexpr int GAME_SECTION_STATE_WORLDS = 0;
    static constexpr int GAME_SECTION_STATE_CATEGORIES = 1;
    static constexpr int GAME_SECTION_STATE_GAME_BOARD = 2;
    static constexpr int GAME_SECTION_STATE_UP_DOWN_GAMES = 3;
    static constexpr int GAME_SECTION_STATE_PAIR_RACES = 4;

    static constexpr const char* GAME_SECTION_EVENT_STATE_CHANGING = "GAME_SECTION_EVENT_STATE_CHANGING";
    static constexpr const char* GAME_SECTION_EVENT_STATE_CHANGED = "GAME_SECTION_EVENT_STATE_CHANGED";
    static constexpr const char* EVENT_PORTFOLIO_ASSETS_COUNTER_CHANGE = "portfolioAssetsCounterChange";
    static constexpr const char* EVENT_LEVERAGE_COUNTER_CHANGE = "leverageCounterChange";

    static Model& shared();

    /// Fires the CHANGING and CHANGED events on every call, also when the state stays the same.
    void setGameSectionState(int state, const Value& data = {});
    int getGameSectionState() const { return m_gameSectionState; }
    int getGameSectionPrevState() const { return m_gameSectionPrevState; }
    const Value& getGameSectionData() const { return m_gameSectionData; }

    /// The player's figures: "id", "currentXp", "levelId", "coins", "totalValue" (positions plus coins) and
    /// "currentLeverage" (whole percent). Writing them fires "change".
    const Value& data() const { return m_data; }
    void setData(const Value& figures);
    const Value& previousData() const { return m_previousData; }

    /// Fires "change" without new figures, so that every listener redraws.
    void dispatchChange();

    /// The number of open ordinary positions; -1 until first written, never below 0 afterwards.
    int portfolioAssetsCounter() const { return m_portfolioAssetsCounter; }
    void setPortfolioAssetsCounter(int count);

    /// Seconds until the power play recharges, or -1. A written value counts itself down, firing on every step.
    int leverageCountDown() const { return m_leverageCountDown; }
    void setLeverageCountDown(int seconds);

    /// The server's clock at login, in milliseconds.
    double serverTimeStamp() const { return m_serverTimeStamp; }
    void setServerTimeStamp(double milliseconds);

    /// The server's clock now, in milliseconds.
    double currentServerTime() const;

private:
    friend struct Maker;
    Model() = default;

    int m_gameSectionState = GAME_SECTION_STATE_NONE;
    int m_gameSectionPrevState = GAME_SECTION_STATE_NONE;
    Value m_gameSectionData;
    Value m_data = Value::record();
    Value m_previousData;
    int m_portfolioAssetsCounter = -1;
    int m_leverageCountDown = -1;
    double m_serverTimeStamp = 0;
    double m_localClockLead = 0;
};

} // namespace vq
