#pragma once

#include "data/model/TradeObjectVO.h"
#include "runtime/base/Timer.h"

#include <optional>

namespace vq {

/// The fixed instrument of the tutorial's first trade. Its figures follow a script, by the tutorial's state and the
/// seconds since that state began: the position moves by a share of the bid, falls to a tenth of it and rises to three
/// times it, and its value, profit and change in percent all follow from that move, so the card tells one story.
class TradeObjectVOMocked : public TradeObjectVO {
public:
    TradeObjectVOMocked();

    /// Every read moves the figures on before it answers.
    const Ref<TradingObjectVolytileDataVO>& volytileData() override;
    bool isMocked() const override { return true; }

private:
    void awaitStateChange();
    void handleStateChange();

    Timer m_clock;
    /// The day's change, in percent, at the moment of the practice buy; none before it.
    std::optional<double> m_dailyChangeAtBuy;
    /// The position's move since the buy, as a share of the bid.
    double m_moveSinceBuy = 0;
    /// Whether the move is the fall or the rise, which move the day's change by as much.
    bool m_movesTheDay = false;
};

} // namespace vq
