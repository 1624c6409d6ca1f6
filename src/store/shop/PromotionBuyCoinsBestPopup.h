#pragma once

#include "data/model/PromotionMessageVO.h"
#include "ui/popups/PopupBase.h"

namespace vq {

class SrvBaseAction;

/// The promotion "buy_coins_promo": one click buys the promotion pack. It stays open until the store answers.
class PromotionBuyCoinsBestPopup : public PopupBase {
public:
    explicit PromotionBuyCoinsBestPopup(Ref<PromotionMessageVO> data = nullptr);

    void destroy() override;

protected:
    void handleCloseButtonClick() override;

private:
    void handleOfferClick();
    void handlePacks(const Value& packs);
    void buy(const Value& pack);
    void cancelPackRequest();

    Ref<PromotionMessageVO> m_message;
    Ref<BaseView> m_contentView;
    Ref<SrvBaseAction> m_packRequest;
};

} // namespace vq
