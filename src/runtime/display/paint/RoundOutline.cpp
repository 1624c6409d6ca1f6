/*
 * Grows the shape in an image's alpha by a radius and returns how much of each pixel the result
 * covers. Each edge pixel stamps a cone of depths into a field that keeps the highest value, and
 * the pixels within the shape are marked as deep inside. A linear ramp around depth 0 then turns
 * the field into coverage.
 */
#include "runtime/display/paint/RoundOutline.h"

#include "runtime/display/paint/KeptPicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vq {

namespace {

/// Depths are fixed-point, in steps of 1/64 pixel, and are compared eight at a time.
constexpr int STEPS = 64;
constexpr int LANES = 8;
constexpr int16_t FAR_OUTSIDE = -30000;
// Above any stamp for ordinary radii, so a later stamp nearby does not lower it.
constexpr int16_t FAR_INSIDE = 30000;
using Lanes = int16_t __attribute__((vector_size(LANES * sizeof(int16_t))));

/// For each pixel, how far inside the outline it lies: the upper envelope of a cone stamped on every edge pixel.
class DepthField {
public:
    // The cone's width is rounded up to whole groups of lanes: a reach of 5 needs 11 columns and
    // gets 16. The field's margins let a stamp at any pixel hang over the image.
    DepthField(QSize size, double radius, int reach)
        : m_reach(reach),
          m_coneWidth((2 * reach + LANES) / LANES * LANES),
          m_stride(size.width() + m_coneWidth),
          m_depths(size_t(m_stride) * (size.height() + 2 * reach), FAR_OUTSIDE) {
        m_cone.reserve(m_coneWidth * (2 * reach + 1));
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x < m_coneWidth - reach; ++x)
                m_cone.push_back(static_cast<int16_t>((radius - 0.5 - std::sqrt(x * x + y * y)) * STEPS));
        }
    }

    int16_t* row(int y) { return m_depths.data() + size_t(y + m_reach) * m_stride + m_reach; }

    // Alpha moves the edge by up to one pixel: 255 lifts the cone by 64 steps, 128 by 32.
    void stamp(int x, int y, int alpha) {
        const auto lift = static_cast<int16_t>(alpha * STEPS / 255);
        const int16_t* cone = m_cone.data();
        int16_t* line = row(y - m_reach) + x - m_reach;
        for (int rows = 2 * m_reach + 1; rows > 0; --rows, line += m_stride) {
            for (int column = 0; column < m_coneWidth; column += LANES, cone += LANES)
                raise(line + column, cone, lift);
        }
    }

private:
    static void raise(int16_t* depths, const int16_t* cone, int16_t lift) {
        Lanes old;
        Lanes raised;
        std::memcpy(&old, depths, sizeof old);
        std::memcpy(&raised, cone, sizeof raised);
        raised += lift;
        raised = raised > old ? raised : old;
        std::memcpy(depths, &raised, sizeof raised);
    }

    int m_reach;
    int m_coneWidth;
    int m_stride;
    std::vector<int16_t> m_depths;
    std::vector<int16_t> m_cone;
};

} // namespace

Coverage RoundOutline::around(const QImage& image) const {
    const int width = image.width();
    const int height = image.height();
    DepthField field(image.size(), radius, static_cast<int>(reach()));
    // The outermost pixels are left out, as the edge test reads all four neighbours.
    for (int y = 1; y < height - 1; ++y) {
        const QRgb* row = rowOf(image, y);
        const QRgb* above = rowOf(image, y - 1);
        const QRgb* below = rowOf(image, y + 1);
        for (int x = 1; x < width - 1; ++x) {
            const int alpha = qAlpha(row[x]);
            if (alpha < leastAlpha)
                continue;
            // Alpha is the top byte of a pixel, so the smallest value also has the smallest alpha.
            const bool isOnEdge = qAlpha(std::min({row[x - 1], row[x + 1], above[x], below[x]})) < alpha;
            if (isOnEdge)
                field.stamp(x, y, alpha);
            else
                field.row(y)[x] = FAR_INSIDE;
        }
    }

    Coverage coverage(size_t(width) * height);
    // With softness 1 this is 1024: depth 0 gives 128, half a pixel inside gives 255 and half a
    // pixel outside gives 0.
    const int slope = static_cast<int>(256 * 256 / (STEPS * softness));
    for (int y = 0; y < height; ++y) {
        std::transform(field.row(y), field.row(y) + width, coverage.data() + size_t(y) * width,
                       [slope](int depth) { return std::clamp(128 + (depth * slope >> 8), 0, 255); });
    }
    return coverage;
}

} // namespace vq
