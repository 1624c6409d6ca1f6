#pragma once

#include "runtime/base/Object.h"

namespace vq {

class PromotionMessageVO;
class Value;

/// The popups that greet the player once per login, each when the one before has closed: the server's promotion
/// messages, then the daily bonus, then the comparison with the last session.
class PromotionChain : public Object {
public:
    void initPromotionMessages();
    void destroy();

private:
    void promotionUpdateHandler();
    void showMessage(const Ref<PromotionMessageVO>& message);

    void showLike(const Ref<PromotionMessageVO>& message);
    void showInviteFriends(const Ref<PromotionMessageVO>& message);
    void showSendGifts(const Ref<PromotionMessageVO>& message);
    void showBuyCoins(const Ref<PromotionMessageVO>& message);
    void showBestOffer(const Ref<PromotionMessageVO>& message);
    void showLeadsForm(const Ref<PromotionMessageVO>& message);
    void showDailyBonus(const Value& dailyBonusData);
    void showLastSession(double logoutTotalAssets);
};

} // namespace vq
