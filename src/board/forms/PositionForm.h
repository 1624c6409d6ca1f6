#pragma once

#include "board/forms/TradeObjectForm.h"

namespace vq {

/// What the sell form and the bomb form share: the card with the position's direction, bid, power play and value.
class PositionForm : public TradeObjectForm {
protected:
    static constexpr uint32_t LOSS_COLOR = 0xFF0000;
    /// Bids are shortened from here on.
    static constexpr double LARGE_BID = 100'000;

    PositionForm(std::string_view symbol, uint32_t valueColor);

    void showDirection(const BidData& position);

    Ref<TextField> m_bidLabel;
    Ref<TextField> m_leverageLabel;
    Ref<TextField> m_currentValueLabel;
};

} // namespace vq
