#pragma once

#include "board/forms/PositionForm.h"

namespace vq {

/// The form of a position that the server has bombed: the bomb goes off, and a button starts over.
class TradeObjectBombView : public PositionForm {
public:
    TradeObjectBombView();

    void setBid(const BidData& position) override;
    void setCurrentValue(double value);

private:
    void scriptFuse();
    void explode();
    void restart();
};

} // namespace vq
