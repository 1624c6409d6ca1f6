#pragma once

#include "board/forms/TradeObjectForm.h"

namespace vq {

/// Tells a player who holds several positions that a buy was refused, and leads to the portfolio.
class TradeObjectErrorView : public TradeObjectForm {
public:
    // The server's codes.
    static constexpr int ERROR_COINS = 700;
    static constexpr int ERROR_LEVERAGE = 707;

    explicit TradeObjectErrorView(int errorId = ERROR_COINS);

private:
    void answerOn(const char* buttonName, const char* type, const Value& data);
};

} // namespace vq
