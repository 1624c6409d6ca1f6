/*
 * Chooses the scale and the pixel area at which one piece of content is rasterised, and draws it
 * there. A shape is a matrix without its translation, made either exactly by shapeOf() or coarsely
 * by standInShape(), which prefers the last one while a picture moves. The constructor turns
 * bounds and shape into an area of whole pixels and a matrix onto it; keyFor() and draw() then
 * both work from these two.
 */
#include "runtime/display/paint/LeafCanvas.h"

#include "runtime/display/Digest.h"

namespace vq {

namespace {

constexpr double SHAPE_STEPS = 1 << 20;
constexpr double MAX_WHOLE_PIXELS = 9e6;
constexpr int MAX_WHOLE_SIDE = 8192;

constexpr double MAX_STAND_IN_PIXELS = 3e6;
constexpr double MAX_STAND_IN_SIDE = 4096;
constexpr double LEAST_STAND_IN_SCALE = 1.0 / 8;
/// How far a picture may be enlarged while it moves. A large one is slow to draw anew, so it bears more.
constexpr double MOST_ENLARGING = 1.2;
constexpr double MOST_ENLARGING_WHEN_LARGE = 1.55;
constexpr double LARGE_PIXELS = 60'000;

// Takes arithmetic noise out of the factors, so that equal looking shapes get equal keys:
// 1.0000001 becomes 1.
double rounded(double factor) {
    return std::rint(factor * SHAPE_STEPS) / SHAPE_STEPS;
}

bool keepsSidesStraight(const Matrix& shape) {
    return shape.isUpright() || (shape.a == 0 && shape.d == 0);
}

/// The view's own top left corner stays put and the far sides grow, also when it is mirrored or turned by quarters.
QRect snappedFromOwnCorner(const Rect& exact, const Matrix& shape) {
    QRect area = snappedPixels(exact);
    // One of the two factors is 0 here, so the sum tells which way the content runs across the
    // pixels. When negative, its own left side lies at the right edge, which is then the one to
    // round.
    if (shape.a + shape.c < 0)
        area.moveLeft(nearestPixel(exact.right()) - area.width());
    if (shape.b + shape.d < 0)
        area.moveTop(nearestPixel(exact.bottom()) - area.height());
    return area;
}

} // namespace

Matrix shapeOf(const Matrix& toPixels) {
    if (toPixels.isUpright())
        return Matrix::scaling(rounded(toPixels.a), rounded(toPixels.d));
    return {rounded(toPixels.a), rounded(toPixels.b), rounded(toPixels.c), rounded(toPixels.d), 0, 0};
}

Matrix standInShape(const Matrix& wanted, const Matrix& last, const Rect& bounds) {
    const double scale = std::max(wanted.stretchX(), wanted.stretchY());
    const double area = std::max(bounds.width * bounds.height, 1.0);
    const double mostEnlarging = area * scale * scale > LARGE_PIXELS ? MOST_ENLARGING_WHEN_LARGE : MOST_ENLARGING;
    const double side = std::max({bounds.width, bounds.height, 1.0});
    // The largest scale that respects both limits: bounds of 1000 by 750 allow 2 by pixel count
    // and 4.096 by side, so 2.
    const double largest = std::min(std::sqrt(MAX_STAND_IN_PIXELS / area), MAX_STAND_IN_SIDE / side);

    const double lastScale = std::max(last.stretchX(), last.stretchY());
    const bool lastIsSharpEnough =
        wanted.stretchX() <= last.stretchX() * mostEnlarging && wanted.stretchY() <= last.stretchY() * mostEnlarging;
    if (last.isUpright() && lastIsSharpEnough && scale >= lastScale * MOST_SHRINKING && lastScale <= 2 * largest)
        return last;

    // Powers of two let many nearby scales share one picture. For a small picture, 1.1 / 1.2 is
    // below 1 and gives 1, while 1.3 / 1.2 is above it and gives 2. The lower limit also keeps a
    // scale of 0 away from the logarithm.
    const double power = std::exp2(std::ceil(std::log2(std::max(scale / mostEnlarging, LEAST_STAND_IN_SCALE))));
    const double chosen = rounded(std::min(power, largest));
    // A mirror is kept, so that shadows go on falling the same way.
    return wanted.isUpright() ? Matrix::scaling(std::copysign(chosen, wanted.a), std::copysign(chosen, wanted.d))
                              : Matrix::scaling(chosen, chosen);
}

QRect snappedPixels(const Rect& rect) {
    // The size comes from the width and height alone, so it does not flicker by a pixel as the
    // position changes.
    return {nearestPixel(rect.topLeft()), QSize(pixelsFor(rect.width), pixelsFor(rect.height))};
}

LeafCanvas::LeafCanvas(const Rect& bounds, const Matrix& shape, bool snapsToPixels, const QRect& visible)
    : toArea(shape) {
    const Rect exact = shape.map(bounds);
    if (snapsToPixels && keepsSidesStraight(shape)) {
        area = snappedFromOwnCorner(exact, shape);
        // Moves the exact rectangle to the origin, stretches it to the whole pixels of the area,
        // and moves it into place.
        toArea = shape.then(Matrix::translation(-exact.x, -exact.y))
                     .then({area.width() / exact.width, 0, 0, area.height() / exact.height, double(area.x()),
                            double(area.y())});
    } else {
        // The extra pixel on each side leaves room for smoothed edges.
        area = pixelsAround(exact.inflated(1, 1));
    }
    if (double(area.width()) * area.height() > MAX_WHOLE_PIXELS ||
        std::max(area.width(), area.height()) > MAX_WHOLE_SIDE)
        area &= visible;
    // Comes after the clipping, since the image's origin is the corner of the final area.
    toArea.tx -= area.x();
    toArea.ty -= area.y();
}

uint64_t LeafCanvas::keyFor(uint64_t contentKey) const {
    return Digest("p")
        .add(contentKey, toArea.a, toArea.b, toArea.c, toArea.d, area.x(), area.y(), area.width(), area.height())
        .key();
}

KeptPicture LeafCanvas::draw(const std::function<void(QPainter&)>& paint) const {
    if (area.isEmpty())
        return {};
    QImage image = blankImage(area.size());
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(toQt(toArea));
    paint(painter);
    // The painter must let go of the image before it is moved away.
    painter.end();
    return KeptPicture::trimmed(std::move(image), {double(area.x()), double(area.y())});
}

} // namespace vq
