#pragma once

#include <cstdint>

namespace vq {

/// Recolours a view: each channel (0 to 255) becomes channel * multiplier + offset. The alpha multiplier applies on
/// top of the view's own alpha. `ColorTransform{}` changes nothing.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    /// Mixes `color` in; at strength 1 the view is that one flat colour and keeps its alpha.
    static ColorTransform tint(uint32_t color, double strength = 1);

    /// This transform followed by `next`.
    ColorTransform then(const ColorTransform& next) const;
    bool operator==(const ColorTransform&) const = default;
};

} // namespace vq
