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

/// Closes a position, or restarts a bombed one. A trade object has one position at a time, so a second sale of it
/// while one is under way, or after one went through, is work already done, whoever asks for it (the board, the
/// missions panel, a portfolio row, the automatic sale): it is not sent, and none of its callbacks runs. A buy of the
/// trade object going out, a refusal or a failed line lets it be sold again, and so does the end of the login.
class SrvActionSell : public SrvBaseAction {
public:
    explicit SrvActionSell(int tradeObjectId, const Callback& success = {}, const ErrorCallback& error = {},
                           SellOptions options = {});

    /// Whether a sale of the trade object's position is under way or done in this login. A sale made while nobody is
    /// logged in is not sent, and so neither.
    static bool isUnderWayOrDone(int tradeObjectId);

protected:
    void start() override;
    Value processDataOrNull(const Value& data) override;
    void processErrorOrNull(const Error& error) override;

private:
    int m_tradeObjectId;
    SellOptions m_options;
};

} // namespace vq
