/*
 * Cuts the end off a day series for a graph range, thins it for the longest listed range and pads
 * it at the front, and supplies two fixed curves.
 */
#include "board/pairrace/RaceSeries.h"

#include <algorithm>

namespace vq {

namespace {

/// Minutes of the day series, by graph range.
constexpr int RANGE_POINTS[] = {10, 60, 360};
constexpr int WHOLE_DAY_POINTS = 720;
constexpr int THINNED_RANGE = 2;
constexpr int THINNING_STEP = 3;

/// Keeps about every third value.
void thin(std::vector<double>& series) {
    // Running from the back keeps the positions still to be visited valid after an erase. A step
    // drops two values, except the first, which finds only the last one: of 360 values 121 stay.
    for (auto position = std::ssize(series) - 1; position >= 0; position -= THINNING_STEP)
        series.erase(series.begin() + position, series.begin() + std::min(position + 2, std::ssize(series)));
}

} // namespace

std::vector<double> RaceSeries::ofDay(const std::vector<double>& daySeries, int range) {
    // A range outside the table, a negative one too, means the whole day.
    std::ptrdiff_t length = range >= 0 && range < std::ssize(RANGE_POINTS) ? RANGE_POINTS[range] : WHOLE_DAY_POINTS;
    std::vector<double> series(daySeries.end() - std::min(length, std::ssize(daySeries)), daySeries.end());
    if (range == THINNED_RANGE) {
        thin(series);
        // The target shrinks with the series, or the padding would stretch a thinned one back to
        // 360.
        length /= THINNING_STEP;
    }
    if (std::ssize(series) < length)
        series.insert(series.begin(), length - series.size(), 0);
    return series;
}

std::vector<double> RaceSeries::winCurve() {
    return {43,  53,  62,   70,   78,  84,  90,  94,  97,  99,  100, 100, 98,  95,  91,  86,  80,  72,
            64,  55,  46,   36,   25,  14,  3,   -8,  -19, -30, -40, -50, -59, -68, -76, -82, -88, -93,
            -96, -99, -100, -100, -98, -96, -92, -87, -81, -74, -66, -58, -48, -38, -28, -17, -6,  5};
}

std::vector<double> RaceSeries::loseCurve() {
    return {-30, -40, -50, -59, -68, -76, -82, -88, -93, -96, -99, -100, -100, -98, -96, -92, -87, -81, -74, -66,
            -58, -48, -38, -28, -17, -6,  5,   16,  27,  38,  48,  57,   66,   74,  81,  87,  92,  96,  98,  100,
            100, 99,  97,  93,  89,  83,  76,  69,  60,  51,  41,  31,   20,   9,   -2,  -13, -24, -34, -45};
}

} // namespace vq
