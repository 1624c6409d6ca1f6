#pragma once

#include "data/model/PromotionMessageVO.h"
#include "ui/popups/PopupBase.h"

namespace vq {

class NewCollectLeadsPhoneForm;

/// Asks for the player's phone number and sends it as a sales lead. However that ends, the message gets marked and the
/// callback runs once: here, or after the lead has been answered.
class NewCollectLeadsPopup : public PopupBase {
public:
    /// Where it opens: `openPopup(make<NewCollectLeadsPopup>(message), Capture::No, NewCollectLeadsPopup::PLACEMENT)`.
    static constexpr PopupPlacement PLACEMENT{.xCenterOffset = 10, .yCenterOffset = -10};

    explicit NewCollectLeadsPopup(Ref<PromotionMessageVO> data = nullptr, const Task& closeCallback = {});

    void destroy() override;

    const std::string lexiconGroup;

protected:
    void handleCloseButtonClick() override;

private:
    Ref<BaseView> buildContent();
    void submit();
    Value getFormData() const;
    void sendToCaptureForm();
    void sendToPage() const;

    Ref<PromotionMessageVO> m_data;
    Task m_closeCallback;
    Ref<NewCollectLeadsPhoneForm> m_form;
};

} // namespace vq
