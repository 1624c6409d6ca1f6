#pragma once

#include "runtime/base/Object.h"
#include "runtime/base/Value.h"

namespace vq {

/// A bonus up/down game running on one trade object of a trading board.
class SideGameActive : public Object {
public:
    /// Takes those fields that the position row has.
    void update(const Value& row);

    int toId = -1;
    double change = 0;
    double value = 0;  ///< Whole coins.
    double profit = 0; ///< Whole coins.
    int state = 0;
    double price = 0;
    double investment = 0; ///< Whole coins.
    int gameType = 0;
    int sideGameId = -1;
    int sideGameType = -1;
    int interval = -1;
    bool isMaster = false;
    int timeLeft = 0; ///< Seconds, as last polled.
    bool win = false;
};

} // namespace vq
