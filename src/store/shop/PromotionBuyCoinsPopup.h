#pragma once

#include "data/model/PromotionMessageVO.h"
#include "ui/popups/PopupBase.h"

namespace vq {

/// The promotion "buy_coins": a picture that leads to the coin store, to which it hands its message on.
class PromotionBuyCoinsPopup : public PopupBase {
public:
    /// A text of the lexicon group that both coin offers share.
    static std::string text(const std::string& key);

    explicit PromotionBuyCoinsPopup(Ref<PromotionMessageVO> data = nullptr);

    void destroy() override;

private:
    void handleOfferClick();

    Ref<PromotionMessageVO> m_message;
    bool m_wasClicked = false;
};

} // namespace vq
