/*
 * Builds the strip from one panel symbol and keeps its gift count, leader button and friends list
 * current. The constructor makes the panel first, since the friends list, the bonus section and
 * the buttons all find their parts in it by name. Gift changes come in through GiftModel once
 * startGiftsPoll() has run, and the leader through a callback from LeaderboardPlayers. While the
 * friends list is open a listener on the stage closes it; destroy() takes that off along with the
 * gift listener and the poll.
 */
#include "lobby/game/BottomStrip.h"

#include "core/Shell.h"
#include "core/config/Config.h"
#include "core/protocol/SrvActionEngine.h"
#include "data/actions/GiftRequests.h"
#include "data/actions/SrvActionGetAsset.h"
#include "data/model/GiftModel.h"
#include "lobby/game/HourlyBonusSection.h"
#include "lobby/game/LeaderboardPlayers.h"
#include "runtime/art/MovieClip.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "social/SocialPopupCommands.h"
#include "social/friends/FriendsLeaderboardSection.h"
#include "ui/views/DesignSize.h"

namespace vq {

namespace {

struct Layout {
    const char* symbol;
    double y;
    double height;
    double listInset;
};

constexpr Layout DEVICE_LAYOUT{"asset_leaderboardBackground", 550, 70, 4};
constexpr Layout WEB_LAYOUT{"asset_leaderboardBackground_web", 507, 119, 0};
constexpr uint32_t DEVICE_FILL = 0xFCE640;
constexpr Point HOURLY_BONUS_PLACE{5, -15};
constexpr double LEADER_PICTURE_SIZE = 40;
constexpr double EMPTY_INBOX_ALPHA = 0.65;
constexpr int GIFTS_POLL_TICKS = 60;

const Layout& layout() {
    return Config::isMobile() ? DEVICE_LAYOUT : WEB_LAYOUT;
}

} // namespace

BottomStrip::BottomStrip() : BaseView(DESIGN_WIDTH, layout().height) {
    setY(layout().y);
    if (Config::isMobile())
        setBackgroundColor(DEVICE_FILL);
    m_panel = addChild(makeSymbol(layout().symbol));
    m_panel->setMouseEnabled(false);

    buildFriendsList();
    m_leaderboardPlayers = make<LeaderboardPlayers>(Callback{this, &BottomStrip::updateLeaderBoardButton});
    m_hourlyBonus = addChild(make<HourlyBonusSection>(m_panel->child<Sprite>("bonus")));
    m_hourlyBonus->setPosition(HOURLY_BONUS_PLACE);
    wireButtons();
}

void BottomStrip::buildFriendsList() {
    const Ref<DisplayObject> area = m_panel->child("listArea");
    // A negative inflation shrinks the area: with the device's inset of 4 the list is 8 less in
    // width and in height than listArea, and on the web it fills the area exactly.
    const Rect frame = area->bounds().inflated(-layout().listInset, -layout().listInset);
    area->setVisible(false);
    m_friendsList = makeFriendsList(frame.size());
    m_friendsList->setPosition(frame.topLeft());

    // The close button tells the two layouts apart: with it the list can open and starts closed,
    // without it the list stays visible. Inserting at the button's index puts the list just
    // beneath it, so the button is not covered.
    if (const Ref<DisplayObject> closeButton = m_panel->findChild("friendsCloseButton")) {
        m_panel->addChildAt(m_friendsList, m_panel->getChildIndex(closeButton));
        setFriendsListOpen(false);
    } else {
        m_panel->addChild(m_friendsList);
    }
}

void BottomStrip::wireButtons() {
    // Buttons are looked up with findChild() because a layout may lack some of them; those are
    // skipped.
    const auto onClick = [this](const char* name, void (BottomStrip::*handler)()) {
        if (const Ref<DisplayObject> button = m_panel->findChild(name))
            button->addEventListener(PointerEvent::CLICK, {this, handler});
    };
    onClick("sendGiftButton", &BottomStrip::showSelectGifts);
    onClick("collectGiftButton", &BottomStrip::showReceivedGifts);
    onClick("friendsButton", &BottomStrip::showHideFriends);
    onClick("friendsCloseButton", &BottomStrip::showHideFriends);
    onClick("leaderboardBtn", &BottomStrip::showLeaderboard);

    m_panel->child<TextField>("leaderboardLabel")->setMouseEnabled(false);
    m_panel->child<Sprite>("picHolder")->ignorePointer();
    m_panel->child<Sprite>("indicator")->ignorePointer();
    showGiftCount(0);
}

void BottomStrip::startGiftsPoll() {
    // Listening starts before the poll is added, so that its first answer is not missed. The poll
    // has empty callbacks: the strip learns of gifts through this event alone.
    GiftModel::instance().addEventListener(Event::CHANGE, {this, &BottomStrip::giftsUpdateHandler});
    m_giftsPoll = make<SrvActionGetReceivedGifts>(Callback{}, ErrorCallback{}, Lazy::Yes);
    SrvActionEngine::addAction(m_giftsPoll, GIFTS_POLL_TICKS, SendAtOnce::Yes);
}

void BottomStrip::destroy() {
    stopWatchingStage();
    GiftModel::instance().removeEventListener(Event::CHANGE, {this, &BottomStrip::giftsUpdateHandler});
    SrvActionEngine::removeAction(m_giftsPoll);
    m_leaderboardPlayers->retire();
    m_hourlyBonus->destroy();
}

void BottomStrip::showHideFriends() {
    if (!m_panel->findChild("friendsButton"))
        return;
    // Only opening needs a connected player; closing an open list works for an anonymous one too.
    if (Config::isAnonymous() && !m_isFriendsListOpen)
        Shell::needToConnect();
    else
        setFriendsListOpen(!m_isFriendsListOpen);
}

void BottomStrip::closeFriendsList() {
    if (m_isFriendsListOpen)
        setFriendsListOpen(false);
}

void BottomStrip::setFriendsListOpen(bool open) {
    m_isFriendsListOpen = open;
    m_friendsList->setVisible(open);
    // The scroll buttons belong to the panel, not to the list, so they have to be shown and hidden
    // along with it.
    for (const char* name : {"scrollLeftButton", "scrollRightButton", "listArea", "friendsCloseButton"})
        m_panel->child(name)->setVisible(open);

    if (open && stage())
        stage()->addEventListener(PointerEvent::CLICK, {this, &BottomStrip::handleStageClick});
    else
        stopWatchingStage();
}

void BottomStrip::stopWatchingStage() {
    if (Stage* screen = Stage::current())
        screen->removeEventListener(PointerEvent::CLICK, {this, &BottomStrip::handleStageClick});
}

void BottomStrip::handleStageClick(Event& event) {
    // The click that opened the list can go on to the stage and arrive here, so friendsButton must
    // be left out or the list would shut at once. A click within the list itself is not excepted.
    for (const char* name : {"friendsButton", "scrollLeftButton", "scrollRightButton"}) {
        if (m_panel->child<Sprite>(name)->contains(event.targetAs<DisplayObject>()))
            return;
    }
    setFriendsListOpen(false);
}

void BottomStrip::giftsUpdateHandler() {
    showGiftCount(static_cast<int>(GiftModel::instance().gifts().size()));
}

void BottomStrip::showGiftCount(int count) {
    // With no gifts the button is dimmed to 0.65 and takes no clicks, while the label still reads
    // 0.
    const auto button = m_panel->child<SimpleButton>("collectGiftButton");
    button->setEnabled(count > 0);
    button->setMouseEnabled(count > 0);
    button->setAlpha(count > 0 ? 1 : EMPTY_INBOX_ALPHA);
    m_panel->child<TextField>("indicator.label")->setText(std::to_string(count));
}

void BottomStrip::updateLeaderBoardButton(const Value& user) {
    // A user without a first name is dropped whole, picture included, so the label and picture
    // already shown stay.
    const std::string name = user["first_name"].toText();
    if (name.empty())
        return;
    m_panel->child<TextField>("leaderboardLabel")->setText(name);
    if (const Value picture = user["pic_square"])
        loadLeaderboardButtonImage(picture.toText());
}

void BottomStrip::loadLeaderboardButtonImage(const std::string& path) {
    // The old picture goes before the new one is asked for, so the holder is empty until the
    // answer comes.
    m_panel->child<Sprite>("picHolder")->removeChildren();
    make<SrvActionGetAsset>(path, PictureCallback{this, &BottomStrip::showLeaderPicture});
}

void BottomStrip::showLeaderPicture(const Ref<BitmapData>& picture) {
    const auto bitmap = m_panel->child<Sprite>("picHolder")->addChild(make<Bitmap>(picture));
    bitmap->setSize(LEADER_PICTURE_SIZE, LEADER_PICTURE_SIZE);
}

Ref<DisplayObject> BottomStrip::makeFriendsList(Size size) {
    const auto list = make<FriendsLeaderboardSection>(size.width, size.height, m_panel->child("scrollLeftButton"),
                                                      m_panel->child("scrollRightButton"));
    list->resume();
    return list;
}

void BottomStrip::showSelectGifts() {
    make<LocalActionShowSelectGiftsPopup>();
}

void BottomStrip::showReceivedGifts() {
    make<LocalActionShowReceivedGifts>();
}

void BottomStrip::showLeaderboard() {
    make<LocalActionShowLeaderboard>();
}

} // namespace vq
