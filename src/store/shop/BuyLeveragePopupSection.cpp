/*
 * Sells power play for coins and stays open until the order is answered. resume asks for the
 * packs, handlePacks writes them into the lines, and the buy button orders the pack at the
 * selected line's position. setOrdering locks the popup while the order is out; handleBought then
 * closes it, while handleOrderError shows the reason and unlocks it for another try.
 */
#include "store/shop/BuyLeveragePopupSection.h"

#include "core/Logger.h"
#include "core/stats/Report.h"
#include "core/text/FigureForms.h"
#include "core/text/Lexicon.h"
#include "data/actions/StoreRequests.h"
#include "runtime/art/Symbols.h"
#include "runtime/text/TextField.h"
#include "store/PopupBackdrop.h"
#include "store/shop/PackLines.h"
#include "store/shop/StoreParts.h"

#include <algorithm>

namespace vq {

namespace {

constexpr const char* REPORTED_ACTION = "Buy power play";
constexpr double ART_OVERHANG = 94;
constexpr double TITLE_SIZE = 60;
// Counted from zero: the third line.
constexpr int POPULAR_LINE = 2;
constexpr Point RADIO_POSITION{107, 30};
constexpr Point BUTTON_POSITION{364, 310};
constexpr Point DESCRIPTION_POSITION{70, 30};
constexpr TextFormat DESCRIPTION_FORMAT{.font = font_VAG, .size = 22, .color = 0x00D6ED};
constexpr GlowFilter DESCRIPTION_OUTLINE{.color = 0x095058, .blurX = 6, .blurY = 6, .strength = 12};
constexpr GlowFilter DESCRIPTION_HALO{.color = 0xFFFFFF, .alpha = 0.3, .blurX = 8, .blurY = 8, .strength = 1};

std::string text(const std::string& key) {
    return Lexicon::get("BuyLeverangePopup." + key); // The lexicon spells it this way.
}

double powerPlayOf(const Value& pack) {
    // The server gives power play in hundredths, so a "leverage" of 250 is shown, ordered and
    // reported as 2.5.
    return pack["leverage"].toNumber() / 100;
}

} // namespace

BuyLeveragePopupSection::BuyLeveragePopupSection()
    : m_art(makeSymbol("asset_newPopupBuyPowerPlay")),
      m_contentView(make<BaseView>(m_art->width(), m_art->height() - ART_OVERHANG)),
      m_lines(make<PackLines>(*m_art, POPULAR_LINE, RADIO_POSITION)) {
    // The button and the description are children of the art, so they appear together with the
    // packs, when handlePacks adds the art to the content.
    const auto button = m_art->addChild(makeBuyButton(text("GET_NOW_BUTTON_LABEL")));
    button->setPosition(BUTTON_POSITION);
    button->addEventListener(PointerEvent::CLICK, {this, &BuyLeveragePopupSection::handleBuyButton});
    buildDescription();
    buildFrame(m_contentView, {.title = text("HEADER_LABEL"), .titleSize = TITLE_SIZE});
    addPopupBackdrop(*m_contentView);

    reportWebEvent({"Navigation", REPORTED_ACTION, "open", 0});
    reportUsageEvent("Buy power play open");
}

void BuyLeveragePopupSection::buildDescription() {
    const auto description = m_art->addChild(make<TextField>(DESCRIPTION_FORMAT, text("DESCRIPTION_LABEL")));
    description->setAutoSize(AutoSize::Left);
    description->setPosition(DESCRIPTION_POSITION);
    description->setFilters({DESCRIPTION_OUTLINE, DESCRIPTION_HALO});
}

void BuyLeveragePopupSection::resume() {
    // Drops a request left from an earlier resume, so that only the newest one can fill the lines.
    cancelPackRequest();
    m_packRequest = make<SrvActionGetLeverageBuyDetails>(Callback{this, &BuyLeveragePopupSection::handlePacks});
    reportSection("BuyLeverage");
}

void BuyLeveragePopupSection::resign() {
    cancelPackRequest();
}

void BuyLeveragePopupSection::cancelPackRequest() {
    // Empties the member before cancelling, so that a call made during the cancel finds nothing
    // left to do.
    if (m_packRequest)
        std::exchange(m_packRequest, nullptr)->cancel();
}

void BuyLeveragePopupSection::handlePacks(const Value& packs) {
    m_packs = packs;
    m_lines->clear();
    for (const Value& pack : packs.items()) {
        // The value of a line is its pack's position in the list, read before the line is added:
        // the third pack gets "2". Lines and packs must advance together, because a pack skipped
        // in this loop would shift the later ones and the button would order the wrong pack.
        const Ref<Sprite> line = m_lines->addLine(std::to_string(m_lines->count()));
        // Once the art's lines are used up, no later pack can be shown either, so the loop ends.
        if (!line)
            break;
        FigureForms::showMoney(*line->child<TextField>("price"), pack["coins"].toNumber());
        FigureForms::showMoney(*line->child<TextField>("total"), powerPlayOf(pack));
    }
    m_lines->selectLine(std::min(POPULAR_LINE, m_lines->count() - 1));
    m_contentView->addChild(m_art);
}

void BuyLeveragePopupSection::handleBuyButton() {
    // One order at a time: the flag is up from the click until handleOrderError, and after a
    // success the popup closes with it still set.
    if (m_isOrdering)
        return;
    const Value pack = m_packs[Value(m_lines->value()).toInt()];
    // Nothing has been locked yet, so the popup stays usable when no pack stands at that position.
    if (!pack) {
        Logger::error("BuyLeveregePopupSection > handleBuyButton > Selected buy option is not available!!!");
        return;
    }
    // Removes the reason left by an earlier refusal before the new try.
    m_art->child<TextField>("messageTF")->setText("");
    setOrdering(true);

    // Here "coins" is what the player pays, unlike in the coin store, where the same key is what
    // the player gets.
    const double price = pack["coins"].toNumber();
    make<SrvActionBuyPowerup>(price, powerPlayOf(pack), pack["id"].toText(),
                              Callback{this, [this, pack] { handleBought(pack); }},
                              ErrorCallback{this, &BuyLeveragePopupSection::handleOrderError});
    reportPackOrder(REPORTED_ACTION, pack["id"], "coins", price);
}

void BuyLeveragePopupSection::handleBought(const Value& pack) {
    closePopup(this);
    reportStep({"Navigation", REPORTED_ACTION, "reply", powerPlayOf(pack)}, Value::record({{"success", true}}),
               "Bought power plays/" + pack["coins"].toText());
}

void BuyLeveragePopupSection::handleOrderError(const Error& error) {
    // An order that was not sent, or whose session ended, leaves the line blank; other errors show
    // their own message.
    m_art->child<TextField>("messageTF")->setText(SrvBaseAction::isUnsentOrEnded(error) ? "" : error.message());
    setOrdering(false);
    reportStep({"Navigation", REPORTED_ACTION, "error", 0}, Value::record({{"success", false}}));
}

void BuyLeveragePopupSection::setOrdering(bool isOrdering) {
    m_isOrdering = isOrdering;
    // A default ColorTransform takes the dimming off again.
    setColorTransform(isOrdering ? ORDERING_DIM : ColorTransform{});
    setEnabled(!isOrdering);
}

} // namespace vq
