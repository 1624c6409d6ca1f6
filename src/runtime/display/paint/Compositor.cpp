/*
 * Paints a list of items, lowest first, onto an image, either on the calling thread or in bands on
 * several. Each band gets a canvas, which looks from the top item down for a large opaque piece,
 * paints only from that item up within it, and treats the area around it in the same way. What
 * remains gets the ground colour and then the items. Normal items are drawn by Qt, the other blend
 * modes row by row.
 */
#include "runtime/display/paint/Compositor.h"

#include "runtime/display/paint/Parallel.h"
#include "runtime/display/paint/PixelMath.h"
#include "runtime/display/paint/QtTypes.h"

#include <QPainter>
#include <span>

namespace vq {

namespace {

using Items = std::span<const DrawItem>;

constexpr QRgb OPAQUE = 0xFF000000;
/// So many resampled pixels at a time stay in the processor's cache.
constexpr int STRIP_PIXELS = 16'000;
/// An opaque piece smaller than this is not worth painting around.
constexpr int LEAST_HIDING_PIXELS = 6000;
constexpr int64_t LEAST_PIXELS_TO_SHARE = 150'000;

// Fades the source by the item's opacity before blending. Whatever is not Add is screened here, as
// paintPiece() has already dealt with Normal.
void blendRow(const QRgb* source, QRgb* target, int count, const DrawItem& item) {
    const auto blendWith = [&](auto blend) {
        const FourPixels opacity = FourPixels{} + uint32_t(item.opacity);
        mixRow(source, target, count,
               [=](FourPixels top, FourPixels bottom) { return blend(faded(top, opacity), bottom); });
    };
    if (item.blend == BlendMode::Add)
        blendWith([](FourPixels top, FourPixels bottom) { return added(top, bottom); });
    else
        blendWith([](FourPixels top, FourPixels bottom) { return screened(top, bottom); });
}

/// Cuts an item's pixels, which lie at `part`, to its masks.
void applyStencils(QImage& pixels, const DrawItem& item, const QRect& part) {
    // Each mask in the chain fades what the inner ones have left, so a pixel shows only as far as
    // all of them let it.
    for (const Stencil* stencil = item.stencil.get(); stencil; stencil = stencil->outer.get()) {
        const QImage mask = stencil->picture->piece(part.translated(-stencil->position));
        for (int y = 0; y < part.height(); ++y) {
            mixRow(rowOf(mask, y), rowOf(pixels, y), part.width(),
                   [](FourPixels cover, FourPixels four) { return faded(four, alphasOf(cover)); });
        }
    }
}

/// What one thread paints on.
class Canvas {
public:
    Canvas(QImage image, QPoint origin, std::optional<QRgb> ground)
        : m_image(std::move(image)), m_origin(origin), m_ground(ground) {}

    /// Leaves out what lies beneath large opaque pieces.
    void paint(Items items, const QRect& part) {
        if (part.isEmpty())
            return;
        // Goes from the top item down, so the first hit hides the most. The recursion ends because
        // the hole is never empty and each remaining piece is therefore smaller than the part.
        for (size_t index = items.size(); index-- > 0;) {
            if (!items[index].area.intersects(part))
                continue;
            const QRect hidden = items[index].core() & part;
            if (hidden == part || pixelsIn(hidden) >= LEAST_HIDING_PIXELS) {
                paintAll(items.subspan(index), hidden);
                return paintAround(items, part, hidden);
            }
        }
        fill(part);
        paintAll(items, part);
    }

private:
    // Full-width pieces above and below the hole, and one on either side of it. Where the hole
    // touches the edge, the piece comes out empty and paint() drops it.
    void paintAround(Items items, const QRect& part, const QRect& hole) {
        paint(items, {part.topLeft(), QPoint(part.right(), hole.top() - 1)});
        paint(items, {QPoint(part.left(), hole.top()), QPoint(hole.left() - 1, hole.bottom())});
        paint(items, {QPoint(hole.right() + 1, hole.top()), QPoint(part.right(), hole.bottom())});
        paint(items, {QPoint(part.left(), hole.bottom() + 1), part.bottomRight()});
    }

    // Without a ground colour the target keeps its pixels, and the items are laid over them.
    void fill(const QRect& part) {
        for (int y = part.top(); m_ground && y <= part.bottom(); ++y)
            std::fill_n(pixelAt(part.x(), y), part.width(), OPAQUE | *m_ground);
    }

    void paintAll(Items items, const QRect& part) {
        for (const DrawItem& item : items) {
            if (!item.area.intersects(part))
                continue;
            const QRect shown = item.area & part;
            // A strip 500 pixels wide gets 16,000 / 500 + 1 = 33 rows. The added one keeps the
            // step above 0 for widths beyond 16,000.
            const int rows =
                item.picture->resampler || item.stencil ? STRIP_PIXELS / shown.width() + 1 : shown.height();
            for (int y = shown.top(); y <= shown.bottom(); y += rows)
                paintPiece(item, QRect(shown.x(), y, shown.width(), rows) & shown);
        }
    }

    void paintPiece(const DrawItem& item, const QRect& part) {
        QImage pixels = item.picture->piece(part.translated(-item.position));
        if (item.stencil) {
            // Masks lower the alpha, which a format without alpha would ignore when drawn. The
            // pixels themselves stay as they are.
            pixels.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
            applyStencils(pixels, item, part);
        }
        if (item.blend == BlendMode::Normal) {
            m_painter.setOpacity(item.opacity / 255.0);
            m_painter.drawImage(part.topLeft() - m_origin, pixels);
            return;
        }
        // Qt would hand a blend to its thread pool, which costs far more than the small pieces do.
        for (int y = 0; y < part.height(); ++y)
            blendRow(rowOf(std::as_const(pixels), y), pixelAt(part.x(), part.y() + y), part.width(), item);
    }

    QRgb* pixelAt(int x, int y) { return rowOf(m_image, y - m_origin.y()) + x - m_origin.x(); }

    QImage m_image;
    QPoint m_origin;
    std::optional<QRgb> m_ground;
    // Declared after the image, so that it is opened on a finished image and closed before that
    // image goes.
    QPainter m_painter{&m_image};
};

} // namespace

void composite(QImage& target, QPoint origin, const DrawList& items, const QRegion& parts, std::optional<QRgb> ground) {
    if (parts.isEmpty() || target.isNull())
        return;
    // Gives the target pixels of its own before any thread starts writing.
    target.detach();
    const auto paintBand = [&](const QRect& band) {
        Canvas canvas(bandOf(target, band.y() - origin.y(), band.height()), {origin.x(), band.y()}, ground);
        // The rectangles of a region never overlap, so no pixel is blended twice.
        for (const QRect& part : parts)
            canvas.paint(items, part & band);
    };
    int64_t pixels = 0;
    for (const QRect& part : parts)
        pixels += pixelsIn(part);
    // Counts the pixels to paint, not the box around them: two far corners of 100 by 100 make
    // 20,000 and stay on this thread.
    if (pixels < LEAST_PIXELS_TO_SHARE)
        paintBand(parts.boundingRect());
    else
        inBands(parts.boundingRect(), paintBand);
}

} // namespace vq
