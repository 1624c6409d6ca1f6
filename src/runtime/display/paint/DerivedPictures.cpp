#include "runtime/display/paint/DerivedPictures.h"

#include "runtime/display/paint/AffineSampler.h"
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

using FilterStep = void(QImage&, const Filters&, double);

SharedPicture filtered(Digest digest, const DrawList& items, const Filters& filters, double scale, FilterStep step) {
    digest.add(keyOf(filters), scale);
    QRect area;
    for (const DrawItem& item : items) {
        digest.add(item.signature);
        area |= item.area;
    }
    return pictureCache().get(digest.key(), Life::Lasting, [&] {
        if (area.isEmpty())
            return KeptPicture{};
        area += filterMargins(filters, scale);
        QImage image = blankImage(area.size());
        composite(image, area.topLeft(), items, area);
        step(image, filters, scale);
        return KeptPicture::trimmed(std::move(image), cornerOf(area));
    });
}

/// Leaves out the items that lie on an opaque one, as they add nothing to the outline.
DrawList outlineMakers(const DrawList& items) {
    DrawList makers;
    std::vector<QRect> grounds;
    for (const DrawItem& item : items) {
        const auto carriesItem = [&item](const QRect& ground) { return ground.contains(item.area); };
        if (std::any_of(grounds.begin(), grounds.end(), carriesItem))
            continue;
        makers.push_back(item);
        if (!item.core().isEmpty())
            grounds.push_back(item.core());
    }
    return makers;
}

/// Where an opaque core still is opaque after stretching; sampling softens its rim unless that is the picture's edge.
QRect stretchedCore(const KeptPicture& picture, const QTransform& transform) {
    const double rim = picture.isOpaque() ? 0 : 1;
    const Rect core = fromQt(picture.core).translated(picture.offset).inflated(-rim, -rim);
    return core.isEmpty() ? QRect() : pixelsAround(fromQt(transform).map(core)) - (QMargins() + 1);
}

KeptPicture warp(const KeptPicture& picture, const QTransform& transform, const QRect& clip) {
    // A stretched picture keeps hard edges on whole pixels, so that pieces side by side show no seam while they zoom.
    const bool isUpright = transform.type() <= QTransform::TxScale;
    const QRectF target = transform.mapRect(toQt(picture.bounds()));
    const QRect area = pixelsAround(fromQt(target)) & clip;
    if (area.isEmpty())
        return {};
    QImage image = blankImage(area.size());
    if (!isUpright && transform.isAffine()) {
        const Matrix toArea = Matrix::translation(picture.offset.x, picture.offset.y)
                                  .then(fromQt(transform))
                                  .then(Matrix::translation(-area.x(), -area.y()));
        if (const auto toPicture = toArea.inverted())
            sampleAffine(image, picture.image, *toPicture);
        return {std::move(image), cornerOf(area)};
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing, !isUpright);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setTransform(transform * QTransform::fromTranslate(-area.x(), -area.y()));
    painter.drawImage(toQt(picture.offset), picture.image);
    painter.end();
    const QRect core = isUpright ? stretchedCore(picture, transform) : QRect();
    return {std::move(image), cornerOf(area), core.isEmpty() ? QRect() : (core & area).translated(-area.topLeft())};
}

} // namespace

SharedPicture flattened(const DrawList& items, const Filters& filters, double filterScale) {
    return filtered(Digest("flat"), items, filters, filterScale, applyFilters);
}

SharedPicture backdropOf(const DrawList& items, const Filters& filters, double filterScale) {
    return filtered(Digest("backdrop"), outlineMakers(items), filters, filterScale, makeBackdrop);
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
