#include "runtime/display/paint/Compositor.h"

#include "runtime/display/paint/PixelMath.h"

#include <QPainter>

namespace vq {

namespace {

QPainter::CompositionMode modeOf(BlendMode blend) {
    switch (blend) {
    case BlendMode::Add:
        return QPainter::CompositionMode_Plus;
    case BlendMode::Screen:
        return QPainter::CompositionMode_Screen;
    case BlendMode::Normal:
        break;
    }
    return QPainter::CompositionMode_SourceOver;
}

/// The part of the item's picture that its masks let through.
QImage stencilled(const DrawItem& item, const QRect& part) {
    QImage image = item.picture->image.copy(part.translated(-item.position));
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    for (const Stencil* stencil = item.stencil.get(); stencil; stencil = stencil->outer.get()) {
        const QPoint corner = part.topLeft() - stencil->position;
        for (int y = 0; y < part.height(); ++y) {
            QRgb* row = rowOf(image, y);
            const QRgb* mask = rowOf(stencil->picture->image, corner.y() + y) + corner.x();
            for (int x = 0, width = part.width(); x < width; ++x)
                row[x] = faded(row[x], qAlpha(mask[x]));
        }
    }
    return image;
}

} // namespace

void composite(QImage& target, QPoint origin, std::span<const DrawItem> items, const QRect& part) {
    QPainter painter(&target);
    for (const DrawItem& item : items) {
        if (!item.area.intersects(part))
            continue;
        const QRect shown = item.area & part;
        if (painter.compositionMode() != modeOf(item.blend))
            painter.setCompositionMode(modeOf(item.blend));
        painter.setOpacity(item.opacity / 255.0);
        if (item.stencil && !item.stencil->letsAllThrough(shown))
            painter.drawImage(shown.topLeft() - origin, stencilled(item, shown));
        else
            painter.drawImage(shown.topLeft() - origin, item.picture->image, shown.translated(-item.position));
    }
}

} // namespace vq
