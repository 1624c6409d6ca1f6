/*
 * Shows a running position and lets its value count towards each new figure instead of jumping.
 * `setCurrentValue` starts a tween that writes through `setCurrentValueValue`, and each step
 * redraws the value and, through `showProfit`, the profit. The skin chosen at construction fixes
 * the art, the colours and the set of banners. A form that replaces another calls `continueFrom`
 * to go on from the figure last on show.
 */
#include "board/forms/TradeObjectSellView.h"

#include "board/forms/TradeObjectTimerWidget.h"
#include "board/panel/TradeObjectView.h"
#include "core/config/Config.h"
#include "core/text/FigureForms.h"
#include "core/text/StringUtils.h"
#include "runtime/display/Props.h"
#include "runtime/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

struct Palette {
    uint32_t value;
    uint32_t profit;
    uint32_t profitShadow;
};
constexpr Palette GAIN{0x74FF0D, 0xC0FF5D, 0x2B7B02};
constexpr Palette LOSS{0xFF0000, 0xFFDA1F, 0xC34E01};

constexpr LabelStyle PROFIT{.box = {-2, 88, 168, 40}, .size = 36, .letterSpacing = -2};
constexpr Point BANNER{84, 144};
constexpr int STILL_BANNER_FRAME = 50;
constexpr double STILL_BANNER_SECONDS = 3;
constexpr uint32_t GLOW_COLOR = 0xFFFF00;
constexpr double BLUR_PER_GLOW = 30;
constexpr double LONGEST_COUNT_SECONDS = 0.8;
constexpr double SECONDS_PER_COIN = 0.3;
constexpr double MILLION = 1'000'000;
// Thousands are not shortened here; `setBidValue` adds that for large bids only.
constexpr int LONG_FIGURE =
    StringUtils::CURRENCY_USE_COMMA | StringUtils::CURRENCY_USE_MEGA | StringUtils::CURRENCY_USE_BILLION;

const char* symbolFor(TradeObjectSellView::Skin skin, int time) {
    if (skin == TradeObjectSellView::Skin::Profit)
        return time != 0 ? "Asset_TradingObject_SellFormProfit_timed" : "Asset_TradingObject_SellFormProfit";
    return time != 0 ? "Asset_TradingObject_SellFormLosing_timed" : "Asset_TradingObject_SellFormLosing";
}

/// The whole coins that a label of the form shows of a figure.
double asShown(double value) {
    // Rounding works on the size and puts the sign back, so halves move away from zero: 498.5
    // becomes 499 and -1.5 becomes -2.
    return std::copysign(std::floor(std::abs(value) + 0.5), value);
}

void showFigure(TextField& label, double value, int signs) {
    // Figures below a million show whole coins; from there on they get two decimals, so that a
    // shortened figure keeps some detail. The test uses the size, so losses follow the same rule.
    FigureForms::showCurrency(label, value, "$", LONG_FIGURE | signs, std::abs(value) < MILLION ? 0 : 2);
}

} // namespace

TradeObjectSellView::TradeObjectSellView(Skin skin, int time)
    : PositionForm(symbolFor(skin, time), (skin == Skin::Profit ? GAIN : LOSS).value), m_profit(skin == Skin::Profit) {
    if (time != 0)
        addTimer(TradeObjectTimerWidget::BACK_OF_SELL_FORM, time);
    onWorkClick("sellBtn", {this, &TradeObjectSellView::sell});
    buildProfitLabel();
    // The holder is added after the skin and so covers it; ignoring the pointer lets taps reach
    // the sell button beneath a banner.
    m_statusCont = addChild(make<Sprite>());
    m_statusCont->setPosition(BANNER);
    m_statusCont->ignorePointer();
}

void TradeObjectSellView::buildProfitLabel() {
    const Palette& palette = m_profit ? GAIN : LOSS;
    m_priceLabel = addLabel(PROFIT);
    m_priceLabel->setTextColor(palette.profit);
    m_priceLabel->setFilters(
        {DropShadowFilter{.distance = 3, .color = palette.profitShadow, .blurX = 1, .blurY = 1, .quality = 3}});
}

void TradeObjectSellView::setBid(const BidData& position) {
    setBidValue(position.bid);
    // A power play below 1 is shown as 1.
    setLeverageValue(std::max(position.leverage, 1));
    showDirection(position);
}

void TradeObjectSellView::setBidValue(double value) {
    m_bidValue = value;
    if (value < LARGE_BID)
        FigureForms::showCurrency(*m_bidLabel, value, "$", StringUtils::CURRENCY_USE_COMMA, 0);
    else
        FigureForms::showCurrency(*m_bidLabel, value, "$", LONG_FIGURE | StringUtils::CURRENCY_USE_KILO, 2);
    // The profit depends on the bid too, so it is worked out again here, after `m_bidValue` has
    // been stored.
    showProfit();
}

void TradeObjectSellView::setLeverageValue(double value) {
    m_leverageValue = value;
    m_leverageLabel->setText(std::to_string(toInt(value)));
}

void TradeObjectSellView::setCurrentValueValue(double value) {
    m_currentValueValue = value;
    showFigure(*m_currentValueLabel, value, StringUtils::CURRENCY_SIGN_MINUS);
    showProfit();
}

/// The profit on show is the value on show less the bid on show, so that the three figures add up: a value of 498.5
/// reads $499 beside a bid of $500, and the profit -$1, where the server's -1.5 would read -$2. Before the first
/// value the form shows no profit.
void TradeObjectSellView::showProfit() {
    // An empty target means that no value has come yet. The value itself can't tell, since 0 is a
    // possible worth.
    if (m_currentValueTarget)
        setPriceValue(asShown(m_currentValueValue) - asShown(m_bidValue));
}

void TradeObjectSellView::setPriceValue(double value) {
    m_priceValue = value;
    showFigure(*m_priceLabel, value, StringUtils::CURRENCY_SIGN_MINUS | StringUtils::CURRENCY_SIGN_PLUS);
}

void TradeObjectSellView::setCurrentValue(double value) {
    // The tween reads and writes through this pair, so the setter's redrawing happens on every
    // step.
    countTo(property<&TradeObjectSellView::currentValueValue, &TradeObjectSellView::setCurrentValueValue>,
            m_currentValueTarget, value);
}

void TradeObjectSellView::continueFrom(const TradeObjectSellView& before) {
    if (before.m_currentValueTarget) {
        // The figure on show is taken over, not the old form's target. If a count from 500 to 510
        // stood at 504, this form starts at 504, and the next refresh with 510 counts the last 6.
        // The target is set first because `showProfit` tests it.
        m_currentValueTarget = before.currentValueValue();
        setCurrentValueValue(before.currentValueValue());
    }
}

/// A refresh that brings the same figure again leaves a count that is under way to run its course.
void TradeObjectSellView::countTo(Property figure, std::optional<double>& target, double value) {
    // A value that isn't finite is dropped before it can become the target. The comparison is with
    // the target, not with the figure on show, which differs during a count.
    if (!std::isfinite(value) || target == value)
        return;
    // The target is stored before the setter runs, or the first value would show no profit. That
    // first value appears at once, having nothing to count from.
    if (!std::exchange(target, value)) {
        figure.set(*this, value);
        return;
    }
    // Two coins take 0.6 seconds, and three would take 0.9 but are held to 0.8. Because of the
    // floor, a rise of 0.5 takes no time, while a fall of 0.5 counts as one coin and takes 0.3.
    const double coins = std::abs(std::floor(value - figure.get(*this)));
    tween(*this)
        .to(figure, value)
        .seconds(std::min(LONGEST_COUNT_SECONDS, SECONDS_PER_COIN * coins))
        .ease(Ease::Linear);
}

void TradeObjectSellView::setStatus(int status) {
    // The same status again returns here, so a banner that is playing doesn't start over.
    if (std::exchange(m_status, status) == status)
        return;
    // The old banner and glow go before the new one is made, so a status without a banner leaves
    // the form bare.
    m_statusCont->removeChildren();
    setGlow(0);
    const Ref<MovieClip> banner = makeBanner();
    if (!banner)
        return;
    if (Config::isMobile()) {
        // On mobile the banner is a still picture that waits 3 seconds and then fades; elsewhere
        // the clip plays its own timeline.
        banner->gotoAndStop(STILL_BANNER_FRAME);
        tween(*banner).to(prop::alpha, 0).delay(STILL_BANNER_SECONDS);
    }
    m_statusCont->addChild(banner);
}

Ref<MovieClip> TradeObjectSellView::makeBanner() const {
    using Banner = Ref<MovieClip>;
    switch (m_status) {
    case STATUS_1:
        // Both arms are wrapped in `Banner` because the conditional needs one common type, and the
        // two clips are of different classes.
        return m_profit ? Banner(make<WayToGoMc>()) : Banner(make<LookOutMc>());
    case STATUS_2:
        return m_profit ? Banner(make<BullishMc>()) : Banner(make<BearTimeMc>());
    case STATUS_3:
        return m_profit ? Banner(make<SuperTradeMc>()) : Banner(make<WatchOutMc>());
    default:
        return nullptr;
    }
}

void TradeObjectSellView::setGlow(int level) {
    const double blur = BLUR_PER_GLOW * level;
    Filters filters;
    // Level 2 gives a blur of 60 and a strength of 2. Level 0 passes an empty list, which removes
    // the glow.
    if (level != 0)
        filters.push_back(
            GlowFilter{.color = GLOW_COLOR, .blurX = blur, .blurY = blur, .strength = static_cast<double>(level)});
    skin().child("sellBtn")->setFilters(filters);
}

// The board's mediator celebrates the result, if the tap sends a sale.
void TradeObjectSellView::sell() {
    raise(TradeObjectView::EVENT_SELL);
}

} // namespace vq
