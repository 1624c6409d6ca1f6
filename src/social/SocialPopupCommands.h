#pragma once

#include "data/model/GiftPackageVO.h"
#include "data/model/PromotionMessageVO.h"

namespace vq {

// One-shot commands that open the social popups: `make<LocalActionShowLeaderboard>()`. A popup that is given the
// promotion message which caused it marks that message when it goes.

/// An anonymous player is asked to connect instead.
class LocalActionShowLeaderboard : public Object {
public:
    LocalActionShowLeaderboard();
};

/// Takes the place of the coin store and of the two steps of sending a gift. Opens no second selector.
class LocalActionShowInviteFriends : public Object {
public:
    explicit LocalActionShowInviteFriends(const Ref<PromotionMessageVO>& data = nullptr);
};

class LocalActionShowInviteFriendsWithGift : public Object {
public:
    explicit LocalActionShowInviteFriendsWithGift(const Ref<GiftPackageVO>& giftPackage,
                                                  const Ref<PromotionMessageVO>& data = nullptr);
};

/// Takes the place of the coin store and of the invitations, and opens nothing while a gift is being sent.
/// An anonymous player is asked to connect instead.
class LocalActionShowSelectGiftsPopup : public Object {
public:
    explicit LocalActionShowSelectGiftsPopup(const Ref<PromotionMessageVO>& data = nullptr);
};

/// An anonymous player is asked to connect instead.
class LocalActionShowReceivedGifts : public Object {
public:
    LocalActionShowReceivedGifts();
};

} // namespace vq
