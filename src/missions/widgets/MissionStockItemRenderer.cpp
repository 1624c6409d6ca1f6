/*
 * Draws one task as a row whose logo stays while label, tick and sell button change with the
 * state. setState decides what is visible and where the label stands, and showPrice writes the
 * price and moves the tick to suit it. The price is stored apart from the label, so it survives a
 * change of state.
 */
#include "missions/widgets/MissionStockItemRenderer.h"

#include "core/text/FigureForms.h"
#include "core/text/StringUtils.h"
#include "missions/MissionViewEvent.h"
#include "missions/widgets/MissionButtonWithLabel.h"
#include "missions/widgets/MissionViewParts.h"
#include "ui/widgets/Logo.h"

namespace vq {

namespace {

constexpr Rect LOGO_BOX{16, 13, 88, 37};
constexpr Rect LABEL_BOX{60, 19, 120, 30};
constexpr double COMPLETED_LABEL_X = 100;
constexpr Point MARK_PLACE{190, 15};
constexpr double TICK_X_BESIDE_PRICE = 210;
constexpr double SELL_BUTTON_SCALE = 0.5;

} // namespace

MissionStockItemRenderer::MissionStockItemRenderer() {
    m_logo = addChild(make<Logo>("", LOGO_BOX.width, LOGO_BOX.height));
    m_logo->setPosition(LOGO_BOX.topLeft());
    m_priceLabel = addLabel(*this, {font_VAG, 18, 0xFFFFFF, TextAlign::Center}, LABEL_BOX);
    m_tick = addPicture(*this, MissionsAssets::SignIcon, MARK_PLACE);
    m_tick->setName("tick");

    m_sellButton = addChild(make<MissionButtonWithLabel>());
    m_sellButton->setName("missionSellBtn");
    m_sellButton->setScale(SELL_BUTTON_SCALE);
    // Button and tick can share one place because no state shows both.
    m_sellButton->setPosition(MARK_PLACE);
    forwardClick(*m_sellButton, this, MissionViewEvent::MISSION_VIEW_SELL_CLICK);
    // Comes last, as setState reaches into the label, the tick and the button.
    setState(STATE_EMPTY);
}

void MissionStockItemRenderer::setState(TaskState state) {
    m_state = state;
    m_sellButton->setVisible(state == STATE_INPROGRESS);
    m_tick->setVisible(state == STATE_COMPLETED);
    m_priceLabel->setX(state == STATE_COMPLETED ? COMPLETED_LABEL_X : LABEL_BOX.x);
    // Clears any earlier price as well; for a completed task showPrice fills the label again just
    // below.
    m_priceLabel->setText(state == STATE_EMPTY ? stateEmptyLabel : "");
    if (state == STATE_COMPLETED)
        showPrice();
}

// Writes the price at once in whatever state the row is, whereas the next setState shows it for a
// completed task alone.
void MissionStockItemRenderer::setPrice(double price) {
    m_price = price;
    showPrice();
}

void MissionStockItemRenderer::showPrice() {
    const bool hasPrice = isTruthy(m_price);
    if (hasPrice)
        FigureForms::showCurrency(*m_priceLabel, m_price, "$",
                                  StringUtils::CURRENCY_SIGN_MINUS | StringUtils::CURRENCY_USE_COMMA,
                                  StringUtils::ALL_DECIMALS);
    else
        m_priceLabel->setText("");
    // The tick stands at 210 to leave room for a price, and at 190 without one.
    m_tick->setX(hasPrice ? TICK_X_BESIDE_PRICE : MARK_PLACE.x);
}

const std::string& MissionStockItemRenderer::logo() const {
    return m_logo->path();
}

void MissionStockItemRenderer::setLogo(const std::string& path) {
    m_logo->setPath(path);
}

void MissionStockItemRenderer::setSellButtonLabel(std::string label) {
    m_sellButton->setLabel(std::move(label));
}

} // namespace vq
