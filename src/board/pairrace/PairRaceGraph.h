#pragma once

#include "runtime/display/Sprite.h"

#include <vector>

namespace vq {

/// One line of a race: a trail of point clips that grows from left to right over about 24 frames.
class PairRaceGraph : public Sprite {
public:
    /// With `maxItems` above 0 only that many of the newest values show. `patternClass` names the points' symbol.
    PairRaceGraph(double width, double height, int maxItems, std::string patternClass, uint32_t lineColor);

    /// `min` lies on the bottom edge and `max` on the top edge. A level line of `zeroLineWidth` (negative: the graph's
    /// width) marks the first value.
    void update(const std::vector<double>& data, double min, double max, double zeroLineWidth = 0);

    /// A new size counts from the next update.
    double graphWidth() const { return m_size.width; }
    void setGraphWidth(double width) { m_size.width = width; }
    double graphHeight() const { return m_size.height; }
    void setGraphHeight(double height) { m_size.height = height; }

    /// Pixels for each unit of value; negative, since higher values lie further up.
    static double scaleFor(double height, double min, double max);

private:
    void clear();
    void drawBatch();
    void drawPoint(std::size_t index);
    void drawLine(Point from, Point to, uint32_t color, double alpha);

    Size m_size;
    int m_maxItems;
    std::string m_patternClass;
    uint32_t m_lineColor;
    Ref<Sprite> m_pointLayer;
    double m_zeroLineWidth = 0;
    std::vector<Point> m_points;
    std::size_t m_pointsDrawn = 0;
    int m_batchSize = 0;
};

} // namespace vq
