/*
 * Builds the row of a received gift anew each time data is set: picture, panel, buttons, then
 * texts. The gift's status decides which buttons appear. They are laid out from the right edge
 * leftwards, each placed against the one before it, and the texts take the width that is left.
 */
#include "social/gifts/GiftRenderer.h"

#include "core/text/FigureForms.h"
#include "core/text/Lexicon.h"
#include "core/text/StringUtils.h"
#include "data/actions/GiftRequests.h"
#include "data/model/GiftModel.h"
#include "social/SocialViews.h"
#include "ui/controls/InnerShadowItem.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"
#include "ui/widgets/Logo.h"

namespace vq {

namespace {

// The sentence tells packages apart by these ids and not by the package's type, so a package with
// another id gets no sentence.
constexpr int COINS_PACKAGE_ID = 1;
constexpr int POWER_PACKAGE_ID = 2;

constexpr double WIDTH = 587;
constexpr Rect PICTURE_BOX{4, 10, 68, 68};
constexpr Point MASCOT_PLACE{9, 8};
constexpr Rect PANEL_BOX{84, 10, 500, 68};
constexpr double TEXT_X = 94;
constexpr double NAME_Y = 16;
constexpr double NAME_HEIGHT = 34;
constexpr double DESCRIPTION_HEIGHT = 22;
constexpr double GAP = 10;
constexpr double BUTTON_HEIGHT = 40;
constexpr double BUTTON_CORNER = 10;
constexpr double BUTTON_TEXT_SIZE = 18;
constexpr double BUTTON_BORDER = 2;
constexpr uint32_t BORDER_COLOR = 0x2B2350;
constexpr uint32_t COLLECT_COLOR = 0x268505;
constexpr uint32_t GIFT_BACK_COLOR = 0x0679D2;

Ref<Button> makeButton(uint32_t color, std::string label) {
    return AssetFactory::GlossyButtonWithStrokedText(0, BUTTON_HEIGHT, color, BUTTON_CORNER, std::move(label),
                                                     font_Badaboom, BUTTON_TEXT_SIZE, 0xFFFFFF, BORDER_COLOR,
                                                     BUTTON_BORDER);
}

} // namespace

GiftRenderer::GiftRenderer() : ListItemRenderer(WIDTH, HEIGHT) {
    lexiconGroup = "GiftItem.";
}

void GiftRenderer::setData(const Value& data) {
    m_gift = data.as<GiftVO>();
    removeChildren();
    // Undoes the lock set by a click. The old children are gone by now, but the flag belongs to
    // the row and would outlast them.
    setMouseChildren(true);
    buildPicture();
    const auto panel = addChild(make<InnerShadowItem>());
    panel->setPosition(PANEL_BOX.topLeft());
    panel->setSize(PANEL_BOX.width, PANEL_BOX.height);

    // The buttons must be built before the labels, since their left edge bounds the text: with
    // that edge at 400, the width is 400 - 10 - 94 = 296.
    const double textWidth = buildButtons() - GAP - TEXT_X;
    addLabel(*this, {TEXT_X, NAME_Y, textWidth, NAME_HEIGHT}, {.size = 23, .stroke = 3}, senderName());
    addLabel(*this, {TEXT_X, NAME_Y + NAME_HEIGHT, textWidth, DESCRIPTION_HEIGHT}, {.size = 14}, "")
        ->setFigure(description());
}

void GiftRenderer::buildPicture() {
    const auto picture = addPortrait(*this, PICTURE_BOX.width);
    picture->setPosition(PICTURE_BOX.topLeft());
    // The mascot is tested first because its gifts can carry a sender too, one filled in with
    // names alone. A gift whose sender is not known yet keeps the bare portrait.
    if (m_gift->isFromMascot())
        addDecoration(*picture, SkinAssets::GIFT_MR_BOSK_ICON, MASCOT_PLACE);
    else if (m_gift->sender)
        picture->setPath(m_gift->sender->profileImg);
}

double GiftRenderer::buildButtons() {
    const int status = m_gift->status;
    const auto removeButton = makeButtonSymbol("asset_closed_errorMsg");
    removeButton->setName("removeButton");
    // Removing is offered whatever the status. This button ends at 584 - 10 = 574, and the others
    // line up to its left.
    double left = addActionButton(removeButton, PANEL_BOX.right() - GAP, SrvActionGiftAction::GIFT_ACTION_REMOVE);
    // A new gift can be both collected and returned. One already gifted back, or with the Bosk
    // status, can only be collected, and a collected one can only be returned.
    if (status == GiftVO::STATUS_NEW || status == GiftVO::STATUS_GIFTED_BACK || status == GiftVO::STATUS_FROM_BOSK)
        left = addActionButton(makeButton(COLLECT_COLOR, Lexicon::get(lexiconGroup + "COLLECT_BUTTON_LABEL")),
                               left - GAP, SrvActionGiftAction::GIFT_ACTION_COLLECT);
    if (status == GiftVO::STATUS_NEW || status == GiftVO::STATUS_COLLECTED)
        left = addActionButton(makeButton(GIFT_BACK_COLOR, Lexicon::get(lexiconGroup + "BACK_BUTTON_LABEL")),
                               left - GAP, SrvActionGiftAction::GIFT_ACTION_BACK);
    return left;
}

double GiftRenderer::addActionButton(const Ref<DisplayObject>& button, double right, int action) {
    // The given edge is where the button ends, so its own width is taken off. Vertically it is
    // centred in the row: a height of 40 puts it at (88 - 40) / 2 = 24.
    addChild(button)->setPosition(right - button->width(), (HEIGHT - button->height()) / 2);
    const auto choose = [this, action] {
        // Locked before the callback and not after it: should the callback lead to setData at
        // once, the unlocking there must have the last word.
        setMouseChildren(false);
        clickCB(Value::record({{"gift", m_gift}, {"action", action}}));
    };
    button->addEventListener(PointerEvent::CLICK, {this, choose});
    return button->x();
}

std::string GiftRenderer::senderName() const {
    return m_gift->sender ? m_gift->sender->firstName + " " + m_gift->sender->lastName : "";
}

std::vector<std::string> GiftRenderer::description() const {
    const Ref<GiftPackageVO> package = GiftModel::instance().getGiftPackageById(m_gift->packageId);
    if (!package || (package->id != COINS_PACKAGE_ID && package->id != POWER_PACKAGE_ID))
        return {};
    const bool isCoins = package->id == COINS_PACKAGE_ID;
    // Power amounts are held in hundredths of the figure shown, so 250 reads as 2.5; the divisor
    // is a double to keep the fraction. Coins are shown as they are.
    const std::vector<std::string> amount =
        FigureForms::currency(isCoins ? package->amount : package->amount / 100.0, "", StringUtils::CURRENCY_SIGN_MINUS,
                              StringUtils::ALL_DECIMALS);
    const std::string start = Lexicon::get(lexiconGroup + "SEND_YOU");
    const std::string end = Lexicon::get(lexiconGroup + (isCoins ? "COINS" : "POWER_PLAY"));
    // No spaces are added around the figure, so they have to be part of the lexicon texts.
    return FigureForms::within(amount, [&](const std::string& figure) { return start + figure + end; });
}

} // namespace vq
