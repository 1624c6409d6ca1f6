#pragma once

#include "data/model/GiftPackageVO.h"
#include "data/model/PromotionMessageVO.h"
#include "ui/popups/PopupBase.h"

namespace vq {

/// Where sending a gift starts. A tile leads on to the friend selector; the button sends coins to the six friends
/// shown.
class SelectGiftsPopup : public PopupBase {
public:
    explicit SelectGiftsPopup(Ref<PromotionMessageVO> data = nullptr);

    void destroy() override;

private:
    Ref<BaseView> buildContent();
    void buildTiles(Sprite& content);
    void handleFriends(const Value& rows);
    void handleTileChosen(const Ref<GiftPackageVO>& package);
    void sendToFriendsShown();
    void handleGiftSent(const Value& rows);
    void handleRequestAnswered(const Value& reply);

    Ref<PromotionMessageVO> m_data;
    std::vector<Value> m_friends;
    Ref<Sprite> m_pictures;
    Ref<Button> m_sendButton;
    bool m_isTileChosen = false;
};

} // namespace vq
