#pragma once

#include "standin/content/World.h"

#include <cstdint>
#include <map>
#include <optional>

namespace vq::standin {

/// Prices as a function of the seed, the asset and the time. Nothing is stored, so they go on while nobody plays.
class Prices {
public:
    explicit Prices(uint64_t seed) : m_seed(seed) {}

    double at(const Instrument& instrument, int64_t time) const;
    /// The price without its waves of less than a minute, which a graph of minutes would show as mere noise.
    double trend(const Instrument& instrument, int64_t time) const;
    /// The price that the day's change is measured from.
    double opening(const Instrument& instrument, int64_t time) const;

    /// For tests: the instrument has this price from `time` on.
    void hold(const Instrument& instrument, int64_t time, double price);

private:
    std::optional<double> held(const Instrument& instrument, int64_t time) const;
    double simulated(const Asset& asset, int64_t time, int64_t shortestPeriod = 0) const;

    uint64_t m_seed;
    std::map<int, std::map<int64_t, double>> m_held; ///< By instrument, then by time.
};

/// By how many percent `to` lies above `from`.
double percentChange(double from, double to);

/// To four decimals, as prices and percentages go over the wire.
double rounded(double value);

} // namespace vq::standin
