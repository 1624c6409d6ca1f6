#pragma once

#include "data/model/GiftVO.h"
#include "ui/popups/PopupBase.h"

#include <set>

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
    Ref<UserModel> mascot();
    void askForSenders(const std::vector<std::string>& accountIds);
    void keepSender(const std::string& accountId, const Value& account);
    void handleSendersRead();
    void handleRowButton(const Value& choice);
    void handleActionDone();
    void handleActionFailed(const Error& error);
    void handleSendGiftClick();

    Ref<List> m_list;
    Ref<ListDataProvider> m_provider;
    Ref<SrvBaseAction> m_request;
    /// The account records of the senders that have been read, and the ids of those asked for.
    Value m_senders = Value::list();
    std::set<std::string> m_askedSenders;
    /// Reads of senders that have not answered yet.
    int m_sendersReads = 0;
};

} // namespace vq
