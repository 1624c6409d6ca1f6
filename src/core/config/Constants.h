#pragma once

namespace vq {

/// Figures that several parts of the game share.
struct Constants {
    static constexpr int CLARITICS_ACTION_BUY_TRADING_OBJECT = 10001;
    static constexpr int CLARITICS_ACTION_SELL_TRADING_OBJECT = 10002;
    static constexpr const char* CLARITICS_ACTION_SELL_ARGUMMENT_ID = "tradingObjectId";
    static constexpr int CLARITICS_SEND_DATA_DELAY_IN_SECONDS = 5;

    static constexpr int DAILY_GRAPH_MAX_ITEMS = 720;

    static constexpr int TRADING_OBJECT_STATE_PENDING = 0;
    static constexpr int TRADING_OBJECT_STATE_RUNNING = 1;
    static constexpr int TRADING_OBJECT_STATE_BOMBED = 2;

    /// Power play travels in whole percent.
    static constexpr int SERVER_CLIENT_LEVERAGE_RATIO = 100;
};

} // namespace vq
