/*
 * Shows one change as a bar, a signed text and, after a move, an arrow. update() rounds its input
 * to hundredths and compares it with the last reading: a new value or scale redraws the bar and
 * then the text, whose place depends on the bar's width. Each call also takes the old arrow away
 * and restarts the current fader's pulse. The bar and the text are single objects that move into
 * the fader of the current sign.
 */
#include "board/panel/EQ.h"

#include "core/text/FigureForms.h"
#include "core/text/StringUtils.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Props.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "ui/skin/AssetFactory.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr double HEIGHT = 95;
constexpr double MIDDLE = HEIGHT / 2;
constexpr double CORNER = 5;
constexpr double BAR_X = 25;
constexpr double BAR_WIDTH = 50;
constexpr double FULL_BAR = 0.8 * MIDDLE;
constexpr double VALUE_GAP = 5;
constexpr double VALUE_HEIGHT = 22;
constexpr double GAIN_VALUE_Y = MIDDLE - 22;
constexpr Rect PRICE_BELOW{-10, MIDDLE + 3, 0, 24};
constexpr double PRICE_ABOVE_Y = MIDDLE - 25;
constexpr double ARROW_X = 120;
constexpr double ARROW_ABOVE_VALUE = 10;
constexpr uint32_t GAIN_COLOR = 0x00FF00;
constexpr uint32_t LOSS_COLOR = 0xFF0000;
constexpr double BLINK_ALPHA = 0.35;
constexpr double BLINK_SECONDS = 0.1;
/// An even count leaves the arrow fully visible.
constexpr int BLINK_REPEATS = 4;

double toHundredths(double number) {
    return roundHalfUp(number * 100) / 100;
}

} // namespace

EQ::EQ(double width)
    : BaseView(width, HEIGHT),
      m_gain{symbolBitmapData("asset_eq_green_pattern"), makeSymbol("asset_eq_fader_green")},
      m_loss{symbolBitmapData("asset_eq_red_pattern"), makeSymbol("asset_eq_fader_red")},
      m_graphA(make<Shape>()) {
    m_grid = addChild(make<Shape>());
    m_graphContainer = addChild(make<Sprite>());
    m_overlay = addChild(make<Shape>());
    m_graphA->setPosition(BAR_X, MIDDLE);
    m_valueTF = addChild(AssetFactory::TextFieldWithStroke(font_VAG, 0xFFFFFF, 13, "", 0, 0, TextAlign::Left));
    m_priceTextField = addChild(AssetFactory::TextFieldWithStroke(font_VAG, 0xFFFFFF, 14, "", 5, 0, TextAlign::Center));
    m_priceTextField->setPosition(PRICE_BELOW.topLeft());
    m_priceTextField->setSize(width, PRICE_BELOW.height);
}

void EQ::update(double val, double maxValue) {
    const double scale = toHundredths(std::abs(maxValue));
    const double value = toHundredths(val);
    // NaN equals nothing, so the first reading, and the first after clear(), counts as moved and
    // is drawn. Readings of 1.231 and 1.234 are both 1.23 and count as no move.
    const bool hasMoved = value != m_lastValue;
    if (hasMoved || scale != m_maxValue) {
        m_maxValue = scale;
        // On NaN the bar keeps its last shape, while the text goes empty.
        if (!std::isnan(value) && !std::isnan(scale))
            drawBar(value);
        writeValue(value);
    }
    if (m_currendFader)
        m_currendFader->gotoAndPlay(1);

    removeArrow();
    // The first reading has nothing to have risen or fallen from: an arrow there would claim a move.
    if (hasMoved && std::isfinite(value) && std::isfinite(m_lastValue))
        showArrow(value < m_lastValue ? "asset_eq_down_arrow" : "asset_eq_up_arrow");
    // The price stands on the side of the middle line that the bar leaves free.
    m_priceTextField->setY(value < 0 ? PRICE_ABOVE_Y : PRICE_BELOW.y);
    m_lastValue = value;
}

void EQ::drawBar(double value) {
    Graphics& pen = m_graphA->graphics().clear();
    if (value == 0)
        return;
    const Side& side = value > 0 ? m_gain : m_loss;
    // The comparison comes before the division, so a scale of 0 gives a full bar. A value of 0.5
    // on a scale of 2 gives 0.25 * 38 = 9.5, but no bar is shorter than the gain pattern is high.
    const double share = std::abs(value) >= m_maxValue ? 1 : std::abs(value) / m_maxValue;
    const double length = std::max(m_gain.pattern->height(), FULL_BAR * share);
    pen.beginBitmapFill(*side.pattern).drawRect(0, value > 0 ? -length : 0, BAR_WIDTH, length).endFill();
    useFader(side.fader);
}

void EQ::useFader(const Ref<MovieClip>& fader) {
    // The bar and the text move over only for the first bar or a change of sign.
    if (m_currendFader.get() == fader.get())
        return;
    m_graphContainer->removeChildren();
    m_currendFader = m_graphContainer->addChild(fader);
    const auto container = fader->child<Sprite>("container");
    container->addChild(m_graphA);
    container->addChild(m_valueTF);
}

void EQ::writeValue(double value) {
    if (std::isfinite(value))
        FigureForms::showPercent(*m_valueTF, value, "%",
                                 StringUtils::CURRENCY_SIGN_MINUS | StringUtils::CURRENCY_SIGN_PLUS,
                                 value == 0 ? 0 : 2);
    else
        m_valueTF->setText("");
    m_valueTF->setTextColor(value < 0 ? LOSS_COLOR : GAIN_COLOR);
    // The value has the room beside its bar, and shortens or shrinks to fit it.
    const double x = BAR_X + m_graphA->width() + VALUE_GAP;
    m_valueTF->setPosition(x, value < 0 ? MIDDLE : GAIN_VALUE_Y);
    m_valueTF->setSize(std::max(0.0, width() - x), VALUE_HEIGHT);
}

void EQ::showArrow(const char* symbol) {
    m_currentArrow = addChild(makeSymbol(symbol));
    m_currentArrow->setPosition(ARROW_X, m_valueTF->y() - ARROW_ABOVE_VALUE);
    m_currentArrow->setBlendMode(BlendMode::Screen);
    m_arrowBlinker.emplace(*m_currentArrow, Blinker::State{{prop::alpha, BLINK_ALPHA}}, BLINK_SECONDS, BLINK_REPEATS);
    m_arrowBlinker->start();
}

void EQ::removeArrow() {
    // The blinker was built on this arrow by reference, so it ends before the arrow is let go.
    m_arrowBlinker.reset();
    if (m_currentArrow)
        std::exchange(m_currentArrow, nullptr)->removeFromParent();
}

void EQ::updatePriceLabel(const std::vector<std::string>& forms) {
    m_priceTextField->setFigure(forms);
}

// Leaves the bar's scale alone, despite its name. The frame and the middle line are drawn here
// too, so they show only after a call. The grid needs a step of at least 1, as 0 would never end
// the loops.
void EQ::setMaxValue(double step) {
    Graphics& pen = m_grid->graphics().clear().lineStyle(0, 0xFFFFFF, 0.1);
    pen.drawRoundRect(0, 0, width(), HEIGHT, 2 * CORNER);
    if (step >= 1) {
        for (double x = step; x < width(); x += step)
            pen.moveTo(x, 0).lineTo(x, HEIGHT);
        // Starts at the remainder so that a line falls on the middle: step 10 gives 7.5, 17.5 and
        // on to 47.5.
        for (double y = std::fmod(MIDDLE, step); y < HEIGHT; y += step)
            pen.moveTo(0, y).lineTo(width(), y);
    }
    m_overlay->graphics().clear().lineStyle(0, 0xFFFF00).moveTo(0, MIDDLE).lineTo(width(), MIDDLE);
}

void EQ::clear() {
    m_graphA->graphics().clear();
    m_valueTF->setText("");
    removeArrow();
    // Makes the next reading a first one, drawn without an arrow even if the value is the same.
    m_lastValue = NOT_A_NUMBER;
}

} // namespace vq
