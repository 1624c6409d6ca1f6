#pragma once

#include "board/forms/TradeObjectForm.h"

namespace vq {

/// A form that tells what a refused buy lacked, and offers one pack of it and a link to the store.
class TradeObjectOfferView : public TradeObjectForm {
protected:
    /// `need` is the record that every event of the form starts from.
    TradeObjectOfferView(std::string_view symbol, const char* messageKey, Value need);

    /// A figure on the pack's button, so far from its left edge.
    Ref<TextField> addPackLabel(double x, const char* placeholder);

private:
    void addStoreLink();
    void answer(const char* type, const Value& data);
    void getMore(bool buyPack);

    Value m_need;
};

class TradeObjectErrorCoinsView : public TradeObjectOfferView {
public:
    TradeObjectErrorCoinsView();
    /// The price is real money.
    void updateData(double price, double coins);

private:
    Ref<TextField> m_priceLabel;
    Ref<TextField> m_coinsLabel;
};

class TradeObjectErrorLeverageView : public TradeObjectOfferView {
public:
    TradeObjectErrorLeverageView();
    /// The coins are the price.
    void updateErrorData(double leverage, double coins);

private:
    Ref<TextField> m_coinsLabel;
    Ref<TextField> m_leverageLabel;
};

} // namespace vq
