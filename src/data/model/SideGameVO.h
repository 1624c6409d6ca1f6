#pragma once

#include "data/model/TradeObjectVO.h"

namespace vq {

/// A side game as it stands on a board, linked to its trade objects: one for an up/down game, two for a pair race.
class SideGameVO : public Object {
public:
    static constexpr int ENTITY_TYPE = 50;
    static constexpr int TYPE_UP_DOWN_GAME = 1;
    static constexpr int TYPE_PAIR_RACE = 2;

    /// A record of another entity type leaves every field at its default.
    explicit SideGameVO(const Value& record = {});

    /// These three are the first trade object's; without one they read as no game running.
    int state() const;
    int timeLeft() const;
    double investment() const;

    /// Which trade object of a pair race is the player's pick: 0, 1, or -1 for neither.
    int masterTradeObjectIndex() const;

    std::string toString() const;

    int id = -1;
    std::string name;
    int type = -1;
    bool isActive = false;
    int duration = -1;     ///< Seconds.
    double returnWin = 0;  ///< Fraction of the bid.
    double returnLose = 0; ///< Fraction of the bid.
    TradeObjectList tradingObjects;
    int categoryId = -1;
};

using SideGameList = std::vector<Ref<SideGameVO>>;

} // namespace vq
