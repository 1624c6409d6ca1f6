/*
 * Opens the social popups from the constructors of commands, so making a command does its work.
 * Some commands first send an anonymous player to connect. The two that change the page's tab also
 * remove rival popups and stop if a popup of their own is still open. `InviteFriendsPopup` serves
 * both inviting and giving, told apart by its mode.
 */
#include "social/SocialPopupCommands.h"

#include "core/Shell.h"
#include "core/config/Config.h"
#include "data/commands/PageCommands.h"
#include "social/friends/InviteFriendsPopup.h"
#include "social/gifts/ReceivedGiftsPopup.h"
#include "social/gifts/SelectGiftsPopup.h"
#include "social/leaderboard/LeaderBoardPopupSection.h"
#include "store/shop/BuyCoinsPopupSection.h"

namespace vq {

namespace {

constexpr PopupPlacement SELECTOR_PLACEMENT{.xCenterOffset = 12};

/// Asks an anonymous player to connect.
bool requireConnection() {
    if (!Config::isAnonymous())
        return true;
    Shell::needToConnect();
    return false;
}

// Finds the first match by index, derived classes included, or null if there is none.
template <class Popup>
Popup* openPopupOf() {
    for (int index = 0; index < PopupManager::count(); ++index) {
        if (auto* popup = dynamic_cast<Popup*>(PopupManager::getItemAt(index)))
            return popup;
    }
    return nullptr;
}

// Looks only at the first selector found and leaves it open if it is in another mode.
void removeSelector(int mode) {
    if (auto* selector = openPopupOf<InviteFriendsPopup>(); selector && selector->mode() == mode)
        PopupManager::removePopup(selector);
}

} // namespace

LocalActionShowLeaderboard::LocalActionShowLeaderboard() {
    if (requireConnection())
        openPopup(make<LeaderBoardPopupSection>());
}

LocalActionShowInviteFriends::LocalActionShowInviteFriends(const Ref<PromotionMessageVO>& data) {
    PopupManager::removePopup(openPopupOf<BuyCoinsPopupSection>());
    PopupManager::removePopup(openPopupOf<SelectGiftsPopup>());
    removeSelector(InviteFriendsPopup::MODE_GIFT);
    // A selector in gift mode was dealt with above, so one still found here counts as the
    // invitation already showing, and the tab stays as it is.
    if (openPopupOf<InviteFriendsPopup>())
        return;
    openPopup(make<InviteFriendsPopup>(nullptr, data), Capture::Yes, SELECTOR_PLACEMENT);
    make<JSActionChangeTab>(JSActionChangeTab::TAB_INVITE_FRIENDS);
}

LocalActionShowInviteFriendsWithGift::LocalActionShowInviteFriendsWithGift(const Ref<GiftPackageVO>& giftPackage,
                                                                           const Ref<PromotionMessageVO>& data) {
    // Neither removes nor looks for open popups, and leaves the page's tab alone.
    openPopup(make<InviteFriendsPopup>(giftPackage, data), Capture::Yes, SELECTOR_PLACEMENT);
}

LocalActionShowSelectGiftsPopup::LocalActionShowSelectGiftsPopup(const Ref<PromotionMessageVO>& data) {
    if (!requireConnection())
        return;
    PopupManager::removePopup(openPopupOf<BuyCoinsPopupSection>());
    removeSelector(InviteFriendsPopup::MODE_INVITE);
    // Comes after the removals: a selector in a mode other than `MODE_INVITE` is kept, and keeps
    // this popup from opening.
    if (openPopupOf<SelectGiftsPopup>() || openPopupOf<InviteFriendsPopup>())
        return;
    openPopup(make<SelectGiftsPopup>(data), Capture::Yes);
    make<JSActionChangeTab>(JSActionChangeTab::TAB_FREE_GIFTS);
}

LocalActionShowReceivedGifts::LocalActionShowReceivedGifts() {
    if (requireConnection())
        openPopup(make<ReceivedGiftsPopup>(), Capture::Yes);
}

} // namespace vq
