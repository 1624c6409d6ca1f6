#pragma once

#include "data/model/PromotionMessageVO.h"
#include "ui/popups/PopupBase.h"

namespace vq {

/// Thanks the player for a lead. When it goes it marks the message and runs the callback.
class CollectLeadsCompletePopup : public PopupBase {
public:
    explicit CollectLeadsCompletePopup(Ref<PromotionMessageVO> data = nullptr, const Task& closeCallback = {});

    void destroy() override;

private:
    Ref<BaseView> buildContent();

    Ref<PromotionMessageVO> m_data;
    Task m_closeCallback;
};

} // namespace vq
