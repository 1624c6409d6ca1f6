#pragma once

#include "runtime/display/ColorMatrix.h"

#include <cstdint>
#include <variant>
#include <vector>

// Effects on a view's whole picture, applied in order:
//     label->setFilters({GlowFilter{.color = 0, .blurX = 3, .blurY = 3, .strength = 12},
//                        DropShadowFilter{.distance = 2, .angle = 70, .blurX = 0, .blurY = 0}});
// Lengths are design pixels and grow with the view. `quality` is the number of blur passes.

namespace vq {

/// A halo. A strong one (strength 4 or more) is a crisp, round outline about half its blur thick.
struct GlowFilter {
    uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;

    bool operator==(const GlowFilter&) const = default;
};

struct DropShadowFilter {
    double distance = 4;
    double angle = 45; ///< Degrees on screen: 0 is to the right, 90 is down.
    uint32_t color = 0;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;

    bool operator==(const DropShadowFilter&) const = default;
};

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;

    bool operator==(const BlurFilter&) const = default;
};

struct ColorMatrixFilter {
    ColorMatrix matrix;

    bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<GlowFilter, DropShadowFilter, BlurFilter, ColorMatrixFilter>;
using Filters = std::vector<Filter>;

} // namespace vq
