/*
 * Lists the coin packs from the game server and hands the chosen one to CoinPurchase, which
 * carries on after the popup has closed. The constructor builds the frame, headings and buttons,
 * but the art that holds the lines joins the content only when handlePacks has filled it. resume
 * asks for the packs, and resign drops both the request and the packs. Each line carries its
 * pack's id as its value, and the buy button finds the pack in m_packs by that id.
 */
#include "store/shop/BuyCoinsPopupSection.h"

#include "core/config/Config.h"
#include "core/stats/Report.h"
#include "core/text/CurrencyFormater.h"
#include "core/text/FigureForms.h"
#include "core/text/Lexicon.h"
#include "core/text/StringUtils.h"
#include "data/actions/StoreRequests.h"
#include "data/commands/PageCommands.h"
#include "data/model/Promotions.h"
#include "store/PopupBackdrop.h"
#include "store/shop/CoinPurchase.h"
#include "store/shop/PackLines.h"
#include "store/shop/StoreParts.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"

#include <algorithm>

namespace vq {

namespace {

constexpr Size ART_OVERHANG{70, 30};
// Counted from zero, so this is the fourth line.
constexpr int POPULAR_LINE = 3;
constexpr Point RADIO_POSITION{77, 30};
constexpr double TITLE_X = 110;
constexpr double TITLE_SIZE = 50;
constexpr uint32_t ANSWER_COLOR = 0xE86903;
constexpr double ANSWER_WIDTH = 350;
constexpr double ANSWER_STROKE = 8;
constexpr double ANSWER_GAP = 8;
constexpr Point BUTTON_INSET{10, 6};
constexpr int MASCOT_WITH_COIN_BAG = 9;
constexpr double MASCOT_SCALE = 0.6;
constexpr Point MASCOT_INSET{72, 72};
constexpr int DEVICE_TYPE_APP_STORE = 2;

std::string text(const std::string& key) {
    return Lexicon::get("BuyCoinsPopup." + key);
}

/// "4.99USD", where the store has told its own price for the product.
std::optional<std::string> localPrice(const Value& productId) {
    for (const Value& product : Config::Instance().getValueFor("localCurrencyPrices").items()) {
        // The first product with a matching id decides; later entries for the same id are not
        // looked at.
        if (!product["productId"].looselyEquals(productId))
            continue;
        const std::string locale = product["localeId"].toText();
        // The currency code is what follows the first '=': "en_US@currency=USD" with a price of
        // 4.99 gives "4.99USD". A locale without '=' is appended whole.
        const size_t separator = locale.find('=');
        const int mode = StringUtils::CURRENCY_SIGN_MINUS | StringUtils::CURRENCY_USE_COMMA;
        return StringUtils::currencyFormat(product["price"].toNumber(), "", mode, 2) +
               (separator == locale.npos ? locale : locale.substr(separator + 1));
    }
    return std::nullopt;
}

std::string priceText(const Value& pack) {
    const std::string dollars = CurrencyFormater::format(pack["price"].toNumber(), "$") + " USD";
    // The store's own price is looked up only on this kind of device, by the pack's "extId".
    // Everywhere else, and for a product the store has not priced, the player sees the dollar
    // price.
    const bool isAppStore =
        Config::isMobile() && Config::Instance().getValueFor("DEVICE_TYPE").toInt() == DEVICE_TYPE_APP_STORE;
    return isAppStore ? localPrice(pack["extId"]).value_or(dollars) : dollars;
}

void reportNavigation(const std::string& step) {
    reportWebEvent({"Navigation", "Buy coins", step, 0});
    reportUsageEvent("Buy coins " + step);
}

} // namespace

// The initializers of m_contentView and m_lines read m_art, so m_art must stay declared before
// them in the class.
BuyCoinsPopupSection::BuyCoinsPopupSection(Ref<PromotionMessageVO> promotionalMessage)
    : m_message(std::move(promotionalMessage)),
      m_art(makeSymbol(SkinAssets::POPUP_BUY_COINS)),
      m_contentView(make<BaseView>(m_art->width() - ART_OVERHANG.width, m_art->height() - ART_OVERHANG.height)),
      m_lines(make<PackLines>(*m_art, POPULAR_LINE, RADIO_POSITION)) {
    reportNavigation("open");
    buildFrame(m_contentView, {.title = text("HEADER_QUESTION_LABEL"), .titleSize = TITLE_SIZE});
    // Needs the frame: it reads the title field and the position of the content container, so it
    // must follow buildFrame.
    buildAnswerHeading();
    buildMascot();
    buildBuyButtons();
    addPopupBackdrop(*m_contentView);
}

void BuyCoinsPopupSection::buildAnswerHeading() {
    const Ref<TextField>& title = titleTextField();
    if (!title)
        return;
    title->setX(TITLE_X);
    const auto answer = m_art->addChild(AssetFactory::TextFieldWithStroke(
        font_Badaboom, ANSWER_COLOR, TITLE_SIZE, text("HEADER_ANSWER_LABEL"), ANSWER_STROKE, 0, TextAlign::Left));
    answer->setSize(ANSWER_WIDTH, title->height());
    answer->setMouseEnabled(false);
    const Point origin = contentContainer()->position();
    // The title's place is measured in the popup and the answer's in the art, so the container's
    // origin is taken off. With a title 200 wide and an origin at x = 20, the answer starts at 110
    // + 200 + 8 - 20 = 298.
    answer->setPosition(TITLE_X + title->width() + ANSWER_GAP - origin.x, title->y() - origin.y);
}

void BuyCoinsPopupSection::buildMascot() {
    const auto mascot = m_art->addChild(makeSymbol("FullBodyMascotAll"));
    mascot->gotoAndStop(MASCOT_WITH_COIN_BAG);
    // The mascot stands in the same corner as the buy button. It takes no clicks itself, and the
    // button is added to the art after it and so is drawn above it.
    mascot->ignorePointer();
    mascot->setScale(MASCOT_SCALE);
    mascot->setPosition(m_contentView->width() - MASCOT_INSET.x, m_contentView->height() - MASCOT_INSET.y);
}

void BuyCoinsPopupSection::buildBuyButtons() {
    const Listener buy{this, &BuyCoinsPopupSection::handleBuyButton};
    const auto button = m_art->addChild(makeBuyButton(text("BUY_COINS_BUTTON_LABEL")));
    button->setPosition(m_contentView->width() - BUY_BUTTON_SIZE.width - BUTTON_INSET.x,
                        m_contentView->height() - BUY_BUTTON_SIZE.height - BUTTON_INSET.y);
    button->addEventListener(PointerEvent::CLICK, buy);

    const auto payLogos = m_art->child<Sprite>("pay_logos");
    // Off mobile the logos are a second buy button with the same handler; on mobile they are
    // hidden.
    payLogos->setVisible(!Config::isMobile());
    payLogos->setHandCursor(true);
    payLogos->addEventListener(PointerEvent::CLICK, buy);
}

void BuyCoinsPopupSection::resume() {
    PopupBase::resume();
    // A resume that follows another without a resign between them would otherwise leave two
    // requests under way, both answering to handlePacks.
    cancelPackRequest();
    m_packRequest = make<SrvActionGetCoinsData>(Callback{this, &BuyCoinsPopupSection::handlePacks});
    reportSection("BuyCoins");
}

void BuyCoinsPopupSection::resign() {
    m_packs.clear();
    cancelPackRequest();
    PopupBase::resign();
}

void BuyCoinsPopupSection::destroy() {
    make<JSActionChangeTab>(JSActionChangeTab::TAB_GAME);
    // A store opened without a promotion has no message to mark.
    if (m_message)
        Promotions::instance().setMessageShown(m_message->id);
}

void BuyCoinsPopupSection::cancelPackRequest() {
    // The member is emptied before the cancel, so code that the cancel sets off finds no request
    // here, and a second call does nothing.
    if (m_packRequest)
        std::exchange(m_packRequest, nullptr)->cancel();
}

void BuyCoinsPopupSection::handlePacks(const Value& packs) {
    m_packs = packs.items();
    m_lines->clear();
    // The bonus labels belong to the art and not to the lines, so PackLines::clear leaves them
    // alone. Without this, a list shorter than the last one would leave old bonuses beside hidden
    // lines. The art must hold "free0" to "free5".
    for (int index = 0; index < MAX_ITEMS; ++index)
        m_art->child<TextField>("free" + std::to_string(index))->setText("");
    for (const Value& pack : m_packs)
        showPack(pack);
    m_lines->selectLine(m_lines->count() > POPULAR_LINE ? POPULAR_LINE : 0);
    m_contentView->addChild(m_art);
}

void BuyCoinsPopupSection::showPack(const Value& pack) {
    // Taken before addLine raises the count, so that it is the number of the line about to be
    // shown and of its "free" label.
    const int index = m_lines->count();
    const Ref<Sprite> line = m_lines->addLine(pack["id"].toText());
    // The art has no line left for this pack, so it goes unshown.
    if (!line)
        return;
    const double coins = pack["coins"].toNumber();
    const double bonus = pack["bonusPercent"].toNumber();
    line->child<TextField>("price")->setText(priceText(pack));
    FigureForms::showMoney(*line->child<TextField>("total"), coins);
    // "coins" already includes the bonus, so the plain amount is worked back from it: 15000 coins
    // with a 25 percent bonus give 15000 / 1.25 = 12000. Without a bonus, both figures are the
    // same.
    FigureForms::showMoney(*line->child<TextField>("amount"), roundHalfUp(coins / (1 + bonus / 100)));

    const auto bonusLabel = m_art->child<TextField>("free" + std::to_string(index));
    bonusLabel->setFigure(FigureForms::percent(CurrencyFormater::withoutNoise(bonus), "%",
                                               StringUtils::CURRENCY_SIGN_MINUS, StringUtils::ALL_DECIMALS));
    bonusLabel->setMouseEnabled(false);
}

// The popup closes at once and the purchase goes on without it: the device's store shows its own dialog, and says
// itself why it refused.
void BuyCoinsPopupSection::handleBuyButton() {
    // Only the first click gets through. The flag is not set back, because the popup closes below
    // whether or not a pack was found.
    if (std::exchange(m_isBuying, true))
        return;
    setColorTransform(ORDERING_DIM);
    setEnabled(false);

    const auto pack =
        std::ranges::find(m_packs, m_lines->value(), [](const Value& each) { return each["id"].toText(); });
    if (pack != m_packs.end()) {
        // Detached, and holding the price instead of the popup, because the store may answer after
        // the popup has gone. A reply without a receipt is not reported as a purchase.
        const auto report = detached([price = (*pack)["price"].toNumber()](const Value& storeReply) {
            if (storeReply["receipt"])
                CoinPurchase::reportBought(price);
        });
        // The order gets a Value of its own instead of a reference into m_packs, which resign
        // empties.
        CoinPurchase::order(Value(*pack), stage(), report);
    }
    // Calls the base directly, since this class's own override would also report a "close" by the
    // player.
    PopupBase::handleCloseButtonClick();
}

void BuyCoinsPopupSection::handleCloseButtonClick() {
    reportNavigation("close");
    PopupBase::handleCloseButtonClick();
}

} // namespace vq
