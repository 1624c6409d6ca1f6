#pragma once

#include "data/model/GiftVO.h"
#include "ui/popups/PopupBase.h"

namespace vq {

class List;
class ListDataProvider;
class SrvBaseAction;

/// The gifts that wait for the player. It follows the gift model, and asks for the list again after every action.
class ReceivedGiftsPopup : public PopupBase {
public:
    ReceivedGiftsPopup();

    void destroy() override;

private:
    Ref<BaseView> buildContent();
    void requestGifts();
    void showGifts();
    void findSender(GiftVO& gift);
    void handleAccount(const Value& account);
    void handleRowButton(const Value& choice);
    void handleActionDone();
    void handleActionFailed(const Error& error);
    void handleSendGiftClick();

    Ref<List> m_list;
    Ref<ListDataProvider> m_provider;
    Ref<SrvBaseAction> m_request;
};

} // namespace vq
