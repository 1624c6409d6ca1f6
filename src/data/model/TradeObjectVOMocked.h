#pragma once

#include "data/model/TradeObjectVO.h"
#include "runtime/base/Timer.h"

#include <optional>

namespace vq {

/// The fixed instrument of the tutorial's first trade. Its figures follow a script, by the tutorial's state and the
/// seconds since that state began. The script moves the instrument's price; the day's change, the position's change,
/// its value and its profit all follow from that price as the server's would, so the card tells one story.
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
    /// How far the day's change has moved since the buy, in percentage points.
    double m_moveSinceBuy = 0;
};

} // namespace vq
