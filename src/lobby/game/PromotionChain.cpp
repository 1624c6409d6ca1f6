/*
 * Answers each change event from Promotions with at most one step: a waiting message comes first,
 * then the daily bonus, then the last-session comparison. The bonus and the comparison are read
 * from the Universe data anew each time, and a message's name picks the popup or command that
 * receives it.
 */
#include "lobby/game/PromotionChain.h"

#include "core/config/Config.h"
#include "data/model/ABTestModel.h"
#include "data/model/Model.h"
#include "data/model/Promotions.h"
#include "data/model/Universe.h"
#include "social/LikePopup.h"
#include "social/SocialPopupCommands.h"
#include "social/leads/NewCollectLeadsPopup.h"
#include "store/portfolio/LastSessionComparePopupSection.h"
#include "store/rewards/DailyBonusPopup.h"
#include "store/shop/PromotionBuyCoinsBestPopup.h"
#include "store/shop/PromotionBuyCoinsPopup.h"

namespace vq {

namespace {

constexpr PopupPlacement OFFER_PLACEMENT{.xCenterOffset = 10};
constexpr PopupPlacement OWN_PLACEMENT{.xCenterOffset = NOT_A_NUMBER, .yCenterOffset = NOT_A_NUMBER};

// The A/B test is asked only for a player who holds at least one asset.
bool comparesSessions() {
    return Model::shared().portfolioAssetsCounter() > 0 &&
           ABTestModel::instance().test(ABTestModel::AB_TEST_LAST_SESSION_POPUP);
}

} // namespace

void PromotionChain::initPromotionMessages() {
    // This switch silences the daily bonus and the session comparison too, as both are reached
    // only through the change event.
    if (Config::Instance().isOn(Config::KEY_DISABLE_PROMOTIONS))
        return;
    // The listener has to be in place before update(), or a change announced during that call
    // would be missed.
    Promotions::instance().addEventListener(Event::CHANGE, {this, &PromotionChain::promotionUpdateHandler});
    Promotions::instance().update();
}

void PromotionChain::destroy() {
    Promotions::instance().removeEventListener(Event::CHANGE, {this, &PromotionChain::promotionUpdateHandler});
}

void PromotionChain::promotionUpdateHandler() {
    const Value world = Universe::shared().data();
    const auto logoutTotalAssets =
        static_cast<double>(toInt64(world["lastSessionData"]["logoutTotalAssets"].toNumber()));

    if (const Ref<PromotionMessageVO> message = Promotions::instance().getNextMessage())
        showMessage(message);
    else if (const Value dailyBonusData = world["dailyBonusData"])
        openPopup(make<DailyBonusPopup>(dailyBonusData), Capture::No, OWN_PLACEMENT);
    else if (logoutTotalAssets != 0 && comparesSessions())
        openPopup(make<LastSessionComparePopupSection>(logoutTotalAssets));
}

void PromotionChain::showMessage(const Ref<PromotionMessageVO>& message) {
    const std::string& name = message->name;
    // On the device a "like" message matches no named branch and reaches the last one, as an
    // unknown name does: it is marked as shown and nothing opens.
    if (name == "like" && !Config::isMobile())
        openPopup(make<LikePopup>(message));
    else if (name == "invite_friends")
        make<LocalActionShowInviteFriends>(message);
    else if (name == "send_gifts")
        make<LocalActionShowSelectGiftsPopup>(message);
    else if (name == "buy_coins")
        openPopup(make<PromotionBuyCoinsPopup>(message), Capture::Yes, OFFER_PLACEMENT);
    else if (name == "buy_coins_promo")
        openPopup(make<PromotionBuyCoinsBestPopup>(message), Capture::No, OFFER_PLACEMENT);
    else if (name == "leads_popup")
        openPopup(make<NewCollectLeadsPopup>(message), Capture::No, NewCollectLeadsPopup::PLACEMENT);
    else
        Promotions::instance().setMessageShown(message->id);
}

} // namespace vq
