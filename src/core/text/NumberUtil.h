#pragma once

namespace vq {

/// Clamping into a range. When `min` is above `max` the result is `min`; NaN passes through.
class NumberUtil {
public:
    NumberUtil() = delete;

    static constexpr double normalizeNumber(double value, double min, double max) { return normalize(value, min, max); }
    static constexpr int normalizeInt(int value, int min, int max) { return normalize(value, min, max); }

private:
    template <class Number>
    static constexpr Number normalize(Number value, Number min, Number max) {
        const Number capped = value > max ? max : value;
        return capped < min ? min : capped;
    }
};

} // namespace vq
