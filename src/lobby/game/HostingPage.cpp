/*
 * Turns named events from the surrounding page into lobby commands and popup closings. listen()
 * and stopListening() walk the same table, so each handler that was added is also removed, and a
 * new page event needs just a row there and a handler.
 */
#include "lobby/game/HostingPage.h"

#include "data/actions/SocialRequests.h"
#include "data/commands/JSbaseAction.h"
#include "data/model/Universe.h"
#include "runtime/device/DeviceServices.h"
#include "social/SocialPopupCommands.h"
#include "store/StoreCommands.h"
#include "ui/popups/PopupManager.h"

namespace vq {

namespace {

/// Level 1 belongs to the tutorial.
bool isPastFirstLevel() {
    // Holds back the buy window and the closing of the tabs' popups: level 1 gives false, level 2
    // true.
    return Universe::shared().currentLevelNumber() > 1;
}

} // namespace

struct HostingPage::Subscription {
    const char* type;
    void (HostingPage::*handler)();
};

// An unlike goes straight to closeLikePopup(), while a like first passes through handleUserLiked()
// to be reported.
const HostingPage::Subscription HostingPage::SUBSCRIPTIONS[] = {
    {JSbaseAction::OPEN_BUY_WINDOW, &HostingPage::handleOpenBuyWindow},
    {JSbaseAction::INVITE_FRIENDS, &HostingPage::handleInviteFriends},
    {JSbaseAction::FREE_GIFTS, &HostingPage::handleFreeGifts},
    {JSbaseAction::RESUME_APP, &HostingPage::handleResumeApp},
    {JSbaseAction::USER_LIKED, &HostingPage::handleUserLiked},
    {JSbaseAction::USER_UNLIKED, &HostingPage::closeLikePopup},
};

void HostingPage::listen() {
    for (const auto& [type, handler] : SUBSCRIPTIONS)
        JSbaseAction::addPageEventListener(type, {this, handler});
}

void HostingPage::stopListening() {
    for (const auto& [type, handler] : SUBSCRIPTIONS)
        JSbaseAction::removePageEventListener(type, {this, handler});
    // A logout takes the like popup away without telling it.
    deviceServices().page->hideLikeButton();
}

void HostingPage::handleOpenBuyWindow() {
    if (isPastFirstLevel())
        make<LocalActionShowBuyCoinsPopup>();
}

// Invitations and gifts, unlike the buy window, open on level 1 as well.
void HostingPage::handleInviteFriends() {
    make<LocalActionShowInviteFriends>();
}

void HostingPage::handleFreeGifts() {
    make<LocalActionShowSelectGiftsPopup>();
}

/// The player went back to the game's own tab, so the popups of the other tabs go.
void HostingPage::handleResumeApp() {
    if (!isPastFirstLevel())
        return;
    // Popups are found by class name, so renaming one of these classes means changing the string
    // here too.
    for (const char* className : {"BuyCoinsPopupSection", "InviteFriendsPopup", "SelectGiftsPopup"})
        closePopup(PopupManager::findPopup(className));
}

void HostingPage::handleUserLiked() {
    make<SrvActionReportSocialActivity>(SrvActionReportSocialActivity::ACTIVITY_TYPE_LIKE);
    closeLikePopup();
}

void HostingPage::closeLikePopup() {
    closePopup(PopupManager::findPopup("LikePopup"));
}

} // namespace vq
