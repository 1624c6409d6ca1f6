/*
 * Unpacks one channel of an image into floats and blurs it with sliding sums that move down all
 * columns at once. Widthwise blurring reuses the same code by turning the plane on its side and
 * back. Each pass reads m_values, writes m_spare and swaps the two.
 */
#include "runtime/display/paint/ChannelPlane.h"

#include "runtime/display/paint/KeptPicture.h"

#include <algorithm>

namespace vq {

ChannelPlane::ChannelPlane(const QImage& image, int shift)
    : m_width(image.width()), m_height(image.height()), m_values(size_t(m_width) * m_height) {
    for (int y = 0; y < m_height; ++y) {
        const QRgb* pixels = rowOf(image, y);
        std::transform(pixels, pixels + m_width, row(y), [shift](QRgb pixel) { return int(pixel >> shift & 0xFF); });
    }
}

void ChannelPlane::blur(double boxWidth, double boxHeight, int passes) {
    // Both blurColumns() and transpose() write here, so it needs its full size first; turning the
    // plane does not change that size.
    m_spare.resize(m_values.size());
    for (int pass = 0; pass < passes && boxHeight > 1; ++pass)
        blurColumns(boxHeight);
    if (boxWidth <= 1)
        return;
    // Columns blur side by side, which is far quicker than running along each row.
    transpose();
    for (int pass = 0; pass < passes; ++pass)
        blurColumns(boxWidth);
    transpose();
}

void ChannelPlane::blurColumns(double box) {
    // A box of 4 gives radius 1, rim weight 0.5 and share 0.25: three whole rows and two half
    // rows.
    const int radius = static_cast<int>((box - 1) / 2);
    const auto rimWeight = static_cast<float>((box - 1) / 2 - radius);
    const auto share = static_cast<float>(1 / box);
    const int width = m_width;
    const std::vector<float> outside(width);
    const auto rowAt = [&](int y) { return y >= 0 && y < m_height ? row(y) : outside.data(); };

    std::vector<float> window(width);
    float* sums = window.data();
    // Sums up the window of row 0; the rows above it count as 0.
    for (int y = 0; y <= radius && y < m_height; ++y)
        std::transform(sums, sums + width, row(y), sums, std::plus());
    for (int y = 0; y < m_height; ++y) {
        const float* above = rowAt(y - radius - 1);
        const float* top = rowAt(y - radius);
        const float* below = rowAt(y + radius + 1);
        float* blurred = m_spare.data() + size_t(y) * width;
        for (int x = 0; x < width; ++x)
            blurred[x] = (sums[x] + rimWeight * (above[x] + below[x])) * share;
        // Moves the window on to the next row, so it must follow the loop above, which still needs
        // the sums for this one.
        for (int x = 0; x < width; ++x)
            sums[x] += below[x] - top[x];
    }
    m_values.swap(m_spare);
}

void ChannelPlane::transpose() {
    // A band of rows at a time stays in the processor's cache.
    constexpr int BAND = 16;
    const float* from = m_values.data();
    float* to = m_spare.data();
    const size_t width = m_width;
    const size_t height = m_height;
    for (size_t top = 0; top < height; top += BAND) {
        const size_t bottom = std::min(top + BAND, height);
        for (size_t x = 0; x < width; ++x) {
            for (size_t y = top; y < bottom; ++y)
                to[x * height + y] = from[y * width + x];
        }
    }
    m_values.swap(m_spare);
    // From here on row() has to step by the new width.
    std::swap(m_width, m_height);
}

} // namespace vq
