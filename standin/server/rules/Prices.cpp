#include "standin/server/rules/Prices.h"

#include "standin/server/rules/Dice.h"
#include "standin/server/rules/Time.h"

#include <cmath>

namespace vq::standin {
namespace {

/// One layer of a price's wandering: a new random height every `period`, up to `height` either way.
struct Wave {
    int64_t period;
    double height;
};

// The short waves are far taller than a real market's, so that a trade of one minute is worth watching.
constexpr Wave WAVES[] = {
    {3 * SECOND, 0.005}, {11 * SECOND, 0.02}, {31 * SECOND, 0.065}, {110 * SECOND, 0.05}, {7 * MINUTE, 0.025},
    {41 * MINUTE, 0.03}, {5 * HOUR, 0.035},   {43 * HOUR, 0.06},    {9 * DAY, 0.1},
};

double heightAt(const Wave& wave, uint64_t key, int64_t time) {
    // Each asset's waves turn at moments of their own.
    time += static_cast<int64_t>(key % static_cast<uint64_t>(wave.period));
    const auto crest = [&](int64_t index) {
        return Dice({key, static_cast<uint64_t>(wave.period), static_cast<uint64_t>(index)}).fraction() * 2 - 1;
    };
    const int64_t index = time / wave.period;
    const double progress = static_cast<double>(time % wave.period) / static_cast<double>(wave.period);
    return wave.height * std::lerp(crest(index), crest(index + 1), progress);
}

} // namespace

double Prices::at(const Instrument& instrument, int64_t time) const {
    return held(instrument, time).value_or(simulated(*instrument.asset, time));
}

double Prices::trend(const Instrument& instrument, int64_t time) const {
    return held(instrument, time).value_or(simulated(*instrument.asset, time, MINUTE));
}

double Prices::opening(const Instrument& instrument, int64_t time) const {
    return simulated(*instrument.asset, startOfDay(time));
}

void Prices::hold(const Instrument& instrument, int64_t time, double price) {
    m_held[instrument.id][time] = price;
}

std::optional<double> Prices::held(const Instrument& instrument, int64_t time) const {
    const auto prices = m_held.find(instrument.id);
    if (prices == m_held.end())
        return std::nullopt;
    const auto later = prices->second.upper_bound(time);
    return later == prices->second.begin() ? std::nullopt : std::optional(std::prev(later)->second);
}

double Prices::simulated(const Asset& asset, int64_t time, int64_t shortestPeriod) const {
    const auto assetNumber = static_cast<uint64_t>(&asset - assets().data());
    const auto key = static_cast<uint64_t>(Dice({m_seed, assetNumber}).between(0, INT64_MAX - 1));
    double height = 0;
    for (const Wave& wave : WAVES) {
        if (wave.period >= shortestPeriod)
            height += heightAt(wave, key, time);
    }
    return rounded(asset.typicalPrice * std::exp(height));
}

double percentChange(double from, double to) {
    return (to / from - 1) * 100;
}

double rounded(double value) {
    // Adding 0 turns a negative zero into a plain one.
    return std::round(value * 10'000) / 10'000 + 0.0;
}

} // namespace vq::standin
