/*
 * Runs the popup in which friends are picked for an invitation or, when it is given a gift
 * package, for that gift. m_selection holds who is chosen; a change to it redraws both lists, the
 * counter and the buttons. Sending locks the content, except on mobile, until an answer comes. A
 * gift goes to the server first, and the social network's request follows once the server has
 * accepted it, whereas an invitation goes straight to the network. Friends reported as sent leave
 * the selection, and the popup then closes or offers to send to the rest.
 */
#include "social/friends/InviteFriendsPopup.h"

#include "core/Logger.h"
#include "core/config/Config.h"
#include "core/events/AppEventBus.h"
#include "core/stats/Report.h"
#include "core/stats/URecorderWrapper.h"
#include "core/text/Lexicon.h"
#include "data/actions/GiftRequests.h"
#include "data/commands/PageCommands.h"
#include "data/commands/SocialCommands.h"
#include "data/model/Records.h"
#include "data/model/TutorialModel.h"
#include "runtime/display/FocusEvent.h"
#include "social/SocialRows.h"
#include "social/SocialViews.h"
#include "social/friends/UserWithCBItemRender.h"
#include "ui/controls/Button.h"
#include "ui/controls/ListBox.h"
#include "ui/skin/SkinAssets.h"

#include <algorithm>
#include <fmt/format.h>

namespace vq {

namespace {

/// The social network takes no more in one request.
constexpr size_t MAX_INVITATIONS = 50;

constexpr Size CONTENT_SIZE{640, 460};
constexpr Rect ANNOUNCEMENT_BOX{30, 10, 580, 34};
constexpr Rect SEARCH_BOX{238, 62, 360, 24};
constexpr Point SEARCH_ICON_PLACE{598, 62};
constexpr Rect SELECT_BUTTON_BOX{235, 98, 212, 32};
constexpr Rect SELECTED_LABEL_BOX{466, 104, 158, 24};
constexpr Rect UNSELECTED_LIST_BOX{232, 140, 222, 262};
constexpr Rect SELECTED_LIST_BOX{466, 140, 158, 262};
constexpr Rect HINT_BOX{230, 408, 396, 42};

constexpr double ANNOUNCEMENT_SIZE = 15.5;
constexpr double TUTORIAL_ANNOUNCEMENT_SIZE = 20;
constexpr double ANNOUNCEMENT_STROKE = 8;
constexpr uint32_t SEARCH_COLOR = 0x2B2350;
/// A first and a last name, with room to spare: a search that no friend's name holds finds nobody.
constexpr int LONGEST_SEARCH = 64;
constexpr uint32_t SEND_BUTTON_COLOR = 0xFF8000;

} // namespace

void InviteFriendsPopup::FriendList::show(std::vector<Value> friends) const {
    provider->setSource(Value::listOf(std::move(friends)));
    view->refresh();
}

InviteFriendsPopup::InviteFriendsPopup(Ref<GiftPackageVO> giftPackage, Ref<PromotionMessageVO> data)
    : m_giftPackage(std::move(giftPackage)), m_data(std::move(data)) {
    const Listener onSend{this, &InviteFriendsPopup::send};
    // The order matters: the content brings the lists and the search field, the frame brings the
    // send buttons, and updateUnselectedView touches all of these. The query starts last, when
    // everything that its answer changes is in place.
    buildFrame(buildContent(), {.title = text("HEADER_LABEL"),
                                .buttons = {{text("INVITE_BUTTON_LABEL"), SEND_BUTTON_COLOR, onSend},
                                            {text("INVITE_NEXT_BUTTON_LABEL"), SEND_BUTTON_COLOR, onSend}}});
    takeSendButtons();
    updateUnselectedView();

    // An invitation asks for friends who do not use the app yet; for a gift that filter is off.
    make<FBActionGetMyFriends>(Callback{this, &InviteFriendsPopup::handleFriends},
                               detached([] { Logger::error("ERROR FB GET FRIENDS"); }),
                               FriendsQuery{.notAppUser = !hasGift()});
    make<SrvActionGetReceivedGifts>();
}

std::string InviteFriendsPopup::text(const std::string& key) const {
    // Both forms of the popup share keys under their own prefix: "SEARCH_HINT" is read as
    // "FriendsSelectorForGift.SEARCH_HINT" with a gift and as "InviteFriendsSection.SEARCH_HINT"
    // without.
    return Lexicon::get((hasGift() ? "FriendsSelectorForGift." : "InviteFriendsSection.") + key);
}

Ref<BaseView> InviteFriendsPopup::buildContent() {
    const auto content = make<BaseView>(CONTENT_SIZE.width, CONTENT_SIZE.height);
    addDecoration(*content, SkinAssets::INVITE_FRIENDS_BACK);
    if (hasGift())
        addDecoration(*content, "giftBunting");
    else
        buildAnnouncement(*content);
    buildSearchField(*content);

    // Both buttons lie in one box, and updateUnselectedView shows one at a time. Selecting takes
    // the friends who match the search, while unselecting clears all who are chosen, whatever the
    // search says.
    m_selectAllButton = addYellowButton(*content, SELECT_BUTTON_BOX, text("SELECT_ALL_BUTTON_LABEL"),
                                        {this, [this] { select(unselectedFriends()); }});
    m_unselectAllButton = addYellowButton(*content, SELECT_BUTTON_BOX, text("UNSELECT_ALL_BUTTON_LABEL"),
                                          {this, [this] { unselect(m_selection.selected()); }});
    addLabel(*content, SELECTED_LABEL_BOX, {.align = TextAlign::Center, .stroke = 3}, text("SELECTED_FRIENDS"));
    m_unselectedList = buildList(*content, UNSELECTED_LIST_BOX, {this, [this](const Value& row) { select({row}); }});
    m_selectedList = buildList(*content, SELECTED_LIST_BOX, {this, [this](const Value& row) { unselect({row}); }});

    m_hint = addLabel(*content, HINT_BOX, {.size = 14, .stroke = 3, .wraps = true});
    m_hint->setVisible(false);
    return content;
}

void InviteFriendsPopup::buildAnnouncement(Sprite& content) const {
    const bool inTutorial = TutorialModel::instance().state() == TutorialModel::STATE_MOCKED_DATA_LEVEL_2;
    const LabelStyle style{.size = inTutorial ? TUTORIAL_ANNOUNCEMENT_SIZE : ANNOUNCEMENT_SIZE,
                           .align = TextAlign::Center,
                           .stroke = ANNOUNCEMENT_STROKE};
    addDecoration(content, "inviteRibbon");
    centerUpright(
        *addLabel(content, ANNOUNCEMENT_BOX, style, text(inTutorial ? "Tutorial.ANNOUNCEMENT" : "ANNOUNCEMENT")));
}

void InviteFriendsPopup::buildSearchField(Sprite& content) {
    m_searchField = addLabel(content, SEARCH_BOX, {.color = SEARCH_COLOR}, text("SEARCH_HINT"));
    m_searchField->setName("search");
    m_searchField->setInput(true);
    m_searchField->setMaxChars(LONGEST_SEARCH);
    // addLabel turns the pointer off, so the field could not be clicked without this.
    m_searchField->setMouseEnabled(true);
    addDecoration(content, SkinAssets::SEARCH_ICON, SEARCH_ICON_PLACE);

    // Swaps one exact text for another and leaves anything else alone: the hint gives way to an
    // empty field on focus and comes back if the field is left empty, but a typed name stays.
    const auto replacing = [this](std::string from, std::string to) -> Listener {
        return {this, [this, from, to] {
                    if (m_searchField->text() == from)
                        m_searchField->setText(to);
                }};
    };
    m_searchField->addEventListener(FocusEvent::FOCUS_IN, replacing(text("SEARCH_HINT"), ""));
    m_searchField->addEventListener(FocusEvent::FOCUS_OUT, replacing("", text("SEARCH_HINT")));
    m_searchField->addEventListener(Event::CHANGE, {this, &InviteFriendsPopup::updateUnselectedView});
}

InviteFriendsPopup::FriendList InviteFriendsPopup::buildList(Sprite& content, const Rect& box,
                                                             const Callback& onRowClick) {
    const auto listBox = content.addChild(make<ListBox>(box.width, box.height));
    listBox->setPosition(box.topLeft());
    const auto provider = make<ListDataProvider>(ItemRenderer::of<UserWithCBItemRender>());
    provider->setClickCallback(onRowClick);
    listBox->list()->setProvider(provider);
    return {listBox->list(), provider};
}

// The frame forgets its buttons when the popup is covered.
void InviteFriendsPopup::takeSendButtons() {
    m_inviteButton = buttons()[0];
    m_nextButton = buttons()[1];
    m_inviteButton->setName("inviteButton");
    m_nextButton->setName("nextButton");
    // Lines up the right edges, whatever the widths of the captions: an invite button at x 300 and
    // 120 wide, with a next button 90 wide, gives x 330.
    m_nextButton->setX(m_inviteButton->x() + m_inviteButton->width() - m_nextButton->width());
    m_nextButton->setVisible(false);
}

void InviteFriendsPopup::resume() {
    PopupBase::resume();
    reportSection(AnalyticsConstants::SECTION_INVITE);
}

void InviteFriendsPopup::handleCloseButtonClick() {
    closePopup(this, Capture::Yes, detached([] { AppEventBus::fire(AppEventBus::INVITE_POPUP_CLOSED); }));
}

void InviteFriendsPopup::destroy() {
    make<JSActionChangeTab>(JSActionChangeTab::TAB_GAME);
    markMessageShown(m_data);
}

void InviteFriendsPopup::handleFriends(const Value& rows) {
    m_selection.setFriends(rows);
    // The search is reset before selecting, so that nobody is filtered out and all friends start
    // chosen. While the field has focus it is emptied instead of given the hint, which the player
    // would otherwise type into.
    m_searchField->setText(m_searchField->hasFocus() ? "" : text("SEARCH_HINT"));
    select(unselectedFriends());
}

std::vector<Value> InviteFriendsPopup::unselectedFriends() const {
    const std::string& search = m_searchField->text();
    // The hint is not a search; it counts as empty, which matches everybody.
    return m_selection.unselectedMatching(search == text("SEARCH_HINT") ? "" : search);
}

void InviteFriendsPopup::select(const std::vector<Value>& friends) {
    if (m_selection.select(friends))
        updateSelection();
}

void InviteFriendsPopup::unselect(const std::vector<Value>& friends) {
    if (m_selection.unselect(friends))
        updateSelection();
}

void InviteFriendsPopup::updateSelection() {
    // Shown as sent out of the total: with 120 chosen and 50 of them sent, 70 stay selected and
    // the text ends in (50/120).
    const int sent = m_selection.sentCount();
    m_hint->setText(
        fmt::format("{} ({}/{})", text("HINT_MAX_50_INVITES_LABEL"), sent, std::ssize(m_selection.selected()) + sent));
    m_selectedList.show(m_selection.selected());
    updateUnselectedView();
}

void InviteFriendsPopup::updateUnselectedView() {
    const std::vector<Value> unselected = unselectedFriends();
    m_unselectedList.show(unselected);
    // "Select all" gives way to "unselect all" when no unchosen friend matches and somebody is
    // chosen. If nobody matches and nobody is chosen, it stays on view but disabled.
    m_selectAllButton->setVisible(!unselected.empty() || m_selection.selected().empty());
    m_selectAllButton->setEnabled(!unselected.empty());
    m_unselectAllButton->setVisible(!m_selectAllButton->visible());
    updateInput();
}

// The close button always works, since a cancelled dialog may never answer.
void InviteFriendsPopup::updateInput() {
    // The selection must not change while a request is out, since the answer will take friends out
    // of it.
    contentContainer()->setMouseChildren(!m_awaitsAnswer);
    const bool canSend = !m_awaitsAnswer && !m_selection.selected().empty();
    m_inviteButton->setEnabled(canSend);
    m_nextButton->setEnabled(canSend);
}

void InviteFriendsPopup::setAwaitsAnswer(bool awaits) {
    m_awaitsAnswer = awaits && !Config::isMobile();
    updateInput();
}

void InviteFriendsPopup::send() {
    std::vector<std::string> socialIds = columnOf(m_selection.selected(), "uid");
    // Set before the request is made: an answer that came at once would otherwise lift the lock
    // first and leave the popup locked.
    setAwaitsAnswer(true);
    if (hasGift()) {
        make<SrvActionSendGift>(m_giftPackage->id, socialIds, Callback{this, &InviteFriendsPopup::handleGiftSent},
                                ErrorCallback{this, &InviteFriendsPopup::handleGiftRefused});
    } else {
        // With 120 chosen, the first 50 in the order of choosing go now. The other 70 stay
        // selected for the next press.
        socialIds.resize(std::min(socialIds.size(), MAX_INVITATIONS));
        sendAppRequest(socialIds, text("FB_REQUEST_DESCRIPTION"));
    }
}

void InviteFriendsPopup::sendAppRequest(const std::vector<std::string>& socialIds, const std::string& message) {
    // An error is passed on as an empty reply, which has no "to" and so is treated like a
    // cancelled dialog.
    make<FBActionInviteFriends>(Callback{this, &InviteFriendsPopup::handleRequestAnswered},
                                ErrorCallback{this, [this] { handleRequestAnswered(nullptr); }}, socialIds, message);
}

void InviteFriendsPopup::handleGiftSent(const Value& rows) {
    const bool isPower = m_giftPackage->type == GiftPackageVO::TYPE_POWER;
    // A power gift is kept in hundredths: 250 is written as 2.5, while 250 coins stay 250.
    const std::string amount = numberToText(isPower ? m_giftPackage->amount / 100.0 : m_giftPackage->amount);
    const std::string ending = text(isPower ? "FB_REQUEST_POWER_DESCRIPTION_END" : "FB_REQUEST_COINS_DESCRIPTION_END");
    // Goes to the recipients whom the server names in its reply, not to the selection. The lock
    // stays on until this second request is answered.
    sendAppRequest(columnOf(rows.items(), "recipientExtId"),
                   text("FB_REQUEST_DESCRIPTION_START") + " " + amount + " " + ending);
    URecorderWrapper::saveMeta(URecorderWrapper::ACTION, AnalyticsConstants::SEND_GIFT);
}

// Those for whom the server refuses a gift count as sent, so that they are not offered again.
void InviteFriendsPopup::handleGiftRefused(const Error& error) {
    setAwaitsAnswer(false);
    // An error that is no server refusal, or that names no recipients, leaves the selection as it
    // was, so the player can send again.
    const SrvBaseActionError* refusal = SrvBaseActionError::from(error);
    const Value recipients = refusal ? refusal->requestData["requestData"]["recipients"] : nullptr;
    if (!recipients)
        return;
    m_selection.markSent(textsOf(recipients));
    updateSelection();
    // Closes when no friend is left to offer; if some are left but none is chosen, the popup stays
    // open for another choice.
    if (!m_selection.hasFriends())
        handleCloseButtonClick();
}

void InviteFriendsPopup::handleRequestAnswered(const Value& reply) {
    setAwaitsAnswer(false);
    if (!reply["to"]) {
        Logger::debug("SEND REQUESTE FAILDE/CANCELED");
        return;
    }
    m_selection.markSent(textsOf(reply["to"]));
    updateSelection();
    if (m_selection.selected().empty()) {
        handleCloseButtonClick();
    } else {
        // Some are still chosen, as after 50 of 120: the counter comes into view and the next
        // button takes the place of the invite button.
        m_hint->setVisible(true);
        m_inviteButton->setVisible(false);
        m_nextButton->setVisible(true);
    }
    if (hasGift())
        URecorderWrapper::saveMeta(URecorderWrapper::ACTION, AnalyticsConstants::INVITE_FRIEND_ACTION);
}

} // namespace vq
