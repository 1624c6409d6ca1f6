/*
 * Declares a popup that keeps two lists of friends, the chosen and the rest, beside a search
 * field, and sends either a gift or an app request. The package given at construction settles
 * which of the two it is, and a single selection object stands behind both lists.
 */
#pragma once

#include "data/model/GiftPackageVO.h"
#include "data/model/PromotionMessageVO.h"
#include "social/friends/FriendSelection.h"
#include "ui/popups/PopupBase.h"

namespace vq {

// Forward declarations are enough here, since the header holds both types only through Ref; code
// that calls their members needs the full headers.
class List;
class ListDataProvider;

/// The friend selector. Without a package it invites friends who do not play, 50 at a time; with one it sends that gift
/// to any friends. Its closing by the player or by the last sending fires "INVITE_POPUP_CLOSED".
class InviteFriendsPopup : public PopupBase {
public:
    static constexpr int MODE_INVITE = 1;
    static constexpr int MODE_GIFT = 2;

    // Both arguments may be left out, and explicit keeps a package from turning silently into a
    // popup.
    explicit InviteFriendsPopup(Ref<GiftPackageVO> giftPackage = nullptr, Ref<PromotionMessageVO> data = nullptr);

    bool hasGift() const { return m_giftPackage != nullptr; }
    // Worked out from the package on each call and not stored, so the two cannot disagree: a null
    // package gives 1, any other gives 2.
    int mode() const { return hasGift() ? MODE_GIFT : MODE_INVITE; }

    void resume() override;
    void destroy() override;

protected:
    void handleCloseButtonClick() override;

private:
    struct FriendList {
        Ref<List> view;
        Ref<ListDataProvider> provider;

        void show(std::vector<Value> friends) const;
    };

    std::string text(const std::string& key) const;
    Ref<BaseView> buildContent();
    void buildAnnouncement(Sprite& content) const;
    void buildSearchField(Sprite& content);
    FriendList buildList(Sprite& content, const Rect& box, const Callback& onRowClick);
    void takeSendButtons();

    void handleFriends(const Value& rows);
    std::vector<Value> unselectedFriends() const;
    void select(const std::vector<Value>& friends);
    void unselect(const std::vector<Value>& friends);
    void updateSelection();
    void updateUnselectedView();
    void updateInput();

    void send();
    void sendAppRequest(const std::vector<std::string>& socialIds, const std::string& message);
    void handleGiftSent(const Value& rows);
    void handleGiftRefused(const Error& error);
    void handleRequestAnswered(const Value& reply);
    void setAwaitsAnswer(bool awaits);

    Ref<GiftPackageVO> m_giftPackage;
    Ref<PromotionMessageVO> m_data;
    FriendSelection m_selection;
    // Starts false, as nothing has been sent when the popup is built.
    bool m_awaitsAnswer = false;

    Ref<TextField> m_searchField;
    Ref<Button> m_selectAllButton;
    Ref<Button> m_unselectAllButton;
    FriendList m_unselectedList;
    FriendList m_selectedList;
    Ref<TextField> m_hint;
    Ref<Button> m_inviteButton;
    Ref<Button> m_nextButton;
};

} // namespace vq
