/*
 * Draws one cell of the friends bar and builds it anew for each record it is given. setData drops
 * what belonged to the last record, then picks a look by "type"; the look makes a new clip, fills
 * its fields and loads a picture where one is wanted. Clicks on the invite buttons go to the owner
 * through the action, while a click on a player opens the portfolio. The current player's cell
 * also listens to the shared Model, whose figures then replace those of the row.
 */
#include "social/friends/FriendsBarItem.h"

#include "core/ActivityManager.h"
#include "core/text/FigureForms.h"
#include "data/actions/SrvActionGetAsset.h"
#include "data/model/Model.h"
#include "data/model/Records.h"
#include "data/model/Universe.h"
#include "data/model/UserModel.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/display/Props.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"
#include "social/SocialRows.h"

namespace vq {

namespace {

constexpr const char* INVITE_SYMBOL = "asset_friendsLeaderboardItemInvite";
constexpr const char* PLAYER_SYMBOL = "asset_friendsLeaderboardItem";

constexpr double INVITE_ME_TEXT_Y = 77;
constexpr double INVITE_ME_BUTTON_Y = 74;
constexpr double INVITE_ME_BUTTON_HEIGHT = 22;

constexpr double TAB_BASELINE = 95;
constexpr double TAB_WINDOW_SLACK = 5;
constexpr double TAB_DROP = 40;
constexpr double TAB_RISE_SECONDS = 0.5;
constexpr double TAB_DROP_SECONDS = 0.7;

bool isCurrentPlayer(const Value& row) {
    const Ref<UserModel> player = UserModel::current();
    // An empty intId is ruled out first, since a row whose "accountId" is empty would otherwise
    // count as the player's own.
    return player && !player->intId.empty() && row["accountId"].toText() == player->intId;
}

} // namespace

FriendsBarItem::FriendsBarItem(const Action& actionCB) : m_actionCB(actionCB) {
    // The size comes from the invite symbol before there is any data, so the cell can be measured
    // and laid out at once.
    const Rect art = makeSymbol(INVITE_SYMBOL)->localBounds();
    setSize(art.width, art.height);
}

void FriendsBarItem::setData(const Value& data) {
    // Cells are reused. Without this, the player's own figures would go on being written into a
    // cell that now shows somebody else, and without the cancel below, a late picture of the last
    // friend would land there.
    Model::shared().removeEventListener(Event::CHANGE, {this, &FriendsBarItem::showOwnFigures});
    m_data = data;
    if (m_pictureLoad)
        std::exchange(m_pictureLoad, nullptr)->cancel();
    if (data["type"] == TYPE_INVITE)
        showInviteCell();
    else if (data["type"] == TYPE_INVITE_FRIEND)
        showNonPlayer();
    else
        showPlayer();
}

void FriendsBarItem::showClip(std::string_view symbol) {
    if (m_clip)
        m_clip->removeFromParent();
    // The listeners of the last look hung on the old clip and its children, so they go with it.
    m_clip = addChild(makeSymbol(symbol));
    m_clip->child<TextField>("nameTF")->setText(m_data["first_name"].toText());
}

void FriendsBarItem::showInviteCell() {
    showClip(INVITE_SYMBOL);
    m_clip->child("nameTF")->setVisible(false);
    m_clip->child<TextField>("inviteFriendTF")->setMouseEnabled(false);
    for (const char* button : {"inviteFriendButton", "plusButton"})
        m_clip->child(button)->addEventListener(PointerEvent::CLICK, {this, &FriendsBarItem::handleInviteClick});
}

void FriendsBarItem::showNonPlayer() {
    // The buttons and their handler come from the plain invite cell; what follows moves its label
    // and button and brings the name back.
    showInviteCell();
    m_clip->child("nameTF")->setVisible(true);
    const auto label = m_clip->child<TextField>("inviteFriendTF");
    label->setText("INVITE ME");
    label->setY(INVITE_ME_TEXT_Y);
    const auto button = m_clip->child("inviteFriendButton");
    button->setY(INVITE_ME_BUTTON_Y);
    button->setHeight(INVITE_ME_BUTTON_HEIGHT);
    loadPicture();
}

void FriendsBarItem::showPlayer() {
    showClip(PLAYER_SYMBOL);
    showTotalAssets(*m_clip->child<TextField>("xpTF"), m_data);
    m_clip->child<TextField>("levelTF")->setText(m_data[m_data.has("level") ? "level" : "currentLevel"].toText());
    m_clip->setMouseChildren(false);
    m_clip->setHandCursor(true);
    m_clip->addEventListener(PointerEvent::CLICK, {this, [this] { showPortfolioOf(m_data); }});
    buildPortfolioTab();
    loadPicture();
    // Comes after the row's figures are written, so the Model's figures win.
    if (isCurrentPlayer(m_data)) {
        Model::shared().addEventListener(Event::CHANGE, {this, &FriendsBarItem::showOwnFigures});
        showOwnFigures();
    }
}

void FriendsBarItem::showOwnFigures() {
    const Value figures = Model::shared().data();
    // A total that is no number, or a level of 0, leaves the row's own figure in place.
    if (readsAsNumber(figures["totalValue"]))
        FigureForms::showMoney(*m_clip->child<TextField>("xpTF"), figures["totalValue"].toNumber(), "$");
    if (const int level = Universe::shared().currentLevelNumber(); level > 0)
        m_clip->child<TextField>("levelTF")->setText(std::to_string(level));
}

void FriendsBarItem::buildPortfolioTab() {
    DisplayObject* tab = m_clip->child("viewPortfolio");
    // The shape is the window through which the tab is seen: for a tab 30 high it spans y 65 to
    // 100. The tab waits 40 below its place and slides up on roll-over.
    const auto window = m_clip->addChild(make<Shape>());
    window->graphics()
        .beginFill(0)
        .drawRect(0, TAB_BASELINE - tab->height(), width(), tab->height() + TAB_WINDOW_SLACK)
        .endFill();
    tab->setMask(window);

    const double shownY = tab->y();
    const auto rise = [=] { tween(*tab).to(prop::y, shownY).seconds(TAB_RISE_SECONDS).ease(Ease::InOutCubic); };
    const auto drop = [=] {
        tween(*tab).to(prop::y, shownY + TAB_DROP).seconds(TAB_DROP_SECONDS).ease(Ease::OutBounce);
    };
    tab->setY(shownY + TAB_DROP);
    m_clip->addEventListener(PointerEvent::ROLL_OVER, {tab, rise});
    m_clip->addEventListener(PointerEvent::ROLL_OUT, {tab, drop});
}

void FriendsBarItem::loadPicture() {
    const Ref<DisplayObject> frame = m_clip->findChild("iconContainer");
    if (!frame || !m_data["pic_square"])
        return;
    const auto showPicture = [this, frame](const Ref<BitmapData>& data) {
        const auto picture = make<Bitmap>(data);
        picture->setPosition(frame->position());
        picture->setSize(frame->width(), frame->height());
        m_clip->addChildAt(picture, m_clip->getChildIndex(frame) + 1);
    };
    m_pictureLoad = make<SrvActionGetAsset>(m_data["pic_square"].toText(), PictureCallback{this, showPicture});
}

void FriendsBarItem::handleInviteClick() {
    ActivityManager::reset();
    m_actionCB(*this);
}

} // namespace vq
