#include "runtime/display/paint/Compositor.h"

#include "runtime/display/paint/PixelMath.h"

#include <QPainter>

namespace vq {

namespace {

const QRgb* pixelAt(const KeptPicture& picture, QPoint position, int x, int y) {
    return rowOf(picture.image, y - position.y()) + x - position.x();
}

void blendRow(const QRgb* source, QRgb* target, int count, const DrawItem& item) {
    const auto blendWith = [&](auto blend) {
        const FourPixels opacity = FourPixels{} + uint32_t(item.opacity);
        mixRow(source, target, count,
               [=](FourPixels top, FourPixels bottom) { return blend(faded(top, opacity), bottom); });
    };
    if (item.blend == BlendMode::Add)
        blendWith([](FourPixels top, FourPixels bottom) { return added(top, bottom); });
    else if (item.blend == BlendMode::Screen)
        blendWith([](FourPixels top, FourPixels bottom) { return screened(top, bottom); });
    else
        blendWith([](FourPixels top, FourPixels bottom) { return over(top, bottom); });
}

/// For masks and blends. Qt would hand these to its thread pool, which costs far more than the small pieces do.
void paintByRows(QImage& target, QPoint origin, const DrawItem& item, const QRect& part) {
    std::vector<QRgb> masked;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const QRgb* source = pixelAt(*item.picture, item.position, part.x(), y);
        if (item.stencil) {
            masked.assign(source, source + part.width());
            source = masked.data();
        }
        for (const Stencil* stencil = item.stencil.get(); stencil; stencil = stencil->outer.get()) {
            mixRow(pixelAt(*stencil->picture, stencil->position, part.x(), y), masked.data(), part.width(),
                   [](FourPixels mask, FourPixels pixels) { return faded(pixels, alphasOf(mask)); });
        }
        blendRow(source, rowOf(target, y - origin.y()) + part.x() - origin.x(), part.width(), item);
    }
}

} // namespace

void composite(QImage& target, QPoint origin, std::span<const DrawItem> items, const QRect& part) {
    QPainter painter(&target);
    for (const DrawItem& item : items) {
        if (!item.area.intersects(part))
            continue;
        const QRect shown = item.area & part;
        if (item.stencil || item.blend != BlendMode::Normal) {
            paintByRows(target, origin, item, shown);
            continue;
        }
        painter.setOpacity(item.opacity / 255.0);
        painter.drawImage(shown.topLeft() - origin, item.picture->image, shown.translated(-item.position));
    }
}

} // namespace vq
