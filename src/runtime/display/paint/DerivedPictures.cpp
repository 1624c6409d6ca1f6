#include "runtime/display/paint/DerivedPictures.h"

#include "runtime/display/paint/Compositor.h"
#include "runtime/display/paint/FilterPainter.h"
#include "runtime/display/paint/Keys.h"
#include "runtime/display/paint/PictureCache.h"
#include "runtime/display/paint/QtTypes.h"

#include <QPainter>

namespace vq {

namespace {

using Life = PictureCache::Life;

Point cornerOf(const QRect& area) {
    return {double(area.x()), double(area.y())};
}

KeptPicture flatten(const DrawList& items, const Filters& filters, double filterScale) {
    QRect area;
    for (const DrawItem& item : items)
        area |= item.area;
    if (area.isEmpty())
        return {};
    area += filterMargins(filters, filterScale);
    QImage image = blankImage(area.size());
    composite(image, area.topLeft(), items, area);
    applyFilters(image, filters, filterScale);
    return KeptPicture::trimmed(std::move(image), cornerOf(area));
}

KeptPicture warp(const KeptPicture& picture, const QTransform& transform, const QRect& clip) {
    // A stretched picture keeps hard edges on whole pixels, so that pieces side by side show no seam while they zoom.
    const bool isUpright = transform.type() <= QTransform::TxScale;
    const QRectF target = transform.mapRect(toQt(picture.bounds()));
    const QRect area = pixelsAround(fromQt(target)) & clip;
    if (area.isEmpty())
        return {};
    QImage image = blankImage(area.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing, !isUpright);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setTransform(transform * QTransform::fromTranslate(-area.x(), -area.y()));
    painter.drawImage(toQt(picture.offset), picture.image);
    painter.end();
    if (picture.isOpaque() && isUpright)
        return KeptPicture::trimmed(std::move(image), cornerOf(area));
    return {std::move(image), cornerOf(area)};
}

} // namespace

SharedPicture flattened(const DrawList& items, const Filters& filters, double filterScale) {
    Digest digest("flat");
    digest.add(keyOf(filters), filterScale);
    for (const DrawItem& item : items)
        digest.add(item.signature);
    return pictureCache().get(digest.key(), Life::Lasting, [&] { return flatten(items, filters, filterScale); });
}

SharedPicture recolored(const SharedPicture& picture, const ColorTransform& color) {
    return pictureCache().get(Digest("color").add(picture->key, keyOf(color)).key(), Life::Lasting, [&] {
        KeptPicture copy = *picture;
        applyColorTransform(copy.image, color);
        return copy;
    });
}

SharedPicture warped(const SharedPicture& picture, const QTransform& transform, const QRect& clip) {
    Digest digest("warp");
    digest.add(picture->key, keyOf(fromQt(transform)), transform.m13(), transform.m23(), transform.m33());
    digest.add(keyOf(fromQt(clip)));
    return pictureCache().get(digest.key(), Life::Fleeting, [&] { return warp(*picture, transform, clip); });
}

} // namespace vq
