/*
 * Advertises the coin store: a click on the picture or on the button closes the popup, and destroy
 * then opens the store. m_wasClicked carries the player's choice from the click to destroy, which
 * is where the two ways of closing part.
 */
#include "store/shop/PromotionBuyCoinsPopup.h"

#include "core/text/Lexicon.h"
#include "data/model/Promotions.h"
#include "store/StoreCommands.h"
#include "ui/controls/Button.h"
#include "ui/skin/SkinAssets.h"

namespace vq {

namespace {

constexpr Size CONTENT_SIZE{684, 482};
constexpr double FRAME_GAP = 10;
constexpr Point PICTURE_POSITION{2, 14};
constexpr uint32_t BUTTON_COLOR = 0xE1D534;
constexpr Point BUTTON_SHIFT{-22, -140};

} // namespace

std::string PromotionBuyCoinsPopup::text(const std::string& key) {
    return Lexicon::get("PromotionBuyCoinsPopup." + key);
}

PromotionBuyCoinsPopup::PromotionBuyCoinsPopup(Ref<PromotionMessageVO> data) : m_message(std::move(data)) {
    const Listener click{this, &PromotionBuyCoinsPopup::handleOfferClick};
    const auto content = make<BaseView>(CONTENT_SIZE.width, CONTENT_SIZE.height);
    content->addChild(makeSymbol(SkinAssets::PROMOTION_BUY_COINS_BACK))->setPosition(PICTURE_POSITION);
    // Clicks on the picture land on the content, which has the listener and the hand cursor.
    content->setMouseChildren(false);
    content->setHandCursor(true);
    content->addEventListener(PointerEvent::CLICK, click);

    buildFrame(content, {.title = text("HEADER_LABEL"),
                         .gap = FRAME_GAP,
                         .buttons = {{text("BUY_COINS_BUTTON_LABEL"), BUTTON_COLOR, click}}});
    // The list holds the one button passed to buildFrame, so it can be read only after that call.
    Button& button = *buttons().front();
    // Centred, then shifted left by 22: a button 200 wide stands at (684 - 200) / 2 - 22 = 220.
    button.setPosition((CONTENT_SIZE.width - button.width()) / 2 + BUTTON_SHIFT.x, BUTTON_SHIFT.y);
}

void PromotionBuyCoinsPopup::handleOfferClick() {
    // The flag must be set before the close, because destroy reads it. Further clicks while the
    // popup closes do nothing.
    if (!std::exchange(m_wasClicked, true))
        handleCloseButtonClick();
}

void PromotionBuyCoinsPopup::destroy() {
    if (!m_message)
        return;
    if (m_wasClicked)
        make<LocalActionShowBuyCoinsPopup>(m_message);
    else
        Promotions::instance().setMessageShown(m_message->id);
}

} // namespace vq
