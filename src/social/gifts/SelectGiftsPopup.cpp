/*
 * Offers two ways to send a gift. A tile passes its package on to the friend selector and closes
 * this popup. The shortcut button sends one fixed package to the few friends pictured, then sends
 * an app request to the recipients, and closes the popup only once that request is answered with
 * recipients. The friends arrive after the popup is built, so the shortcut waits for them.
 */
#include "social/gifts/SelectGiftsPopup.h"

#include "core/Logger.h"
#include "core/stats/AnalyticsConstants.h"
#include "core/stats/URecorderWrapper.h"
#include "core/text/Lexicon.h"
#include "data/actions/GiftRequests.h"
#include "data/commands/PageCommands.h"
#include "data/commands/SocialCommands.h"
#include "data/model/GiftModel.h"
#include "data/model/Records.h"
#include "social/SocialPopupCommands.h"
#include "social/SocialRows.h"
#include "social/SocialViews.h"
#include "social/gifts/GiftPackageRenderer.h"
#include "ui/controls/Button.h"
#include "ui/controls/HBox.h"
#include "ui/skin/SkinAssets.h"
#include "ui/widgets/Logo.h"

namespace vq {

namespace {

constexpr const char* LEXICON_GROUP = "SelectGiftsPopup.";
constexpr int FRIENDS_SHOWN = 6;
// Used for both the gift and the amount named in the request's message, so that the text matches
// what is sent.
constexpr int SHORTCUT_PACKAGE_ID = 1;

constexpr Size CONTENT_SIZE{680, 490};
constexpr Rect ANNOUNCEMENT_BOX{30, 36, 466, 64};
constexpr Rect PICTURES_BOX{40, 120, 456, 66};
constexpr double PICTURE_GAP = 12;
constexpr Rect SEND_BUTTON_BOX{510, 137, 132, 32};
constexpr Point TILES_TOP_CENTER{340, 212};

std::string text(const std::string& key) {
    return Lexicon::get(LEXICON_GROUP + key);
}

std::string shortcutMessage() {
    const Ref<GiftPackageVO> package = GiftModel::instance().getGiftPackageById(SHORTCUT_PACKAGE_ID);
    // The amount brings its own trailing space, so without the package both drop out and a single
    // space is left between the two texts.
    const std::string amount = package ? std::to_string(package->amount) + " " : "";
    return text("FB_REQUEST_DESCRIPTION_START") + " " + amount + text("FB_REQUEST_COINS_DESCRIPTION_END");
}

} // namespace

SelectGiftsPopup::SelectGiftsPopup(Ref<PromotionMessageVO> data) : m_data(std::move(data)) {
    // The frame comes before the request for friends, because the answer fills the picture box and
    // enables the button that buildContent creates.
    buildFrame(buildContent(), {.title = text("HEADER_LABEL"), .gap = 10, .titleSize = 38});
    // A failed read has no handler here: the shortcut simply stays disabled, while the tiles need
    // no friends and keep working.
    make<FBActionGetMyFriends>(Callback{this, &SelectGiftsPopup::handleFriends}, ErrorCallback{},
                               FriendsQuery{.limit = FRIENDS_SHOWN, .notAppUser = false, .randomOrder = true});
}

Ref<BaseView> SelectGiftsPopup::buildContent() {
    const auto content = make<BaseView>(CONTENT_SIZE.width, CONTENT_SIZE.height);
    addDecoration(*content, SkinAssets::SELECT_GIFT_BACK);
    addLabel(*content, ANNOUNCEMENT_BOX, {.size = 22, .stroke = 4, .wraps = true}, text("ANNOUNCEMENT"));
    m_pictures = content->addChild(make<HBox>(PICTURES_BOX.width, PICTURES_BOX.height, PICTURE_GAP));
    m_pictures->setPosition(PICTURES_BOX.topLeft());
    m_sendButton = addYellowButton(*content, SEND_BUTTON_BOX, text("SEND_GIFT_BUTTON_LABEL"),
                                   {this, &SelectGiftsPopup::sendToFriendsShown});
    m_sendButton->setName("sendButton");
    m_sendButton->setEnabled(false);
    buildTiles(*content);
    return content;
}

void SelectGiftsPopup::buildTiles(Sprite& content) {
    const std::vector<Ref<GiftPackageVO>>& packages = GiftModel::instance().giftPackages();
    // Centres the row of tiles on x = 340: one tile of 262 starts at 340 - 131 = 209, two start at
    // 340 - 262 = 78.
    double x = TILES_TOP_CENTER.x - packages.size() * GiftPackageRenderer::WIDTH / 2;
    for (const Ref<GiftPackageVO>& package : packages) {
        const auto tile = content.addChild(make<GiftPackageRenderer>());
        // Makes the prefix "SelectGiftsPopup.GiftItem.". This has to come before setData, which
        // reads the label with it.
        tile->lexiconGroup.insert(0, LEXICON_GROUP);
        tile->clickCB = {this, &SelectGiftsPopup::handleTileChosen};
        tile->setData(package);
        tile->setPosition(x, TILES_TOP_CENTER.y);
        x += tile->width();
    }
}

void SelectGiftsPopup::handleFriends(const Value& rows) {
    m_friends = rowsOf(rows);
    for (const Value& each : m_friends)
        addPortrait(*m_pictures, PICTURES_BOX.height, each["pic_square"].toText());
    // An empty answer leaves the button disabled, so a gift is not sent to nobody.
    m_sendButton->setEnabled(!m_friends.empty());
}

void SelectGiftsPopup::handleTileChosen(const Ref<GiftPackageVO>& package) {
    make<LocalActionShowInviteFriendsWithGift>(package, m_data);
    // Must be set before the close, since destroy reads it.
    m_isTileChosen = true;
    handleCloseButtonClick();
}

void SelectGiftsPopup::sendToFriendsShown() {
    // After a failure the popup stays open for the tiles, but the shortcut is disabled, and
    // nothing but a new answer with friends would enable it.
    make<SrvActionSendGift>(SHORTCUT_PACKAGE_ID, columnOf(m_friends, "uid"),
                            Callback{this, &SelectGiftsPopup::handleGiftSent},
                            ErrorCallback{this, [this] { m_sendButton->setEnabled(false); }});
}

void SelectGiftsPopup::handleGiftSent(const Value& rows) {
    // The request goes to the recipients named in the answer and not to the friends pictured, so
    // one whom the answer leaves out gets no message. An error is passed on as a null reply, which
    // gives failure and cancelling one path.
    make<FBActionInviteFriends>(Callback{this, &SelectGiftsPopup::handleRequestAnswered},
                                ErrorCallback{this, [this] { handleRequestAnswered(nullptr); }},
                                columnOf(rows.items(), "recipientExtId"), shortcutMessage());
}

void SelectGiftsPopup::handleRequestAnswered(const Value& reply) {
    // By now the gift itself has been sent; a reply without "to" means only that the request did
    // not go out, and the popup stays open.
    if (!reply["to"]) {
        Logger::error("SEND REQUESTE FAILD/CANCELED");
        return;
    }
    handleCloseButtonClick();
    // Recorded only after a request with recipients, so a gift whose request was cancelled is not
    // counted here.
    URecorderWrapper::saveMeta(URecorderWrapper::ACTION, AnalyticsConstants::SEND_GIFT);
}

// After a tile has been chosen, the friend selector does both when it goes.
void SelectGiftsPopup::destroy() {
    if (m_isTileChosen)
        return;
    make<JSActionChangeTab>(JSActionChangeTab::TAB_GAME);
    markMessageShown(m_data);
}

} // namespace vq
