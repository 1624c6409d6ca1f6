/*
 * Turns a series of values into points and draws them in batches, one batch a frame. `update`
 * drops the old trail, works out every place in advance and listens for frames; `drawBatch` takes
 * the listener off once the last point is drawn. A new update may come in the middle of the growth
 * and simply starts over.
 */
#include "board/pairrace/PairRaceGraph.h"

#include "runtime/art/Symbols.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr int GROWTH_FRAMES = 24;
/// Every point plays at least this many frames of its clip.
constexpr int LEAST_POINT_FRAMES = 3;
constexpr double LINE_THICKNESS = 2;
constexpr double JOINT_ALPHA = 0.2;
constexpr uint32_t START_LEVEL_COLOR = 0x92D8EF;

} // namespace

PairRaceGraph::PairRaceGraph(double width, double height, int maxItems, std::string patternClass, uint32_t lineColor)
    : m_size{width, height},
      m_maxItems(maxItems),
      m_patternClass(std::move(patternClass)),
      m_lineColor(lineColor),
      m_pointLayer(addChild(make<Sprite>())) {
    ignorePointer();
}

double PairRaceGraph::scaleFor(double height, double min, double max) {
    // Equal bounds would divide by zero; a value equal to `min` lies on the bottom edge at any
    // scale. A height of 200 for values from 0 to 100 gives -2, so 50 lies 100 pixels above the
    // bottom.
    return max == min ? 1 : -height / (max - min);
}

void PairRaceGraph::update(const std::vector<double>& data, double min, double max, double zeroLineWidth) {
    m_zeroLineWidth = zeroLineWidth < 0 ? m_size.width : zeroLineWidth;
    clear();
    const int available = static_cast<int>(data.size());
    const int count = m_maxItems > 0 ? std::min(m_maxItems, available) : available;
    if (count == 0)
        return;

    const double scale = scaleFor(m_size.height, min, max);
    // The newest values are at the end of the data: of 100 values with room for 30, the first
    // drawn is number 70, counted from 0. Four points on a width of 400 lie at 0, 100, 200 and
    // 300, so the last one stops a step short of the right edge.
    for (int index = 0; index < count; ++index)
        m_points.push_back({index * m_size.width / count, (data[available - count + index] - min) * scale});
    // Rounded up, so that the growth never takes more than 24 batches: 50 points go 3 at a time
    // and need 17.
    m_batchSize = (count + GROWTH_FRAMES - 1) / GROWTH_FRAMES;
    addEventListener(Event::ENTER_FRAME, {this, &PairRaceGraph::drawBatch});
    drawBatch();
}

void PairRaceGraph::clear() {
    removeEventListener(Event::ENTER_FRAME, {this, &PairRaceGraph::drawBatch});
    m_pointLayer->removeChildren();
    m_pointLayer->graphics().clear();
    // Puts y = 0 on the bottom edge, which is what the negative scale counts from. A changed
    // height is taken up here.
    m_pointLayer->setY(m_size.height);
    m_points.clear();
    m_pointsDrawn = 0;
}

void PairRaceGraph::drawBatch() {
    const std::size_t end = std::min(m_pointsDrawn + m_batchSize, m_points.size());
    while (m_pointsDrawn < end)
        drawPoint(m_pointsDrawn++);
    if (m_pointsDrawn == m_points.size())
        removeEventListener(Event::ENTER_FRAME, {this, &PairRaceGraph::drawBatch});
}

void PairRaceGraph::drawPoint(std::size_t index) {
    const Point place = m_points[index];
    const Ref<MovieClip> clip = m_pointLayer->addChild(makeSymbol(m_patternClass));
    clip->setPosition(place);
    // Bigger batches enter the clip later: with 3 points a frame a clip of 30 frames starts at
    // frame 4, one of 6 frames at frame 3.
    clip->gotoAndPlay(std::min(1 + m_batchSize, clip->totalFrames() - LEAST_POINT_FRAMES));

    if (index == 0) {
        if (m_zeroLineWidth != 0)
            drawLine({0, place.y}, {m_zeroLineWidth, place.y}, START_LEVEL_COLOR, 1);
        return;
    }
    const Point previous = m_points[index - 1];
    // Points closer than the width of a clip need no line to join them.
    if (std::hypot(place.x - previous.x, place.y - previous.y) > clip->width())
        drawLine(previous, place, m_lineColor, JOINT_ALPHA);
}

void PairRaceGraph::drawLine(Point from, Point to, uint32_t color, double alpha) {
    m_pointLayer->graphics().lineStyle(LINE_THICKNESS, color, alpha).moveTo(from.x, from.y).lineTo(to.x, to.y);
}

} // namespace vq
