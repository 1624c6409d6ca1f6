#pragma once

#include "data/model/PromotionMessageVO.h"
#include "ui/popups/PopupBase.h"

namespace vq {

/// Asks the player to like the game's page. The like button is the hosting page's, which lays it over this popup for as
/// long as the popup rests on top.
class LikePopup : public PopupBase {
public:
    explicit LikePopup(Ref<PromotionMessageVO> data = nullptr);

    const Ref<PromotionMessageVO>& data() const { return m_data; }

    void animationStep(int step) override;
    void resume() override;
    void resign() override;
    void destroy() override;

private:
    Ref<BaseView> buildContent();
    void showPageButton();
    void swingArrowOut();
    void swingArrowBack();

    Ref<PromotionMessageVO> m_data;
    Ref<Sprite> m_arrowContainer;
    bool m_iFrameShown = false;
};

} // namespace vq
