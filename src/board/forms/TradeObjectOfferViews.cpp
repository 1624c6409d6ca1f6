/*
 * Builds the two forms that answer a refused buy with an offer. The base lays out the message, the
 * store link and the buttons; each derived form adds two figures over the pack's button, which
 * hold placeholders until its update method runs. Every way out ends in `answer`, with a copy of
 * the record that says what was lacking.
 */
#include "board/forms/TradeObjectOfferViews.h"

#include "board/panel/TradeObjectView.h"
#include "core/text/FigureForms.h"
#include "core/text/Lexicon.h"
#include "core/text/StringUtils.h"
#include "runtime/text/TextEvent.h"
#include "sound/SoundAssets.h"

#include <fmt/format.h>

#include <cmath>

namespace vq {

namespace {

constexpr LabelStyle MESSAGE{.box = {-2, 47, 172, 60}, .size = 14};
constexpr LabelStyle STORE_LINK{.box = {-2, 245, 172, 30}, .size = 16, .color = 0x12EBFF};
constexpr LabelStyle PACK_FIGURE{.box = {0, 102, 50, 20}, .size = 14, .color = 0x000000};
constexpr const char* NUMBER_PLACEHOLDER = "250";
constexpr const char* COINS_PLACEHOLDER = "360K";

std::vector<std::string> shortCoins(double coins) {
    // The fraction goes before the forms are made, so 360,500.9 coins count as 360,500. The result
    // is a list for `setFigure`, which picks the form that fits.
    return FigureForms::currency(std::trunc(coins), "", StringUtils::CURRENCY_USE_KILO | StringUtils::CURRENCY_USE_MEGA,
                                 StringUtils::ALL_DECIMALS);
}

} // namespace

TradeObjectOfferView::TradeObjectOfferView(std::string_view symbol, const char* messageKey, Value need)
    : TradeObjectForm(symbol), m_need(std::move(need)) {
    const auto message = addLabel(MESSAGE);
    message->setWordWrap(true);
    message->setHtmlText(Lexicon::get(messageKey));
    addStoreLink();
    onClick("getMoreBtn", {this, [this] { getMore(true); }});
    // `raise` adds the index to the record it is given, so a clone goes out and `m_need` stays as
    // it was.
    onClick("closeBtn", {this, [this] { answer(TradeObjectView::EVENT_CLOSE_ERROR, m_need.clone()); }});
}

void TradeObjectOfferView::addStoreLink() {
    const auto link = addLabel(STORE_LINK);
    // `makeFormLabel` has turned pointer input off; without this line the link would get no
    // clicks.
    link->setMouseEnabled(true);
    link->setStyleSheet({.link = {.underline = false}, .hover = {.underline = true}, .active = {.underline = false}});
    // The "event:" prefix makes a click send TextEvent::LINK with the text after it, instead of
    // opening an address.
    link->setHtmlText(fmt::format("<a href='event:onMoreLinkClick'>{}</a>",
                                  Lexicon::get("gameRoom.tradeObject.error.LEVERAGE_MORE_OPTIONS_LABEL")));
    link->addEventListener(TextEvent::LINK, {this, [this] { getMore(false); }});
}

Ref<TextField> TradeObjectOfferView::addPackLabel(double x, const char* placeholder) {
    const auto label = addLabel(PACK_FIGURE, placeholder);
    // The label is a child of the skin, not of the button, so the button's position is added by
    // hand. An x of 19 means 19 to the right of the button's origin; the y of 102 comes from the
    // style.
    label->setPosition(skin().child("getMoreBtn")->position() + Point{x, PACK_FIGURE.box.y});
    return label;
}

void TradeObjectOfferView::getMore(bool buyPack) {
    const Value request = m_need.clone();
    // The pack's button and the store link send the same event, and this flag alone tells them
    // apart.
    request.set("buyPack", buyPack);
    answer(TradeObjectView::EVENT_GET_MORE, request);
}

void TradeObjectOfferView::answer(const char* type, const Value& data) {
    raise(type, data);
    SoundAssets::play(SoundAssets::BID_POWER);
}

// The labels can be made in the initialiser list because the base, which is built first, has
// already created the skin and its "getMoreBtn".
TradeObjectErrorCoinsView::TradeObjectErrorCoinsView()
    : TradeObjectOfferView("Asset_TradingObject_ErrorCoinsForm", "gameRoom.tradeObject.error.NOT_ENOUGH_COINS",
                           Value::record({{"buyCoins", true}})),
      m_priceLabel(addPackLabel(19, NUMBER_PLACEHOLDER)),
      m_coinsLabel(addPackLabel(84, COINS_PLACEHOLDER)) {}

void TradeObjectErrorCoinsView::updateData(double price, double coins) {
    // A whole price such as 5 is written without decimals, while 4.99 gets two.
    m_priceLabel->setFigure(FigureForms::currency(price, "", 0, price == std::trunc(price) ? 0 : 2));
    m_coinsLabel->setFigure(shortCoins(coins));
}

TradeObjectErrorLeverageView::TradeObjectErrorLeverageView()
    : TradeObjectOfferView("Asset_TradingObject_ErrorLeverageForm", "gameRoom.tradeObject.error.NOT_ENOUGH_LEVERAGE",
                           Value::record({{"buyCoins", false}, {"buyLeverage", true}})),
      m_coinsLabel(addPackLabel(25, COINS_PLACEHOLDER)),
      m_leverageLabel(addPackLabel(85, NUMBER_PLACEHOLDER)) {}

void TradeObjectErrorLeverageView::updateErrorData(double leverage, double coins) {
    // The power play goes through the currency forms with an empty sign, so it can shrink to fit
    // as the coins do.
    m_leverageLabel->setFigure(FigureForms::currency(toInt(leverage), "", 0, 0));
    m_coinsLabel->setFigure(shortCoins(coins));
}

} // namespace vq
