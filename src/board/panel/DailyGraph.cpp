/*
 * Turns a series into columns about a zero line and reveals them behind a moving band. An update
 * wipes the old drawing, samples the series into one value per column and notes the largest
 * magnitude, which scales the heights; then it draws both sides, starts the reveal and marks the
 * buy. The columns are drawn twice, in colour and in white for the glow, and the reveal moves just
 * their two masks. A timer that resume() starts and resign() ends repeats the reveal.
 */
#include "board/panel/DailyGraph.h"

#include "runtime/art/Symbols.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Props.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

/// How much of half the height the largest value takes.
constexpr double FILL = 0.8;
constexpr uint32_t PLAIN_UP_COLOR = 0x00BB00;
constexpr uint32_t PLAIN_DOWN_COLOR = 0xBB0000;
constexpr double BAND_WIDTH = 4;
constexpr GlowFilter BAND_GLOW{.color = 0xFFFFFF, .blurX = 10, .blurY = 10, .strength = 5, .quality = 3};
constexpr double BAND_ALPHA = 0.9;
constexpr double REVEAL_SECONDS = 2;
constexpr Milliseconds REPLAY_INTERVAL = 5s;
constexpr uint32_t MARKER_COLOR = 0x00EBE4;
constexpr double MARKER_THICKNESS = 2;
constexpr double MARKER_INSET = 2;
constexpr Point SIDE_POINTER_SHIFT{1, 3};
constexpr Point TOP_POINTER_SHIFT{2.5, 6};
constexpr double PRICE_Y = 2;
constexpr double PRICE_HEIGHT = 22;

Ref<Shape> makeRectangle(double width, double height) {
    const auto shape = make<Shape>();
    shape->graphics().beginFill(0).drawRect(0, 0, width, height).endFill();
    return shape;
}

} // namespace

// The pattern's width becomes the column step, at least 1, so that no division by the step meets
// zero. The layers must exist before the first update draws on them.
DailyGraph::DailyGraph(Size size, const DailyGraphOptions& options)
    : BaseController(size.width, size.height),
      m_options(options),
      m_pixelStep(options.upPattern ? std::max(1, toInt(options.upPattern->width())) : 1),
      m_replay(REPLAY_INTERVAL, {this, &DailyGraph::swish}) {
    buildLayers();
    m_pricePointer = addChild(make<Sprite>());
    m_priceTextField = addChild(AssetFactory::TextFieldWithStroke(font_VAG, 0xFFFFFF, 13, "", 5, 0, TextAlign::Center));
    m_priceTextField->setY(PRICE_Y);
    m_priceTextField->setSize(width(), PRICE_HEIGHT);
    if (!options.series.empty())
        update(options.series);
}

void DailyGraph::buildLayers() {
    addChild(make<Shape>())
        ->graphics()
        .beginBitmapFill(*symbolBitmapData("asset_daily_graph_grey_pattern"))
        .drawRect(0, 0, width(), height())
        .endFill();

    m_container = addChild(make<Shape>());
    m_container->setY(height() / 2);
    m_mask = addChild(makeRectangle(width(), height()));
    m_container->setMask(m_mask);

    // The band masks a holder, so that moving it does not blur the glow again.
    m_glowMask = addChild(makeRectangle(BAND_WIDTH, height()));
    const auto band = addChild(make<Sprite>());
    band->setMask(m_glowMask);
    band->setAlpha(BAND_ALPHA);
    band->setBlendMode(BlendMode::Screen);
    m_glowShape = band->addChild(make<Shape>());
    m_glowShape->setY(height() / 2);
    m_glowShape->setFilters({BAND_GLOW});
}

// The old values must go first, since sample() appends. An empty series leaves the graph blank and
// starts no reveal.
void DailyGraph::update(const std::vector<double>& series, double buyTimeRelative) {
    clear();
    if (series.empty())
        return;
    sample(series);
    drawSide(+1, m_options.upPattern, PLAIN_UP_COLOR);
    drawSide(-1, m_options.downPattern, PLAIN_DOWN_COLOR);
    swish();

    if (buyTimeRelative >= 0) {
        const int newest = static_cast<int>(series.size()) - 1;
        // Counts back from the newest value: with 61 values and a share of 0.25 the age is 15, and
        // the buy's value is at index 45. A share above 1 takes the oldest.
        const int age = std::min(toInt(roundHalfUp(newest * buyTimeRelative)), newest);
        drawBuyPriceTimeLine(buyTimeRelative, series[newest - age]);
    }
}

void DailyGraph::sample(std::vector<double> series) {
    int count = toInt(width() / m_pixelStep);
    if (const int limit = m_options.maxItems; limit > 0) {
        series.erase(series.begin(), series.end() - std::min<std::ptrdiff_t>(limit, std::ssize(series)));
        // With 49 columns and a limit of 60, a series of 30 gets 24.5, rounded to 25 columns.
        count = toInt(roundHalfUp(static_cast<double>(series.size()) / limit * count));
    }

    // The scale covers the whole cut series, also values that fall between the columns.
    m_maxValue = 0;
    for (const double value : series)
        m_maxValue = std::max(m_maxValue, std::abs(value));

    const double length = static_cast<double>(series.size());
    // Picks values at even steps without averaging: 10 values on 4 columns give the indices 0, 3,
    // 5 and 8. The cap at the last index matters when there are more columns than values.
    for (int column = 0; column < count; ++column)
        m_drawGraphData.push_back(series[toInt(std::min(roundHalfUp(column * length / count), length - 1))]);
}

// Rounds to whole column steps: at height 90 and step 3, half the largest value gives 0.5 * 0.8 *
// 45 / 3 = 6 steps, so 18. A series of zeros divides 0 by 0, which the finite check turns into a
// flat line. Needs the scale that sample() sets.
double DailyGraph::heightOf(double value) const {
    const double steps = roundHalfUp(value / m_maxValue * FILL * height() / 2 / m_pixelStep);
    return std::isfinite(steps) ? steps * m_pixelStep : 0;
}

void DailyGraph::drawSide(double sign, const Ref<BitmapData>& pattern, uint32_t plainColor) {
    std::vector<Point> outline{{0, 0}};
    double x = 0;
    for (const double value : m_drawGraphData) {
        const double y = value * sign > 0 ? -heightOf(value) : 0;
        outline.push_back({x, y});
        x += m_pixelStep;
        outline.push_back({x, y});
    }
    outline.push_back({x, 0});

    Graphics& pen = m_container->graphics();
    (pattern ? pen.beginBitmapFill(*pattern) : pen.beginFill(plainColor)).drawPolygon(outline).endFill();
    m_glowShape->graphics().beginFill(0xFFFFFF).drawPolygon(outline).endFill();
}

// The lines go into the columns' own graphics, so the reveal uncovers them too and clear() wipes
// them. At width 147 a share of 0.25 puts x at 143 * 0.75 + 2 = 109.25.
void DailyGraph::drawBuyPriceTimeLine(double buyTimeRelative, double buyValue) {
    m_pricePointer->removeChildren();
    m_pricePointer->setVisible(buyTimeRelative >= 0);
    if (!m_pricePointer->visible())
        return;
    const double x = (width() - 2 * MARKER_INSET) * (1 - buyTimeRelative) + MARKER_INSET;
    const double y = -heightOf(buyValue);
    const double zeroLine = height() / 2;
    Graphics& pen = m_container->graphics().lineStyle(MARKER_THICKNESS, MARKER_COLOR);
    pen.moveTo(std::max(x, 0.0), y).lineTo(columnsWidth() - 1, y);

    // The buy is older than the series, so the pointer sits on the left edge and the vertical line
    // is left out.
    if (buyTimeRelative > 1) {
        const auto pointer = m_pricePointer->addChild(makeSymbol(SkinAssets::PRICE_POINTER_HORIZONTAL));
        const Point corner{std::floor(-pointer->width() / 2), zeroLine + y - std::floor(pointer->height() / 2)};
        m_pricePointer->setPosition(corner + SIDE_POINTER_SHIFT);
    } else {
        // The pin stands on the buy's level, also below the zero line, where otherwise the lines would hang beneath
        // it as an L of their own.
        pen.moveTo(x, y).lineTo(x, 0);
        const auto pointer = m_pricePointer->addChild(makeSymbol(SkinAssets::PRICE_POINTER_VERTICAL));
        const Point corner{x - std::floor(pointer->width() / 2), zeroLine + y - pointer->height()};
        m_pricePointer->setPosition(corner + TOP_POINTER_SHIFT);
    }
}

void DailyGraph::updatePriceLabel(const std::vector<std::string>& forms) {
    m_priceTextField->setFigure(forms);
}

// Both tweens are linear and equally long, which keeps the band at the edge of the uncovered part.
void DailyGraph::swish() {
    m_mask->setWidth(1);
    m_glowMask->setX(0);
    m_glowShape->setVisible(true);
    tween(*m_mask).to(prop::width, width()).seconds(REVEAL_SECONDS).ease(Ease::Linear);
    tween(*m_glowMask)
        .to(prop::x, width())
        .seconds(REVEAL_SECONDS)
        .ease(Ease::Linear)
        .then({this, [this] { m_glowShape->setVisible(false); }});
}

void DailyGraph::clear() {
    m_drawGraphData.clear();
    m_container->graphics().clear();
    m_glowShape->graphics().clear();
    m_pricePointer->removeChildren();
}

// Draws nothing itself: after resign() has wiped the graph, columns and pin come back with the
// next update.
void DailyGraph::resume() {
    m_pricePointer->setVisible(false);
    m_replay.restart();
}

void DailyGraph::resign() {
    clear();
    m_replay.reset();
}

} // namespace vq
