#pragma once

#include "data/model/PromotionMessageVO.h"
#include "ui/popups/PopupBase.h"

namespace vq {

class PackLines;
class SrvBaseAction;

/// The coin store. Buy closes it at once, and the device's store takes the payment without it: a refusal is the
/// store's to explain. The coins come with the game server's confirmation.
class BuyCoinsPopupSection : public PopupBase {
public:
    static constexpr int MAX_ITEMS = 6;

    /// The message is marked shown when the store goes.
    explicit BuyCoinsPopupSection(Ref<PromotionMessageVO> promotionalMessage = nullptr);

    void resume() override;
    void resign() override;
    void destroy() override;

protected:
    void handleCloseButtonClick() override;

private:
    void buildAnswerHeading();
    void buildMascot();
    void buildBuyButtons();
    void handlePacks(const Value& packs);
    void showPack(const Value& pack);
    void handleBuyButton();
    void cancelPackRequest();

    Ref<PromotionMessageVO> m_message;
    Ref<Sprite> m_art;
    Ref<BaseView> m_contentView;
    Ref<PackLines> m_lines;
    std::vector<Value> m_packs;
    Ref<SrvBaseAction> m_packRequest;
    bool m_isBuying = false;
};

} // namespace vq
