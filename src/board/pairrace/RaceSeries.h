#pragma once

#include <vector>

// What the race lines show while no race runs.
namespace vq::RaceSeries {

/// The end of a day series for a graph range of the start panel, filled at its front with zeros when it is short.
std::vector<double> ofDay(const std::vector<double>& daySeries, int range);

/// The fixed flourishes of a finished race.
std::vector<double> winCurve();
std::vector<double> loseCurve();

} // namespace vq::RaceSeries
