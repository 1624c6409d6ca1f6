#pragma once

#include <QImage>
#include <vector>

namespace vq {

/// How much of each pixel something covers, 0 to 255, row by row.
using Coverage = std::vector<uint8_t>;

/// A round outline, in pixels.
struct RoundOutline {
    double radius = 1;
    /// The width of its fading edge; 1 is crisp.
    double softness = 1;
    /// Fainter pixels get no outline.
    int leastAlpha = 1;

    double reach() const { return radius + softness / 2 + 1; }
    /// The image's shape grown by the radius. A pixel's alpha places the edge within it, so curves stay smooth.
    Coverage around(const QImage& image) const;
};

} // namespace vq
