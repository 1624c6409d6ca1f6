/*
 * Draws one position of the portfolio and passes its taps on to the popup. A row is reused for
 * many records: init resets everything and loads the logo, while update changes just what moves
 * with a poll. A tap on SELL asks the popup to sell, and the popup answers through
 * showSaleUnderWay, showSold or showSaleError. In between, m_awaitsSale marks a row whose sale is
 * still open, so the popup can find it after a pause.
 */
#include "store/portfolio/PortfolioTableRow.h"

#include "core/config/Config.h"
#include "core/text/FigureForms.h"
#include "core/text/StringUtils.h"
#include "data/actions/SrvActionGetAsset.h"
#include "data/actions/TradingRequests.h"
#include "data/model/ABTestModel.h"
#include "data/model/TradingObjectVolytileDataVO.h"
#include "effects/coins/SaleCelebration.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Props.h"
#include "runtime/tween/Tween.h"
#include "store/portfolio/PortfolioPopupSection.h"
#include "store/portfolio/PortfolioRecords.h"
#include "ui/navigation/NavigationCommands.h"
#include "ui/skin/AssetFactory.h"

#include <algorithm>

namespace vq {

namespace {

constexpr uint32_t GAIN_COLOR = 0x00FF00;
constexpr uint32_t LOSS_COLOR = 0xFF0000;
constexpr uint32_t GREEN_BUTTON_COLOR = 0x00AA00;
constexpr uint32_t RED_BUTTON_COLOR = 0xAA0000;
constexpr uint32_t YELLOW_BUTTON_COLOR = 0xE9CD14;
constexpr double BUTTON_CORNER = 10;
constexpr double BUTTON_TEXT_SIZE = 18;
constexpr double BUTTON_TEXT_STROKE = 2;
constexpr Milliseconds ERROR_TIME = 2500ms;

/// In this variant a row leads to its board, and never sells.
bool offersViewOnly() {
    return ABTestModel::instance().test(ABTestModel::AB_TEST_PORTFOLIO_SELL_RESTART);
}

/// The change of a DOWN position may be the price's move or the position's own gain, so the profit has the first word.
bool isLosing(const Value& record) {
    if (const double profit = record["profit"].toNumber(); isTruthy(profit))
        return profit < 0;
    // Without a profit the direction decides: a change of 3 is a gain for an UP position and a
    // loss for any other. With a profit of 40 this line is not reached.
    const double change = record["change"].toNumber();
    return record["buyTypeId"].toInt() == SrvActionBuy::BUY_DIRECTOPN_UP ? change < 0 : change > 0;
}

} // namespace

// The logo box is measured before any logo is added, since a picture inside the area could stretch
// its bounds. A row built without an item stays blank until init.
PortfolioTableRow::PortfolioTableRow(const Value& item, PortfolioPopupSection* controller, SellButtons sellButtons)
    : m_controller(controller),
      m_sellButtons(sellButtons),
      m_clip(addChild(makeSymbol("asset_portfolioRow"))),
      m_logoBox(m_clip->child("logoArea")->localBounds()),
      m_errorTimer(ERROR_TIME, {this, &PortfolioTableRow::hideError}, Timer::ONCE) {
    setSize(m_clip->width(), m_clip->height());
    m_clip->setHandCursor(true);
    // The hidden area is a template: addButton takes its size, place and depth for all three
    // buttons.
    m_clip->child("buttonArea")->setVisible(false);

    const Listener sell{this, &PortfolioTableRow::handleSell};
    const Listener view{this, &PortfolioTableRow::handleBoardLink};
    m_greenButton = addButton("greenButton", GREEN_BUTTON_COLOR, "SELL", sell);
    m_redButton = addButton("redButton", RED_BUTTON_COLOR, "SELL", sell);
    m_yellowButton = offersViewOnly() ? addButton("yellowButton", YELLOW_BUTTON_COLOR, "VIEW", view)
                                      : addButton("yellowButton", YELLOW_BUTTON_COLOR, "RESTART", sell);
    // In the view-only variant update never calls showButtons, so the visibility set here is
    // final.
    m_yellowButton->setVisible(offersViewOnly());
    buildBoardLinks();

    addEventListener(Event::ADDED_TO_STAGE, {this, &PortfolioTableRow::resume});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &PortfolioTableRow::resign});
    if (item)
        init(item);
}

Ref<Button> PortfolioTableRow::addButton(const char* name, uint32_t color, const char* label, const Listener& click) {
    const Ref<DisplayObject> area = m_clip->child("buttonArea");
    const auto button =
        AssetFactory::GlossyButtonWithStrokedText2(area->width(), area->height(), color, BUTTON_CORNER, label,
                                                   font_Badaboom, BUTTON_TEXT_SIZE, 0xFFFFFF, 0, 0, BUTTON_TEXT_STROKE);
    button->setName(name);
    button->setPosition(area->position());
    button->setVisible(false);
    button->addEventListener(PointerEvent::CLICK, click);
    // Taking the index of the area puts the button right below it, and so below whatever the clip
    // draws above that area.
    m_clip->addChildAt(button, m_clip->getChildIndex(area));
    return button;
}

void PortfolioTableRow::buildBoardLinks() {
    // The name lies inside productButton, so it must not catch the pointer itself; the button
    // takes the click and the hover for it.
    productField()->setMouseEnabled(false);
    for (const char* name : {"logoArea", "productButton"}) {
        const auto link = m_clip->child<Sprite>(name);
        link->setMouseChildren(false);
        link->setHandCursor(true);
        link->addEventListener(PointerEvent::CLICK, {this, &PortfolioTableRow::handleBoardLink});
        link->addEventListener(PointerEvent::MOUSE_OVER, {this, [this] { productField()->setUnderline(true); }});
        link->addEventListener(PointerEvent::MOUSE_OUT, {this, [this] { productField()->setUnderline(false); }});
    }
}

Ref<TextField> PortfolioTableRow::productField() const {
    return m_clip->child<TextField>("productButton.productTF");
}

// The order matters: a fade still running from a sold record would pull the alpha back down after
// it was set to 1. The logo comes last because loadLogo reads the m_data that update stores.
void PortfolioTableRow::init(const Value& item) {
    removeTweens(*this);
    setAlpha(1);
    enableSellButtons(true);
    m_awaitsSale = false;
    hideError();

    productField()->setText(item["name"].toText());
    productField()->setUnderline(false);
    FigureForms::showMoney(*m_clip->child<TextField>("investmentTF"), item["investment"].toNumber(), "$");
    // Leverage is stored in hundredths: 250 is shown as 2.5.
    m_clip->child<TextField>("powerplayTF")->setText(numberToText(item["leverage"].toNumber() / 100));
    update(item);
    loadLogo();
}

// Name, investment, logo and sale state stay as they are, so a poll neither unlocks a row that
// waits for its sale nor loads its picture again.
void PortfolioTableRow::update(const Value& item) {
    m_data = item;
    const double change = item["change"].toNumber();
    const bool isLoss = isLosing(item);

    const auto valueField = m_clip->child<TextField>("currentValueTF");
    FigureForms::showMoney(*valueField, item["value"].toNumber(), "$");
    valueField->setTextColor(isLoss ? LOSS_COLOR : GAIN_COLOR);

    const auto changeField = m_clip->child<TextField>("changeTF");
    // The change is rounded to two decimals: 1.237 becomes 123.7, then 124, then 1.24.
    FigureForms::showPercent(*changeField, roundHalfUp(change * 100) / 100, "%", StringUtils::CURRENCY_SIGN_MINUS,
                             StringUtils::ALL_DECIMALS);
    // This colour follows the sign of the change, the value's colour the player's result. A DOWN
    // position with a change of -2 and no profit yet shows a red change beside a green value.
    changeField->setTextColor(change < 0 ? LOSS_COLOR : GAIN_COLOR);

    if (!offersViewOnly() && m_sellButtons == SellButtons::Shown)
        showButtons(isLoss);
}

// Exactly one of the three buttons is visible. The bombed state comes first and hides both SELL
// buttons, whatever the result.
void PortfolioTableRow::showButtons(bool isLoss) {
    const bool isBombed = m_data["state"].toInt() == TradingObjectVolytileDataVO::STATE_BOMBED;
    m_greenButton->setVisible(!isBombed && !isLoss);
    m_redButton->setVisible(!isBombed && isLoss);
    m_yellowButton->setVisible(isBombed);
}

void PortfolioTableRow::setBackground(bool shown) {
    m_clip->child("background")->setVisible(shown);
}

void PortfolioTableRow::loadLogo() {
    // A load for the former record is cancelled first, or its picture could arrive late and appear
    // beside another name.
    resign();
    if (m_logo)
        std::exchange(m_logo, nullptr)->removeFromParent();
    if (const Value file = m_data["logo"]) {
        m_logoLoad = make<SrvActionGetAsset>(Config::assetUrl(file.toText()),
                                             PictureCallback{this, &PortfolioTableRow::showLogo});
    }
}

void PortfolioTableRow::showLogo(const Ref<BitmapData>& picture) {
    m_logo = m_clip->child<Sprite>("logoArea")->addChild(make<Bitmap>(picture));
    // The smaller ratio makes the whole picture fit without distortion. In a box of 60 by 40, a
    // picture of 120 by 40 is scaled by 0.5 to 60 by 20 and then moved down by 10.
    m_logo->setScale(std::min(m_logoBox.width / m_logo->width(), m_logoBox.height / m_logo->height()));
    m_logo->setPosition((m_logoBox.width - m_logo->width()) / 2, (m_logoBox.height - m_logo->height()) / 2);
}

void PortfolioTableRow::resign() {
    if (m_logoLoad)
        std::exchange(m_logoLoad, nullptr)->cancel();
}

void PortfolioTableRow::dispose() {
    resign();
    m_clip->removeFromParent();
}

void PortfolioTableRow::handleBoardLink() {
    // The category is copied into the callback, which therefore needs nothing from the row once
    // the popup is closing.
    const int categoryId = m_data["categoryId"].toInt();
    closePopup(m_controller.get(), Capture::No,
               detached([categoryId] { make<LocalActionNavigateToGameBoard>(categoryId); }));
}

void PortfolioTableRow::handleSell() {
    const int tradeObjectId = m_data["id"].toInt();
    const bool isSent = m_controller && m_controller->sell(tradeObjectId);
    const double profit = m_data["profit"].toNumber();
    // A position without profit or loss has no matching effect, so the tap ends here, even if a
    // sale was sent.
    if (!isTruthy(profit))
        return;
    // Every tap sounds; only a tap that sends a sale celebrates one.
    const SaleCelebration celebration = profit > 0 ? SaleCelebration::Gain : SaleCelebration::Loss;
    if (isSent)
        celebrateSale(tradeObjectId, celebration);
    else
        playSaleSound(celebration);
}

void PortfolioTableRow::enableSellButtons(bool enabled) {
    m_greenButton->setEnabled(enabled);
    m_redButton->setEnabled(enabled);
}

void PortfolioTableRow::showSaleUnderWay() {
    enableSellButtons(false);
    // The popup looks for this flag on resume, to settle rows whose sale ended while it was not
    // listening.
    m_awaitsSale = true;
}

void PortfolioTableRow::showSold() {
    enableSellButtons(false);
    m_awaitsSale = false;
    // The popup waits for the same FADE_TIME before it removes the record, so the two must stay
    // equal.
    tween(*this).to(prop::alpha, 0).seconds(FADE_TIME.count());
}

void PortfolioTableRow::showSaleError(const std::string& message) {
    m_clip->child("cover")->setVisible(true);
    m_clip->child("errorTF")->setVisible(true);
    m_clip->child<TextField>("errorTF")->setText(message);
    enableSellButtons(true);
    m_awaitsSale = false;
    // A second error starts the time anew, so its message also stays for the full 2500 ms.
    m_errorTimer.restart();
}

// Called by the timer and by init, so a message never passes to the next record that uses the row.
// The timer is reset for the second case, when it may still be running.
void PortfolioTableRow::hideError() {
    m_errorTimer.reset();
    m_clip->child("cover")->setVisible(false);
    m_clip->child("errorTF")->setVisible(false);
    m_clip->child<TextField>("errorTF")->setText("");
}

} // namespace vq
