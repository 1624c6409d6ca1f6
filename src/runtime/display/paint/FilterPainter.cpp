/*
 * Works out how much room glows, shadows, blurs and colour matrices need around a picture, and
 * applies them to its pixels in place. inPixels() turns each filter into an effect measured in
 * pixels, and the type of that effect picks the apply() overload. A glow or shadow first gets one
 * coverage byte per pixel from the picture's alpha; its colour, faded by that coverage, is then
 * mixed in row by row. No step enlarges the image, so it must already have the border that
 * filterMargins() gives for the same filters and scale. Filters run in list order, each on the
 * result of the one before.
 */
#include "runtime/display/paint/FilterPainter.h"

#include "runtime/display/paint/ChannelPlane.h"
#include "runtime/display/paint/KeptPicture.h"
#include "runtime/display/paint/Parallel.h"
#include "runtime/display/paint/PixelMath.h"
#include "runtime/display/paint/QtTypes.h"
#include "runtime/display/paint/RoundOutline.h"

namespace vq {

namespace {

constexpr int ALPHA_SHIFT = 24;
// The box and distance limits hold after scaling, in pixels, so a huge filter or zoom cannot make
// the margins grow without bound.
constexpr double MAX_BOX = 200;
constexpr double MAX_DISTANCE = 500;
constexpr double MAX_STRENGTH = 1000;
constexpr double MAX_OUTLINE_RADIUS = 48;
constexpr int MAX_PASSES = 3;

/// A blur in pixels.
struct Blur {
    double width = 0;
    double height = 0;
    int passes = 1;

    template <class AnyFilter>
    Blur(const AnyFilter& filter, double scale)
        : width(limited(filter.blurX * scale, 0, MAX_BOX)),
          height(limited(filter.blurY * scale, 0, MAX_BOX)),
          passes(std::clamp(filter.quality, 1, MAX_PASSES)) {}

    bool isSharp() const { return width <= 1 && height <= 1; }
    QMargins margins() const { return {reach(width), reach(height), reach(width), reach(height)}; }
    // Each pass spreads a pixel by half of what the box has beyond that pixel, and the passes add
    // up: a box of 5 over two passes reaches 2 * pixelsFor(2). A box of up to 1 spreads nothing.
    int reach(double box) const { return box > 1 ? passes * pixelsFor((box - 1) / 2) : 0; }
};

/// A glow or a shadow, in pixels.
struct Halo {
    Blur blur;
    QRgb color;
    float strength;
    bool isInner;
    QPoint offset;
    std::optional<RoundOutline> outline;

    template <class AnyFilter>
    Halo(const AnyFilter& filter, double scale)
        : blur(filter, scale),
          color(qPremultiply(toQt(filter.color, filter.alpha).rgba())),
          strength(static_cast<float>(limited(filter.strength, 0, MAX_STRENGTH))),
          isInner(filter.inner) {
        if constexpr (std::is_same_v<AnyFilter, DropShadowFilter>) {
            const double distance =
                std::isnan(filter.distance) ? 0 : limited(filter.distance * scale, -MAX_DISTANCE, MAX_DISTANCE);
            // The offset is in whole pixels, so that mixHalo() can shift the coverage by plain
            // indexing. A glow keeps the zero offset.
            offset =
                nearestPixel(Matrix::rotation(std::isfinite(filter.angle) ? filter.angle : 0).map(Point{distance, 0}));
        }
        // Must come last, since asOutline() reads the blur, the strength and the side set above.
        outline = asOutline(scale);
    }

    bool shows() const { return strength > 0 && color != 0; }

    /// A box blur that strong would saturate into a square, jagged rim; a round outline of the same weight replaces it.
    std::optional<RoundOutline> asOutline(double scale) const {
        const double box = blur.width;
        if (isInner || box == 0 || box != blur.height || strength < (blur.passes == 1 ? 4 : 8))
            return std::nullopt;
        // A box has a variance of box * box / 12, and the variances of successive passes add up.
        const double deviation = box * std::sqrt(blur.passes / 12.0);
        // One pass turns a straight edge into a linear ramp as wide as the box. Multiplied by the
        // strength, that ramp is half covered at box * (0.5 - 0.5 / strength) outside the edge and
        // box / strength wide: a box of 10 at strength 10 gives 4.5, plus 0.35 at scale 1, and a
        // softness of 1. More passes come close to a Gaussian, hence the logarithm.
        const double radius = blur.passes == 1 ? box * (0.5 - 0.5 / strength) + 0.35 * scale
                                               : deviation * (0.85 * std::sqrt(2 * std::log(strength)) - 0.5);
        const double softness = blur.passes == 1 ? box / strength : deviation * 2 / std::sqrt(strength);
        // Without an outline, margins() and coverageOf() both fall back to the blur, so the two
        // stay in step.
        if (radius > MAX_OUTLINE_RADIUS)
            return std::nullopt;
        return RoundOutline{radius, std::max(softness, 1.0), pixelsFor(128 / strength)};
    }

    QMargins margins() const {
        if (!shows())
            return {};
        const QMargins spread = outline ? QMargins() + pixelsFor(outline->reach()) : blur.margins();
        if (isInner)
            return spread;
        // An outer halo needs extra room on the sides it is moved toward: an offset of (3, -2)
        // adds 3 on the right and 2 at the top. An inner one stays within the picture.
        return spread + QMargins(std::max(-offset.x(), 0), std::max(-offset.y(), 0), std::max(offset.x(), 0),
                                 std::max(offset.y(), 0));
    }
};

/// Writes `change` of each pixel of `from` into `to`, which has its size and may be `from` itself. The cores share the
/// rows, so `change` must keep to the rules of Parallel.h.
template <class Change>
void changePixels(const QImage& from, QImage& to, const Change& change) {
    const auto* source = from.constBits();
    // bits() may detach the image, so it is called once here and not by the cores.
    auto* target = to.bits();
    const qsizetype sourceRow = from.bytesPerLine();
    const qsizetype targetRow = to.bytesPerLine();
    const int width = from.width();
    inBands(from.rect(), [&](const QRect& band) {
        for (int y = band.top(); y <= band.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(source + y * sourceRow);
            std::transform(row, row + width, reinterpret_cast<QRgb*>(target + y * targetRow), change);
        }
    });
}

// Rounds and clamps while still in float, as converting a float that is out of range is undefined:
// 127.5 gives 128, -3 gives 0 and 300 gives 255. With 0 as the first argument of std::max, NaN
// also ends as 0.
uint8_t toByte(float value) {
    return static_cast<uint8_t>(static_cast<int>(std::min(std::max(0.0f, value + 0.5f), 255.0f)));
}

Coverage coverageOf(const QImage& image, const Halo& halo) {
    if (halo.outline)
        return halo.outline->around(image);
    const int width = image.width();
    Coverage coverage(size_t(width) * image.height());
    // Strength above 1 would only roughen the edges of a hard shadow.
    if (halo.blur.isSharp() && halo.strength >= 1 && !halo.isInner) {
        // Reads all rows as one run. That holds for a 32 bit image with its own memory, whose rows
        // have no padding, but not for a part of a wider image.
        const QRgb* pixels = rowOf(image, 0);
        std::transform(pixels, pixels + coverage.size(), coverage.data(), [](QRgb pixel) { return qAlpha(pixel); });
        return coverage;
    }
    ChannelPlane alpha(image, ALPHA_SHIFT);
    alpha.blur(halo.blur.width, halo.blur.height, halo.blur.passes);
    const float* blurred = std::as_const(alpha).row(0);
    // An inner rim is strong where the blurred alpha is low, so the ramp is turned round to
    // strength * (255 - value): at strength 2 a blurred alpha of 200 gives 110 inside, but 400,
    // capped at 255, outside.
    const float base = halo.isInner ? 255 * halo.strength : 0;
    const float slope = halo.isInner ? -halo.strength : halo.strength;
    std::transform(blurred, blurred + coverage.size(), coverage.data(),
                   [=](float value) { return toByte(base + slope * value); });
    return coverage;
}

/// Replaces each pixel with `mix(pixel, the halo's colour there)`.
template <class Mix>
void mixHalo(QImage& image, const Halo& halo, const Mix& mix) {
    const Coverage coverage = coverageOf(image, halo);
    const int width = image.width();
    // Where the moved coverage still lands on the image. If the offset carries it off altogether,
    // this is empty and every row keeps the value of `beyond`.
    const QRect covered = image.rect().translated(halo.offset) & image.rect();
    // Pixels that the moved coverage does not reach count as lying outside the shape, where alpha
    // is 0: full rim for an inner halo, nothing for an outer one.
    const uint8_t beyond = halo.isInner ? toByte(255 * halo.strength) : 0;
    const FourPixels color = FourPixels{} + halo.color;
    std::vector<uint32_t> line(width);
    for (int y = 0; y < image.height(); ++y) {
        std::fill(line.begin(), line.end(), beyond);
        if (y >= covered.top() && y <= covered.bottom()) {
            // Steps back by the offset to the pixel that the coverage came from. With an offset of
            // (3, 2), the image's pixel (3, 2) takes the first byte.
            const size_t start = size_t(y - halo.offset.y()) * width + covered.x() - halo.offset.x();
            std::copy_n(coverage.data() + start, covered.width(), line.data() + covered.x());
        }
        mixRow(line.data(), rowOf(image, y), width,
               [&](FourPixels amounts, FourPixels pixels) { return mix(pixels, faded(color, amounts)); });
    }
}

void apply(QImage& image, const Halo& halo) {
    if (!halo.shows())
        return;
    if (halo.isInner)
        mixHalo(image, halo, [](FourPixels pixels, FourPixels rim) { return atop(rim, pixels); });
    else
        mixHalo(image, halo, [](FourPixels pixels, FourPixels rim) { return over(pixels, rim); });
}

void apply(QImage& image, const Blur& blur) {
    if (blur.isSharp())
        return;
    const size_t count = size_t(image.width()) * image.height();
    // The channels are blurred as they are stored, premultiplied, so transparent pixels lend no
    // colour to their neighbours. Each round replaces its own byte and leaves the others for the
    // later rounds.
    for (const int shift : {0, 8, 16, ALPHA_SHIFT}) {
        ChannelPlane channel(image, shift);
        channel.blur(blur.width, blur.height, blur.passes);
        QRgb* pixels = rowOf(image, 0);
        std::transform(pixels, pixels + count, std::as_const(channel).row(0), pixels, [shift](QRgb pixel, float value) {
            return (pixel & ~(0xFFu << shift)) | QRgb{toByte(value)} << shift;
        });
    }
}

void recolor(const QImage& from, QImage& to, const ColorMatrix& matrix) {
    std::array<float, 20> factors;
    std::transform(matrix.values().begin(), matrix.values().end(), factors.begin(),
                   [](double value) { return static_cast<float>(limited(value, -PIXEL_LIMIT, PIXEL_LIMIT)); });
    changePixels(from, to, [&factors](QRgb pixel) {
        // A fully transparent pixel stays transparent, whatever constants the matrix adds.
        if (pixel == 0)
            return pixel;
        const QRgb plain = qUnpremultiply(pixel);
        const auto channel = [&](int row) {
            // Five factors per result channel: four weights and a constant on the 0 to 255 scale.
            // The weights -1, 0, 0, 0 with the constant 255 turn a red of 200 into 55.
            const float* by = factors.data() + 5 * row;
            return toByte(by[0] * qRed(plain) + by[1] * qGreen(plain) + by[2] * qBlue(plain) + by[3] * qAlpha(plain) +
                          by[4]);
        };
        return qPremultiply(qRgba(channel(0), channel(1), channel(2), channel(3)));
    });
}

/// A transform without offsets scales each premultiplied channel by its multiplier and the alpha's, and no channel
/// outgrows the alpha, which is what the unpremultiplied channel, scaled and capped at 255, comes to. This is a sheet
/// dimming a whole store in one frame, so it stays in whole numbers.
void scaleChannels(const QImage& from, QImage& to, const ColorTransform& color) {
    constexpr double ONE = 1 << 16;
    // Keeps the products within 32 bits: 255 * 255 * 65536 plus the rounding half is still below
    // 2^32. A larger factor would change nothing, as 255 already takes a channel of 1 to the top.
    constexpr double MOST = 255;
    const auto fixed = [](double factor) { return static_cast<uint32_t>(limited(factor, 0, MOST) * ONE + 0.5); };
    const double alpha = color.alphaMultiplier;
    const uint32_t red = fixed(color.redMultiplier * alpha);
    const uint32_t green = fixed(color.greenMultiplier * alpha);
    const uint32_t blue = fixed(color.blueMultiplier * alpha);
    const uint32_t opacity = fixed(alpha);
    changePixels(from, to, [=](QRgb pixel) {
        constexpr uint32_t HALF = 1 << 15;
        // The alpha comes first because it caps the channels, without which the pixel would not be
        // validly premultiplied. At a multiplier of 0.5, an alpha of 200 becomes (200 * 32768 +
        // 32768) >> 16 = 100.
        const uint32_t a = std::min<uint32_t>((qAlpha(pixel) * opacity + HALF) >> 16, 255);
        const auto channel = [a](uint32_t value, uint32_t factor) {
            return std::min((value * factor + HALF) >> 16, a);
        };
        return qRgba(channel(qRed(pixel), red), channel(qGreen(pixel), green), channel(qBlue(pixel), blue), a);
    });
}

void apply(QImage& image, const ColorMatrix& matrix) {
    recolor(image, image, matrix);
}

ColorMatrix matrixOf(const ColorTransform& color) {
    return ColorMatrix({color.redMultiplier,
                        0,
                        0,
                        0,
                        color.redOffset, //
                        0,
                        color.greenMultiplier,
                        0,
                        0,
                        color.greenOffset, //
                        0,
                        0,
                        color.blueMultiplier,
                        0,
                        color.blueOffset, //
                        0,
                        0,
                        0,
                        1,
                        0});
}

/// Hands `use` the filter's measures in pixels.
template <class Use>
void inPixels(const Filter& filter, double scale, const Use& use) {
    if (const auto* glow = std::get_if<GlowFilter>(&filter))
        use(Halo(*glow, scale));
    else if (const auto* shadow = std::get_if<DropShadowFilter>(&filter))
        use(Halo(*shadow, scale));
    else if (const auto* blur = std::get_if<BlurFilter>(&filter))
        use(Blur(*blur, scale));
    else
        use(std::get<ColorMatrixFilter>(filter).matrix);
}

} // namespace

QMargins filterMargins(const Filters& filters, double scale) {
    QMargins margins;
    for (const Filter& filter : filters) {
        inPixels(filter, scale, [&margins](const auto& effect) {
            // The margins add up, because a later filter also spreads what an earlier one has
            // already spread. An effect without margins() adds nothing.
            if constexpr (requires { effect.margins(); })
                margins += effect.margins();
        });
    }
    return margins;
}

void applyFilters(QImage& image, const Filters& filters, double scale) {
    for (const Filter& filter : filters)
        inPixels(filter, scale, [&image](const auto& effect) { apply(image, effect); });
}

int filterReachInRows(const Filters& filters, double scale) {
    constexpr int RIM_ROWS = 2;
    int reach = RIM_ROWS;
    for (const Filter& filter : filters) {
        inPixels(filter, scale, [&reach]<class Effect>(const Effect& effect) {
            // The offset widens just one of the two margins, so the smaller one is the bare
            // spread. With a spread of 4 and an offset of 3 down, the margins are 4 and 7, and the
            // reach grows by 4 + 3.
            if constexpr (std::is_same_v<Effect, Halo>)
                reach += std::min(effect.margins().top(), effect.margins().bottom()) + std::abs(effect.offset.y());
            else if constexpr (std::is_same_v<Effect, Blur>)
                reach += effect.margins().top();
        });
    }
    return reach;
}

bool isBackdrop(const Filters& filters) {
    if (filters.size() != 1)
        return false;
    const auto* glow = std::get_if<GlowFilter>(&filters.front());
    const auto* shadow = std::get_if<DropShadowFilter>(&filters.front());
    return (glow && !glow->inner) || (shadow && !shadow->inner);
}

// Expects filters that isBackdrop() accepts; an empty list has no front(). There is no shows()
// test as in apply(), because even an invisible halo has to replace the picture.
void makeBackdrop(QImage& image, const Filters& filters, double scale) {
    inPixels(filters.front(), scale, [&image]<class Effect>(const Effect& effect) {
        // What the picture hides anyway is left transparent, which is quicker to paint.
        if constexpr (std::is_same_v<Effect, Halo>)
            mixHalo(image, effect,
                    [](FourPixels pixels, FourPixels rim) { return alphasOf(pixels) == 255 ? FourPixels{} : rim; });
    });
}

QImage colorTransformed(const QImage& image, const ColorTransform& color) {
    // Every pixel is written, so the copy needs no clearing.
    QImage copy(image.size(), image.format());
    if (copy.isNull())
        return copy;
    // Offsets add to unpremultiplied colours, so they need the slower way through the matrix.
    if (color.redOffset == 0 && color.greenOffset == 0 && color.blueOffset == 0)
        scaleChannels(image, copy, color);
    else
        recolor(image, copy, matrixOf(color));
    return copy;
}

} // namespace vq
