/*
 * Holds two cards of which one is selected, and routes figures to their graphs. A selection hides
 * the old card, sets the new number and the tween flag, and either flips or goes straight to
 * showSelectedCard(), which shows the new card and drops the flag. While the flag is set, a
 * further selection waits on a retry timer.
 */
#include "board/panel/TradeObjectGraphView.h"

#include "board/panel/CardTurns.h"
#include "board/panel/DailyGraph.h"
#include "board/panel/EQ.h"
#include "board/panel/TradeObjectView.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"

namespace vq {

namespace {

constexpr Rect GRAPH{12, 8, 147, 90};
constexpr double ZERO_LINE_Y = 54;
constexpr uint32_t ZERO_LINE_COLOR = 0xFFFF00;
constexpr double ZERO_LINE_ALPHA = 0.6;
constexpr Point PERSPECTIVE{87, 80};
constexpr Milliseconds RETRY_DELAY = 200ms;

} // namespace

TradeObjectGraphView::TradeObjectGraphView()
    : m_nowGraph(make<EQ>(TradeObjectView::WIDTH)),
      m_dailyGraph(make<DailyGraph>(
          GRAPH.size(), DailyGraphOptions{.upPattern = symbolBitmapData("asset_daily_graph_green_pattern"),
                                          .downPattern = symbolBitmapData("asset_daily_graph_red_pattern")})) {
    ignorePointer();
    setPerspectiveCenter(PERSPECTIVE);
    m_graphNowContainer = addCard("Asset_TradingObject_NowGraph", m_nowGraph);
    m_graphTimeframeContainer = addCard("Asset_TradingObject_Graph", m_dailyGraph);
    showSelectedCard();
}

Ref<Sprite> TradeObjectGraphView::addCard(const char* symbol, const Ref<DisplayObject>& graph) {
    const auto art = makeSymbol(symbol);
    // A card turns about the middle of its stored size, whatever its graph draws.
    const auto card = addChild(make<BaseView>(art->width(), art->height()));
    // Both cards start hidden; the constructor then shows the selected one.
    card->setVisible(false);
    card->addChild(art);
    card->addChild(graph)->setPosition(GRAPH.topLeft());
    card->addChild(make<Shape>())
        ->graphics()
        .beginFill(ZERO_LINE_COLOR, ZERO_LINE_ALPHA)
        .drawRect(GRAPH.x, ZERO_LINE_Y, GRAPH.width, 1)
        .endFill();
    return card;
}

const Ref<Sprite>& TradeObjectGraphView::selectedCard() const {
    return m_selectedGraph == NOW_METER ? m_graphNowContainer : m_graphTimeframeContainer;
}

void TradeObjectGraphView::setSelectedGraph(int value, Animate animate) {
    // Stopping the timer first lets a newer selection replace the waiting one.
    m_retry.stop();
    if (m_isTweening) {
        // A selection made 0.1 seconds into a flip of 0.6 tries again at 0.3 and 0.5 and goes
        // through at 0.7.
        m_retry = Timer(RETRY_DELAY, {this, [this, value, animate] { setSelectedGraph(value, animate); }}, Timer::ONCE);
        m_retry.start();
        return;
    }
    // Taken before the number changes, since selectedCard() depends on it. Going from 1 to 2 gives
    // the same card twice, which then turns over to itself.
    const Ref<Sprite> oldCard = selectedCard();
    oldCard->setVisible(false);
    m_selectedGraph = value;
    m_isTweening = true;
    if (animate == Animate::Yes)
        flipCards(oldCard, selectedCard(), {this, &TradeObjectGraphView::showSelectedCard});
    else
        showSelectedCard();
}

void TradeObjectGraphView::showSelectedCard() {
    selectedCard()->setVisible(true);
    m_isTweening = false;
}

void TradeObjectGraphView::updateNowGraphData(double change, double categoryMaxValue) {
    // The number changes when a flip starts, so the meter already takes figures while its card is
    // still hidden. Figures that come while it is not selected are dropped.
    if (m_selectedGraph == NOW_METER)
        m_nowGraph->update(change, categoryMaxValue);
}

void TradeObjectGraphView::updatePriceLabel(const std::vector<std::string>& forms) {
    if (m_selectedGraph == NOW_METER)
        m_nowGraph->updatePriceLabel(forms);
    else
        m_dailyGraph->updatePriceLabel(forms);
}

void TradeObjectGraphView::updateTimeframeGraphData(const std::vector<double>& series, double buyTimeRelative) {
    m_dailyGraph->update(series, buyTimeRelative);
}

} // namespace vq
