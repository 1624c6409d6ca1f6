#pragma once

#include "runtime/base/Timer.h"
#include "runtime/display/Sprite.h"

#include <string>
#include <vector>

namespace vq {

class DailyGraph;
class EQ;

/// The graph area of a panel: two cards, one with the now meter and one with the timeframe graph.
class TradeObjectGraphView : public Sprite {
public:
    static constexpr int NOW_METER = 0;
    /// So is any other selection above 0.
    static constexpr int TIMEFRAME_GRAPH = 1;

    enum class Animate { No, Yes };

    TradeObjectGraphView();

    int selectedGraph() const { return m_selectedGraph; }
    /// Of the selections that are made during a flip, the last is carried out after it.
    void setSelectedGraph(int value, Animate animate = Animate::Yes);

    /// These two reach only the selected graph.
    void updateNowGraphData(double change, double categoryMaxValue);
    void updatePriceLabel(const std::vector<std::string>& forms);
    void updateTimeframeGraphData(const std::vector<double>& series, double buyTimeRelative = -1);

private:
    Ref<Sprite> addCard(const char* symbol, const Ref<DisplayObject>& graph);
    const Ref<Sprite>& selectedCard() const;
    void showSelectedCard();

    Ref<EQ> m_nowGraph;
    Ref<DailyGraph> m_dailyGraph;
    Ref<Sprite> m_graphNowContainer;
    Ref<Sprite> m_graphTimeframeContainer;
    int m_selectedGraph = NOW_METER;
    bool m_isTweening = false;
    Timer m_retry;
};

} // namespace vq
