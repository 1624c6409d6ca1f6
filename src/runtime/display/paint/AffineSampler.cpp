/*
 * Fills a target picture by walking it row by row and looking up, for each pixel, the matching
 * place in the source. A row's start goes through the matrix in floating point; from there the row
 * advances by a constant fixed-point step, so rounding errors in the step cannot build up beyond
 * one row. Each lookup blends the four source pixels around the place, and pixels beyond the
 * source's edge count as transparent.
 */
#include "runtime/display/paint/AffineSampler.h"

#include "runtime/base/Numbers.h"
#include "runtime/display/paint/KeptPicture.h"

namespace vq {

namespace {

constexpr int FRACTION_BITS = 24;
constexpr int WEIGHT_BITS = 8;
constexpr unsigned FULL_WEIGHT = 1 << WEIGHT_BITS;

/// The limit leaves room to step across the widest picture without overflow.
int64_t toFixed(double value) {
    // At the limit a step is 2^46, so 65,536 steps come to 2^62, which still fits an int64_t.
    constexpr double LIMIT = 1 << 22;
    return toInt64(clampNumber(value, -LIMIT, LIMIT) * (1 << FRACTION_BITS));
}

// Takes the top eight bits of the fraction: 2.75 gives 192. For -0.25 the cell is -1 and the
// weight again 192, as the shift rounds down.
unsigned weightOf(int64_t fixed) {
    return fixed >> (FRACTION_BITS - WEIGHT_BITS) & (FULL_WEIGHT - 1);
}

/// From `first` toward `second`, two channels at a time.
QRgb mixed(QRgb first, QRgb second, unsigned weight) {
    constexpr QRgb LANES = 0x00FF00FF;
    // The two weights add up to 256, so a channel reaches at most 255 * 256 = 65,280 and cannot
    // spill into the next lane.
    const QRgb even = (first & LANES) * (FULL_WEIGHT - weight) + (second & LANES) * weight;
    const QRgb odd = (first >> 8 & LANES) * (FULL_WEIGHT - weight) + (second >> 8 & LANES) * weight;
    return (even >> 8 & LANES) | (odd & ~LANES);
}

/// A picture that is transparent all round, which softens its turned edges.
class Source {
public:
    explicit Source(const QImage& image)
        : m_pixels(rowOf(image, 0)),
          m_stride(image.bytesPerLine() / sizeof(QRgb)),
          m_width(image.width()),
          m_height(image.height()) {}

    QRgb sample(int64_t fixedX, int64_t fixedY) const {
        const int64_t x = fixedX >> FRACTION_BITS;
        const int64_t y = fixedY >> FRACTION_BITS;
        if (x >= 0 && y >= 0 && x < m_width - 1 && y < m_height - 1) {
            const QRgb* top = m_pixels + y * m_stride + x;
            return blend(top[0], top[1], top[m_stride], top[m_stride + 1], fixedX, fixedY);
        }
        // Column -1 still blends, since its right neighbours are column 0.
        if (x < -1 || y < -1 || x >= m_width || y >= m_height)
            return 0;
        return blend(at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1), fixedX, fixedY);
    }

private:
    QRgb at(int64_t x, int64_t y) const {
        return x >= 0 && y >= 0 && x < m_width && y < m_height ? m_pixels[y * m_stride + x] : 0;
    }

    static QRgb blend(QRgb topLeft, QRgb topRight, QRgb bottomLeft, QRgb bottomRight, int64_t fixedX, int64_t fixedY) {
        if (topLeft == topRight && topLeft == bottomLeft && topLeft == bottomRight)
            return topLeft;
        const unsigned across = weightOf(fixedX);
        return mixed(mixed(topLeft, topRight, across), mixed(bottomLeft, bottomRight, across), weightOf(fixedY));
    }

    const QRgb* m_pixels;
    int64_t m_stride;
    int64_t m_width;
    int64_t m_height;
};

} // namespace

void sampleAffine(QImage& target, const QImage& source, const Matrix& toSource) {
    constexpr Point PIXEL_CENTER{0.5, 0.5};
    const Source pixels(source);
    const int64_t stepX = toFixed(toSource.a);
    const int64_t stepY = toFixed(toSource.b);
    const int width = target.width();
    for (int y = 0; y < target.height(); ++y) {
        // Taking the half pixel off again makes whole coordinates mean pixel centres, so an
        // unchanged picture is sampled with weight 0 and stays sharp.
        const Point start = toSource.map(Point{0, double(y)} + PIXEL_CENTER) - PIXEL_CENTER;
        const int64_t startX = toFixed(start.x);
        const int64_t startY = toFixed(start.y);
        QRgb* row = rowOf(target, y);
        for (int x = 0; x < width; ++x)
            row[x] = pixels.sample(startX + x * stepX, startY + x * stepY);
    }
}

} // namespace vq
