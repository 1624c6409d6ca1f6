/*
 * Draws a glyph from a shared picture where it can, and fills the outline directly otherwise. The
 * position splits into a whole pixel, used only when copying, and a quarter-pixel remainder, which
 * goes into the picture and its key with the shape and colour.
 */
#include "runtime/text/GlyphPainter.h"

#include "runtime/display/paint/Keys.h"
#include "runtime/display/paint/LeafCanvas.h"

namespace vq {

namespace {

constexpr double LARGEST_KEPT_EM = 120;
constexpr double STEPS_PER_PIXEL = 4;

void fill(QPainter& painter, QPainterPath outline, QColor color) {
    outline.setFillRule(Qt::WindingFill);
    painter.fillPath(outline, color);
}

double toStep(double coordinate) {
    return std::round(coordinate * STEPS_PER_PIXEL) / STEPS_PER_PIXEL;
}

} // namespace

void paintGlyph(QPainter& painter, const QPainterPath& outline, uint64_t identity, const QTransform& placement,
                QColor color) {
    const QTransform toScreen = painter.transform();
    const Matrix toPixels = fromQt(placement * toScreen);
    // With a non-zero `b`, or a stretch above 120, the outline is filled on the spot and no
    // picture is kept.
    if (toPixels.b != 0 || std::max(toPixels.stretchX(), toPixels.stretchY()) > LARGEST_KEPT_EM) {
        fill(painter, placement.map(outline), color);
        return;
    }

    // For example, x = 10.3 rounds to 10.25: pixel 10, remainder 0.25.
    const Point origin{toStep(toPixels.tx), toStep(toPixels.ty)};
    const Point pixel{std::floor(origin.x), std::floor(origin.y)};
    const Matrix inPixel = shapeOf(toPixels).then(Matrix::translation(origin.x - pixel.x, origin.y - pixel.y));
    const uint64_t key = Digest("glyph").add(identity, color.rgba(), keyOf(inPixel)).key();
    const LeafCanvas canvas(fromQt(outline.controlPointRect()), inPixel, false, {});
    const SharedPicture picture = canvas.picture(key, [&](QPainter& onCanvas) { fill(onCanvas, outline, color); });

    // The picture is already in device pixels, so the painter's own transform must not apply
    // again.
    painter.resetTransform();
    painter.drawImage(nearestPixel(pixel + picture->offset), picture->image);
    painter.setTransform(toScreen);
}

} // namespace vq
