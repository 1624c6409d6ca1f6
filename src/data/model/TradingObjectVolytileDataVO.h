#pragma once

#include "data/model/UserProfile.h"
#include "runtime/base/Value.h"

#include <string>
#include <vector>

namespace vq {

/// The live market data of one trade object and, while the player holds one, the position on it.
class TradingObjectVolytileDataVO : public Object {
public:
    static constexpr int ENTITY_TYPE_POSITION = 8;
    static constexpr int ENTITY_TYPE_MARKET = 11;

    static constexpr int STATE_PENDING = 0; ///< Not bought.
    static constexpr int STATE_RUNNING = 1;
    static constexpr int STATE_BOMBED = 2;
    static constexpr int STATE_SIDE_GAME_WIN = 4;
    static constexpr int STATE_SIDE_GAME_LOST = 5;

    explicit TradingObjectVolytileDataVO(const Value& record = {});

    /// Takes a market or a position record; any other record changes nothing.
    void update(const Value& record);

    /// Seconds left of a timed position, counted down on the local clock and never below 0.
    int timeLeft() const;
    void setTimeLeft(int seconds);

    std::string toString() const;

    int id = -1;             ///< The trade object's id.
    double dailyChange = -1; ///< Percent.
    double price = NOT_A_NUMBER;
    int state = STATE_PENDING;
    double categoryMaxValue = NOT_A_NUMBER; ///< The scale of the board's change bars.

    int buyTypeId = -1; ///< 1 up, 2 down.
    double investment = -1;
    int leverage = -1;       ///< Whole percent.
    double buyDateTime = -1; ///< Milliseconds of the server's clock.
    double change = 0;       ///< Percent since the buy.
    double profit = 0;
    double value = 0;
    double statePrice = 0;
    double statePercentChange = 0;
    int gameType = -1;
    bool isMaster = false;               ///< The player's pick in a pair race.
    std::vector<double> agregatedChange; ///< Every `change` received while the position runs, oldest first.

    bool isBest = false;
    bool isWorst = false;
    bool isPopular = false;
    int trendsCount = 0;                      ///< Players shown as trading the instrument; starts at random.
    std::vector<Ref<UserProfile>> trendUsers; ///< Friends shown as trading it, filled by the board.

private:
    void clearPosition();
    void takePosition(const Value& record);

    int m_timeLeft = 0;
    double m_timeLeftSetAtMs = 0;
};

} // namespace vq
