#pragma once

#include "data/model/PromotionMessageVO.h"
#include "ui/popups/PopupBase.h"

namespace vq {

class MovieClip;
class SrvBaseAction;

/// The promotion "buy_coins_promo": one click buys the promotion pack. It stays open, its offer dead, until the store
/// answers, and then closes; a refusal is the store's to explain. When the pack list does not come, it says so and can
/// be tried again. Its close button works throughout, and the message is marked shown when it goes.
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
    void handleRefusal(const Error& error);
    /// An empty message shows the offer's own line again.
    void showMessage(const std::string& message);
    void setOrdering(bool isOrdering);
    void cancelPackRequest();

    Ref<PromotionMessageVO> m_message;
    Ref<BaseView> m_contentView;
    Ref<MovieClip> m_art;
    Ref<SrvBaseAction> m_packRequest;
    bool m_isOrdering = false;
};

} // namespace vq
