#pragma once

#include "runtime/base/Timer.h"
#include "ui/views/BaseController.h"

#include <string>
#include <vector>

namespace vq {

class BitmapData;
class TextField;

struct DailyGraphOptions {
    /// A series is cut to its newest so many values, and a shorter one fills its share of the width. 0 is no limit.
    int maxItems = 0;
    std::vector<double> series = {};
    /// The fills above and below the zero line. The first one's width is that of a column.
    Ref<BitmapData> upPattern = nullptr;
    Ref<BitmapData> downPattern = nullptr;
};

/// The timeframe graph: a series of changes in percent as columns about a zero line, with a marker for the buy.
class DailyGraph : public BaseController {
public:
    explicit DailyGraph(Size size, const DailyGraphOptions& options = {});

    /// The buy lies that share of the series' span back: 0 is now, and 1 the oldest value. Below 0, or NaN, is no buy.
    void update(const std::vector<double>& series, double buyTimeRelative = -1);
    void drawBuyPriceTimeLine(double buyTimeRelative = -1, double buyValue = 1);
    void updatePriceLabel(const std::vector<std::string>& forms);
    /// Reveals the columns from left to right, behind a glowing band.
    void swish();
    void clear();

    void resume() override;
    void resign() override;

    /// The value that each column shows.
    const std::vector<double>& columns() const { return m_drawGraphData; }

private:
    void buildLayers();
    void sample(std::vector<double> series);
    void drawSide(double sign, const Ref<BitmapData>& pattern, uint32_t plainColor);
    double heightOf(double value) const;
    double columnsWidth() const { return m_drawGraphData.size() * m_pixelStep; }

    DailyGraphOptions m_options;
    int m_pixelStep;
    double m_maxValue = 0;
    std::vector<double> m_drawGraphData;
    Ref<Shape> m_container;
    Ref<Shape> m_mask;
    Ref<Shape> m_glowShape;
    Ref<Shape> m_glowMask;
    Ref<Sprite> m_pricePointer;
    Ref<TextField> m_priceTextField;
    Timer m_replay;
};

} // namespace vq
