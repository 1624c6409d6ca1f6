#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace vq {

/// The monkey's own chance, apart from the game's, and the same with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_bits(seed) {}

    double fraction() { return static_cast<double>(m_bits() >> 11) * 0x1p-53; }
    double between(double low, double high) { return low + (high - low) * fraction(); }
    bool chance(double probability) { return fraction() < probability; }
    int below(std::size_t count) { return static_cast<int>(m_bits() % count); }

    template <class Choices>
    auto pick(const Choices& choices) {
        return choices[below(std::size(choices))];
    }

private:
    std::mt19937_64 m_bits;
};

} // namespace vq
