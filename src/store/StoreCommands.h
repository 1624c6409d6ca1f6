#pragma once

#include "data/model/PromotionMessageVO.h"
#include "data/model/UserModel.h"

namespace vq {

// The commands that open the stores, the portfolios and the celebration of a big win. Each does its work when it is
// made: `make<LocalActionShowPortfolio>();`

/// Opens the coin store unless one is open, in place of the invitation and gift popups. The store marks the message
/// shown when it goes.
class LocalActionShowBuyCoinsPopup : public Object {
public:
    explicit LocalActionShowBuyCoinsPopup(const Ref<PromotionMessageVO>& promotionalMessage = nullptr);
};

/// Opens a power-play store, also on top of another.
class LocalActionShowBuyLeveragePopup : public Object {
public:
    LocalActionShowBuyLeveragePopup();
};

enum class ClearAllPopups { No, Yes };

/// Opens that player's portfolio, or without one the current player's own.
class LocalActionShowPortfolio : public Object {
public:
    explicit LocalActionShowPortfolio(const Ref<UserModel>& user = nullptr,
                                      ClearAllPopups clearAllPopups = ClearAllPopups::Yes);
};

/// Celebrates a position that has gained at least half its bid, in the web layout and for a sale from the board only.
/// Make it as the sale goes out, while the trade object still holds the position's figures.
class LocalActionTestAndShowPostSell : public Object {
public:
    LocalActionTestAndShowPostSell(int tradeObjectId, bool firedFromGameboard);
};

} // namespace vq
