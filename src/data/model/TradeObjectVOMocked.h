#pragma once

#include "data/model/TradeObjectVO.h"
#include "runtime/base/Timer.h"

namespace vq {

/// The fixed instrument of the tutorial's first trade. Its figures follow a script, by the tutorial's state and the
/// seconds since that state began.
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
};

} // namespace vq
