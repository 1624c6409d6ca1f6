/*
 * Sells one promotion pack with a single click on the offer. The click locks the offer and asks
 * for the promotion packs; handlePacks picks the offered one and buy orders it through
 * CoinPurchase. A failed list shows a message and unlocks the offer, while an answer to the order
 * closes the popup. The lock therefore stays on from the click until either the list fails or the
 * popup closes.
 */
#include "store/shop/PromotionBuyCoinsBestPopup.h"

#include "core/Logger.h"
#include "data/actions/StoreRequests.h"
#include "data/model/Promotions.h"
#include "runtime/art/MovieClip.h"
#include "runtime/text/TextField.h"
#include "store/shop/CoinPurchase.h"
#include "store/shop/PromotionBuyCoinsPopup.h"
#include "store/shop/StoreParts.h"
#include "ui/skin/SkinAssets.h"

namespace vq {

namespace {

constexpr Size CONTENT_SIZE{648, 452};
constexpr Point PICTURE_POSITION{-42, 0};
constexpr Rect BUTTON_BOX{180, 435, 300, 70};
constexpr double BUTTON_TEXT_SIZE = 40;
constexpr double TITLE_SIZE = 80;
constexpr double TITLE_X = 160;
constexpr bool PROMOTION_PACKS = true;

// The pack is recognised by its title alone, compared exactly. A title that differs by one
// character is not found, and the popup then closes without an order.
bool isOfferedPack(const Value& pack) {
    const std::string title = pack["title"].toText();
    return title == "promotion" || title == "42,000 Velquist coins(90% off)";
}

} // namespace

PromotionBuyCoinsBestPopup::PromotionBuyCoinsBestPopup(Ref<PromotionMessageVO> data)
    : m_message(std::move(data)),
      m_contentView(make<BaseView>(CONTENT_SIZE.width, CONTENT_SIZE.height)),
      m_art(makeSymbol(SkinAssets::PROMOTION_BUY_COINS_BEST_BACK)) {
    m_contentView->addChild(m_art)->setPosition(PICTURE_POSITION);
    const std::string label = PromotionBuyCoinsPopup::text("BUY_FOR_BUTTON_LABEL");
    m_contentView->addChild(makeBuyButton(label, {BUTTON_BOX.width, BUTTON_BOX.height}, BUTTON_TEXT_SIZE))
        ->setPosition(BUTTON_BOX.topLeft());
    // The whole picture acts as the offer, so the listener sits on the content and not on the
    // button.
    m_contentView->setHandCursor(true);
    // The button's clicks bubble up to here.
    m_contentView->addEventListener(PointerEvent::CLICK, {this, &PromotionBuyCoinsBestPopup::handleOfferClick});

    buildFrame(m_contentView, {.title = PromotionBuyCoinsPopup::text("HEADER_LABEL"), .titleSize = TITLE_SIZE});
    // The title field may be null, so it is moved only where the frame has one.
    if (titleTextField())
        titleTextField()->setX(TITLE_X);
}

void PromotionBuyCoinsBestPopup::handleOfferClick() {
    // Keeps a second click from starting another request while the first is still being answered.
    if (m_isOrdering)
        return;
    setOrdering(true);
    showMessage("");
    // After a failed try the old request is still held here, so it is let go before the new one
    // takes its place.
    cancelPackRequest();
    // Handles only a pack list that fails to come. Errors of the purchase itself go to the handler
    // in buy, which closes the popup without a message.
    const ErrorCallback handleError{this, [this](const Error& error) {
                                        Logger::debug("Error getting BuyCoinsData");
                                        handleRefusal(error);
                                    }};
    m_packRequest = make<SrvActionGetCoinsData>(Callback{this, &PromotionBuyCoinsBestPopup::handlePacks}, handleError,
                                                Lazy::No, PROMOTION_PACKS);
}

void PromotionBuyCoinsBestPopup::handlePacks(const Value& packs) {
    for (const Value& pack : packs.items()) {
        if (isOfferedPack(pack)) {
            // The first match is bought and the search ends, so a list with two matching packs
            // still leads to one order.
            buy(pack);
            return;
        }
    }
    // The list came without the offered pack. Trying again is not offered, and the popup closes.
    handleCloseButtonClick();
}

void PromotionBuyCoinsBestPopup::buy(const Value& pack) {
    // The report outlives the popup; the close does not need to.
    const Task close{this, &PromotionBuyCoinsBestPopup::handleCloseButtonClick};
    // Holds the price and the close task instead of the popup itself, since it may run after the
    // popup has gone.
    const auto handleBought = detached([close, price = pack["price"].toNumber()] {
        CoinPurchase::reportBought(price);
        close();
    });
    // The device's store says itself why it refused.
    const ErrorCallback handleError{this, [this] {
                                        Logger::debug("Error FB Buy Conins");
                                        handleCloseButtonClick();
                                    }};
    CoinPurchase::order(pack, stage(), handleBought, handleError);
}

void PromotionBuyCoinsBestPopup::handleRefusal(const Error& error) {
    showMessage(CoinPurchase::refusalText(error));
    // Unlocks the offer, so the next click asks for the list again.
    setOrdering(false);
}

void PromotionBuyCoinsBestPopup::showMessage(const std::string& message) {
    showStoreMessage(*m_art, message);
    // The reason takes the place of the offer's line.
    m_art->child("tagline")->setVisible(message.empty());
}

// While an order is under way the offer takes no taps, so that one tap buys once; the close button stays live.
void PromotionBuyCoinsBestPopup::setOrdering(bool isOrdering) {
    m_isOrdering = isOrdering;
    // Both switches are needed: the first stops clicks on the content itself, the second those on
    // the button and the picture within it. The frame's close button lies outside the content.
    m_contentView->setMouseEnabled(!isOrdering);
    m_contentView->setMouseChildren(!isOrdering);
    m_contentView->setHandCursor(!isOrdering);
    m_contentView->setColorTransform(isOrdering ? ORDERING_DIM : ColorTransform{});
}

void PromotionBuyCoinsBestPopup::handleCloseButtonClick() {
    // A pack list that arrived while the popup flies out would open the store's dialog unasked.
    cancelPackRequest();
    PopupBase::handleCloseButtonClick();
}

void PromotionBuyCoinsBestPopup::cancelPackRequest() {
    // The member is null before the cancel runs, so closing and then destroying the popup cancels
    // a request only once.
    if (m_packRequest)
        std::exchange(m_packRequest, nullptr)->cancel();
}

void PromotionBuyCoinsBestPopup::destroy() {
    // The popup can also go without its close button, and a list arriving after that must not
    // start an order.
    cancelPackRequest();
    if (m_message)
        Promotions::instance().setMessageShown(m_message->id);
}

} // namespace vq
