/*
 * Makes bilinear copies of 32-bit images, one requested rectangle at a time and four pixels per
 * step. The factories at the end choose between a plain fill, an upright stretch that reads places
 * and weights tabulated in its constructor, and a general matrix that steps through the source in
 * fixed point. Both kinds of sampling fetch pairs of horizontal neighbours, blend them with the
 * same integer mix and trim the last group of a row when storing it. Positions derive from the
 * copy's own coordinates rather than the piece's, so a pixel comes out alike in whichever piece it
 * is drawn.
 */
#include "runtime/display/paint/Resampler.h"

#include "runtime/display/paint/KeptPicture.h"
#include "runtime/display/paint/PixelMath.h"
#include "runtime/display/paint/QtTypes.h"

namespace vq {

namespace {

/// Places in the source are fixed-point numbers.
constexpr int FRACTION_BITS = 32;
constexpr int WEIGHT_BITS = 8;
// Source pixels to one pixel of the copy. In fixed point such a step takes 46 bits, which leaves
// room to multiply it by a column number.
constexpr double MOST_STEP = 1 << 14;

using TwoPixels = uint64_t;
using TwoPairs = uint64_t __attribute__((vector_size(16)));

// 1.5 becomes 0x180000000. The limit of 2^24 gives at most 2^56, far from overflowing, and NaN
// turns into the lower limit.
int64_t toFixed(double number) {
    return static_cast<int64_t>(limited(number, -PIXEL_LIMIT, PIXEL_LIMIT) * (int64_t{1} << FRACTION_BITS));
}

// Reads the pixel after `pixels` too, so that one must exist. On a little-endian machine the left
// pixel lands in the low half.
TwoPixels pairFrom(const QRgb* pixels) {
    TwoPixels pair;
    std::memcpy(&pair, pixels, sizeof pair);
    return pair;
}

/// Writes as many of the pixels as the row has room for.
void store(FourPixels pixels, QRgb* row, int room) {
    // The last group of a row may hold one to three pixels, and a full write there would run past
    // its end.
    if (room >= 4)
        std::memcpy(row, &pixels, sizeof pixels);
    else
        std::memcpy(row, &pixels, room * sizeof(QRgb));
}

/// Columns `first` up to `end` of a row.
struct ColumnSpan {
    int first;
    int end;

    /// Keeps the columns at which `start + step * column` lies between `low` and `high`.
    void keep(double start, double step, double low, double high) {
        // The place is the same for every column, so either all stay or none; dividing by the step
        // would give infinities or NaN.
        if (step == 0) {
            end = start > low && start < high ? end : first;
            return;
        }
        // A negative step meets `high` before `low`, so the crossings are put in order. With start
        // -2.3, step 0.5 and limits -1 and 10 they are 2.6 and 24.6, which keeps columns 3 to 24.
        const auto [from, to] = std::minmax({(low - start) / step, (high - start) / step});
        first = nearestPixel(limited(std::ceil(from), first, end));
        // Limited by the new `first`, so that an empty span never has its end before its start.
        end = nearestPixel(limited(std::ceil(to), first, end));
    }
};

/// Mixes neighbours by weights from 0 to 255 out of 256.
FourPixels between(FourPixels from, FourPixels to, FourPixels weights) {
    // The weights add up to 256, so 0 gives `from` exactly and a product stays within 16 bits.
    // Mixing 100 and 200 by 64 gives (100 * 192 + 200 * 64) / 256 = 125.
    const ChannelPairs far = forBothChannels(weights);
    const ChannelPairs near = 256 - far;
    const ChannelPairs even = evenChannels(from) * near + evenChannels(to) * far;
    const ChannelPairs odd = oddChannels(from) * near + oddChannels(to) * far;
    return FourPixels(even >> 8 | (odd & 0xFF00));
}

/// Mixes each of four pairs of neighbours.
FourPixels betweenPairs(TwoPairs firstTwo, TwoPairs lastTwo, FourPixels weights) {
    // The even places of the joined vectors hold the left pixel of each pair, the odd ones the
    // right.
    return between(__builtin_shufflevector(FourPixels(firstTwo), FourPixels(lastTwo), 0, 2, 4, 6),
                   __builtin_shufflevector(FourPixels(firstTwo), FourPixels(lastTwo), 1, 3, 5, 7), weights);
}

class Rotation : public Resampler {
public:
    Rotation(const QImage& source, QSize size, const Matrix& toSource)
        : Resampler(size, QImage::Format_ARGB32_Premultiplied),
          m_source(source),
          m_pixels(rowOf(source, 0)),
          m_stride(source.bytesPerLine() / sizeof(QRgb)),
          m_width(source.width()),
          m_height(source.height()),
          m_toSource(toSource) {}

    // The negated comparison also turns a NaN stretch into a blank piece.
    QImage piece(const QRect& area) const override {
        // What is squeezed that thin does not show.
        if (!(m_toSource.stretchX() < MOST_STEP))
            return blankImage(area.size());
        QImage image(area.size(), format());
        for (int y = 0; y < area.height(); ++y)
            fillRow(rowOf(image, y), {area.left(), area.right() + 1}, area.y() + y);
        return image;
    }

private:
    // Splits the row into blank ends, edges where some neighbours lie outside the source, and an
    // inside where all four exist and need no bounds checks.
    void fillRow(QRgb* row, ColumnSpan columns, int y) const {
        // From the middle of a pixel to the top left one of its four neighbours in the source.
        const Point start = m_toSource.map(Point{0.5, y + 0.5}) - Point{0.5, 0.5};
        ColumnSpan touched = columns;
        // From -1 up to the width, at least one neighbour can still lie in the source: at -0.7 the
        // right one is column 0.
        touched.keep(start.x, m_toSource.a, -1, m_width);
        touched.keep(start.y, m_toSource.b, -1, m_height);
        // The span is worked out in doubles but sampled in fixed point. This margin keeps their
        // rounding differences from reading beyond the image.
        constexpr double SAFETY = 0.01;
        ColumnSpan inside = touched;
        inside.keep(start.x, m_toSource.a, SAFETY, m_width - 1 - SAFETY);
        inside.keep(start.y, m_toSource.b, SAFETY, m_height - 1 - SAFETY);
        // A source one pixel wide or high has no second neighbour. Its limits above are reversed,
        // and keep() would put them in order instead of leaving nothing.
        const bool hasInside = m_width > 1 && m_height > 1;
        // A whole number of fours, since sample() fetches all four lanes even for a shorter group.
        // Of 13 columns, 12 stay and the last goes to the edge.
        inside.end = hasInside ? inside.end - (inside.end - inside.first) % 4 : inside.first;

        // Packs the pair as pairFrom() reads it, with the right neighbour in the high half.
        const auto nearEdge = [this](int64_t x, int64_t y) {
            return TwoPixels{pixelAt(x + 1, y)} << 32 | pixelAt(x, y);
        };
        const auto at = [&](int column) { return row + column - columns.first; };
        std::fill(row, at(touched.first), 0);
        sample(at(touched.first), {touched.first, inside.first}, start, nearEdge);
        sample(at(inside.first), inside, start, [pixels = m_pixels, stride = m_stride](int64_t x, int64_t y) {
            return pairFrom(pixels + y * stride + x);
        });
        sample(at(inside.end), {inside.end, touched.end}, start, nearEdge);
        std::fill(at(touched.end), at(columns.end), 0);
    }

    QRgb pixelAt(int64_t x, int64_t y) const {
        return x >= 0 && x < m_width && y >= 0 && y < m_height ? m_pixels[y * m_stride + x] : 0;
    }

    // `pairAt` gives a source pixel and its right neighbour. It may be asked for up to three
    // columns past the span.
    template <class PairAt>
    void sample(QRgb* row, ColumnSpan span, Point start, const PairAt& pairAt) const {
        const int64_t stepX = toFixed(m_toSource.a);
        const int64_t stepY = toFixed(m_toSource.b);
        int64_t x = toFixed(start.x) + stepX * span.first;
        int64_t y = toFixed(start.y) + stepY * span.first;
        constexpr FourPixels LANES{0, 1, 2, 3};
        // The low 32 bits are the fraction, even below 0: -0.25 has the fraction 0.75, and the
        // shift below rounds its place down to -1.
        FourPixels fractionsX = uint32_t(x) + LANES * uint32_t(stepX);
        FourPixels fractionsY = uint32_t(y) + LANES * uint32_t(stepY);

        for (int column = span.first; column < span.end; column += 4) {
            const auto pair = [&](int lane, int down) {
                return pairAt((x + lane * stepX) >> FRACTION_BITS, ((y + lane * stepY) >> FRACTION_BITS) + down);
            };
            const TwoPairs upper[] = {{pair(0, 0), pair(1, 0)}, {pair(2, 0), pair(3, 0)}};
            const TwoPairs lower[] = {{pair(0, 1), pair(1, 1)}, {pair(2, 1), pair(3, 1)}};
            // If all sixteen neighbours are fully transparent, so is the result, and the blending
            // is skipped.
            const TwoPairs ink = upper[0] | upper[1] | lower[0] | lower[1];
            FourPixels mixed{};
            if (ink[0] | ink[1]) {
                const FourPixels weightsX = fractionsX >> (FRACTION_BITS - WEIGHT_BITS);
                mixed = between(betweenPairs(upper[0], upper[1], weightsX), betweenPairs(lower[0], lower[1], weightsX),
                                fractionsY >> (FRACTION_BITS - WEIGHT_BITS));
            }
            store(mixed, row + column - span.first, span.end - column);
            x += 4 * stepX;
            y += 4 * stepY;
            fractionsX += 4 * uint32_t(stepX);
            fractionsY += 4 * uint32_t(stepY);
        }
    }

    // Shares the pixel buffer that `m_pixels` points into and so keeps it alive.
    QImage m_source;
    const QRgb* m_pixels;
    int64_t m_stride;
    int m_width;
    int m_height;
    Matrix m_toSource;
};

/// For each pixel along one axis of a stretched copy, the nearer of its two sources and the weight of the farther.
struct Taps {
    std::vector<int> places;
    std::vector<uint32_t> weights;

    Taps(int count, double step, double start, int sourceLength) : places(count), weights(count) {
        for (int index = 0; index < count; ++index) {
            // From the middle of a pixel to the middle of its source. Doubling 4 pixels to 8 puts
            // index 1 at 0.25, which is place 0 with weight 64; index 7 at 3.25 is held at 3 with
            // weight 0.
            const int64_t place = toFixed(limited(start + step * (index + 0.5) - 0.5, 0, sourceLength - 1));
            places[index] = static_cast<int>(place >> FRACTION_BITS);
            weights[index] = uint32_t(place) >> (FRACTION_BITS - WEIGHT_BITS);
        }
    }
};

class Stretch : public Resampler {
public:
    // Three spare columns let stretchRow() load four places and weights at once at the right end.
    // Rows are taken singly and need none.
    Stretch(const QImage& source, QSize size, const Matrix& toSource)
        : Resampler(size, source.format()),
          m_source(source),
          m_across(size.width() + 3, toSource.a, toSource.tx, source.width()),
          m_down(size.height(), toSource.d, toSource.ty, source.height()) {}

    QImage piece(const QRect& area) const override {
        // A mirroring matrix makes the places fall from left to right.
        const auto [left, right] = std::minmax(m_across.places[area.left()], m_across.places[area.right()]);
        const int count = std::min(right + 2, m_source.width()) - left;

        QImage image(area.size(), format());
        // The extra entry is the right neighbour of the last source column, which is read though
        // its weight is 0. Lanes past the piece may read entries not filled here, but store()
        // drops them.
        std::vector<QRgb> mixedRow(m_source.width() + 1);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const int place = m_down.places[y];
            const FourPixels weights = FourPixels{} + m_down.weights[y];
            // The last row serves as its own lower neighbour. The upper row is then mixed into
            // this copy.
            std::copy_n(rowOf(m_source, std::min(place + 1, m_source.height() - 1)) + left, count, &mixedRow[left]);
            mixRow(rowOf(m_source, place) + left, &mixedRow[left], count,
                   [weights](FourPixels upper, FourPixels lower) { return between(upper, lower, weights); });
            stretchRow(mixedRow.data(), rowOf(image, y - area.y()), area.x(), area.width());
        }
        return image;
    }

private:
    void stretchRow(const QRgb* source, QRgb* row, int firstColumn, int width) const {
        const int* places = m_across.places.data() + firstColumn;
        const uint32_t* weights = m_across.weights.data() + firstColumn;
        for (int x = 0; x < width; x += 4) {
            const auto pair = [&](int lane) { return pairFrom(source + places[x + lane]); };
            FourPixels fourWeights;
            std::memcpy(&fourWeights, weights + x, sizeof fourWeights);
            store(betweenPairs(TwoPairs{pair(0), pair(1)}, TwoPairs{pair(2), pair(3)}, fourWeights), row + x,
                  width - x);
        }
    }

    QImage m_source;
    Taps m_across;
    Taps m_down;
};

class Fill : public Resampler {
public:
    Fill(QRgb color, QSize size)
        : Resampler(size, qAlpha(color) == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied),
          m_color(color) {}

    QImage piece(const QRect& area) const override {
        QImage image(area.size(), format());
        // Written as it is, so the colour has to be premultiplied already.
        image.fill(m_color);
        return image;
    }

private:
    QRgb m_color;
};

} // namespace

std::shared_ptr<const Resampler> Resampler::filling(QRgb color, QSize size) {
    return std::make_shared<Fill>(color, size);
}

std::shared_ptr<const Resampler> Resampler::stretching(const QImage& source, QSize size, const Matrix& toSource) {
    return std::make_shared<Stretch>(source, size, toSource);
}

std::shared_ptr<const Resampler> Resampler::rotating(const QImage& source, QSize size, const Matrix& toSource) {
    return std::make_shared<Rotation>(source, size, toSource);
}

} // namespace vq
