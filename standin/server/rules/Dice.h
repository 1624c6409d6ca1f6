#pragma once

#include <cstdint>
#include <initializer_list>

namespace vq::standin {

/// Repeatable chance: the same keys give the same throws, on every machine and after every restart.
class Dice {
public:
    Dice(std::initializer_list<uint64_t> keys) {
        for (const uint64_t key : keys)
            m_state = next() ^ key;
    }

    /// From 0 up to, but not including, 1.
    double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }

    /// Both ends are included.
    int64_t between(int64_t lowest, int64_t highest) {
        return lowest + static_cast<int64_t>(next() % static_cast<uint64_t>(highest - lowest + 1));
    }

    template <typename List>
    const auto& pick(const List& list) {
        return list[next() % list.size()];
    }

private:
    /// The SplitMix64 generator.
    uint64_t next() {
        uint64_t bits = m_state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    uint64_t m_state = 0;
};

} // namespace vq::standin
