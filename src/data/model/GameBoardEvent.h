#pragma once

#include "data/model/TradeObjectVO.h"
#include "runtime/base/Event.h"

namespace vq {

/// An event of the board model, with the trade objects that it concerns.
class GameBoardEvent : public Event {
public:
    /// The category on the board changed; carries the active trade objects.
    static constexpr const char* GAMEBOARD_CHANGE = "gameBoardChange";
    /// The trade objects were loaded; carries all of them.
    static constexpr const char* GAMEBOARD_INIT = "gameBoardInit";
    /// A board update arrived; carries the active trade objects.
    static constexpr const char* GAMEBOARD_UPDATE = "gameBoardUpdate";
    /// The exchanges' status arrived; carries all trade objects.
    static constexpr const char* GAMEBOARD_EXCHANGES_UPDATE = "gameBoardExchangesUpdate";
    /// A day series arrived; carries its one trade object.
    static constexpr const char* TRADE_OBJECT_UPDATE_GRAPH = "tradeObjectUpdateGraph";
    /// The number of open positions changed; carries nothing.
    static constexpr const char* PORTFOLIO_ASSETS_COUNTER_CHANGE = "portfolioAssetsCountChange";

    explicit GameBoardEvent(const char* type, TradeObjectList concerned = {})
        : Event(type), tradingObjects(std::move(concerned)) {}

    TradeObjectList tradingObjects;
};

} // namespace vq
