#pragma once

#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace vq {

/// A range lookup: pairs of an upper bound and a value, in ascending order of bound.
template <typename T = int>
struct ABRangeTest {
    using Map = std::vector<std::pair<double, T>>;

    ABRangeTest(Map ranges = {}, double lookedUp = std::numeric_limits<int>::min())
        : map(std::move(ranges)), key(lookedUp) {}

    /// The value of the first pair whose bound is at least the key.
    std::optional<T> value() const {
        for (const auto& [bound, answer] : map) {
            if (key <= bound)
                return answer;
        }
        return std::nullopt;
    }

    Map map;
    double key;
};

/// The frame of the mascot clip for a level number.
struct ABRangeTestLevelBull : ABRangeTest<int> {
    explicit ABRangeTestLevelBull(int levelNumber);
    int value() const { return ABRangeTest::value().value_or(0); }
};

/// The index of the level shield picture, 0 to 9, for a level.
struct ABRangeTestLevelShield : ABRangeTest<int> {
    explicit ABRangeTestLevelShield(int level);
    int value() const { return ABRangeTest::value().value_or(0); }
};

} // namespace vq
