#pragma once

#include "core/protocol/SrvBaseAction.h"

namespace vq {

// The two requests of a trade. Their replies keep the open-position counters and re-time the automatic sale before
// the caller hears of them.

/// Opens a position. The leverage is the power play in whole percent.
class SrvActionBuy : public SrvBaseAction {
public:
    static constexpr int BUY_DIRECTOPN_UP = 1;
    static constexpr int BUY_DIRECTION_DOWN = 2;

    SrvActionBuy(int tradeObjectId, double investment, int direction, int leverage, const Callback& success = {},
                 const ErrorCallback& error = {}, Lazy lazy = Lazy::No);

protected:
    void start() override;
    Value processDataOrNull(const Value& data) override;
};

struct SellOptions {
    bool firedFromGameboard = false;
    bool showPostSell = true; ///< Whether to check for a big win as the sale goes out.
};

/// Closes a position, or restarts a bombed one.
class SrvActionSell : public SrvBaseAction {
public:
    explicit SrvActionSell(int tradeObjectId, const Callback& success = {}, const ErrorCallback& error = {},
                           SellOptions options = {});

protected:
    void start() override;
    Value processDataOrNull(const Value& data) override;

private:
    int m_tradeObjectId;
    SellOptions m_options;
};

} // namespace vq
