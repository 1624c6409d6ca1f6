/*
 * Makes new pictures out of items or other pictures: filtered, recoloured, transformed or filled
 * with one colour. Each function first builds a key from everything that affects the result, and
 * draws only if the cache has nothing under that key. Filtering composites the items into a blank
 * image and runs a filter step over it, in bands if the area is large. Transforming goes through a
 * resampler, or through Qt's painter for a perspective.
 */
#include "runtime/display/paint/DerivedPictures.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/paint/BandPainter.h"
#include "runtime/display/paint/Compositor.h"
#include "runtime/display/paint/FilterPainter.h"
#include "runtime/display/paint/Keys.h"
#include "runtime/display/paint/Parallel.h"
#include "runtime/display/paint/PictureBatch.h"
#include "runtime/display/paint/PictureCache.h"
#include "runtime/display/paint/QtTypes.h"
#include "runtime/display/paint/Resampler.h"

#include <QPainter>

namespace vq {

namespace {

using Life = PictureCache::Life;

constexpr int MOST_FILTER_BANDS = 8;
constexpr int LEAST_PIXELS_TO_FILTER_IN_BANDS = 100'000;

Point cornerOf(const QRect& area) {
    return {double(area.x()), double(area.y())};
}

using FilterStep = void(QImage&, const Filters&, double);

/// A large area is filtered in bands side by side, each with as many rows of its neighbours as the filters reach.
QImage filteredImage(const DrawList& items, const QRect& area, const Filters& filters, double scale, FilterStep step) {
    // Runs on several threads at once, so each call composites into an image of its own.
    const auto filterPart = [&](const QRect& part) {
        QImage image = blankImage(part.size());
        composite(image, part.topLeft(), items, part);
        step(image, filters, scale);
        return image;
    };
    const int reach = filterReachInRows(filters, scale);
    // A band is at least twice the reach high, so its extra rows never outnumber its own. With a
    // reach of 20, 500 rows allow 12 bands, cut to 8; 70 rows allow only one, and the area is
    // filtered whole.
    const int bands = std::min(MOST_FILTER_BANDS, area.height() / (2 * reach));
    if (bands < 2 || pixelsIn(area) < LEAST_PIXELS_TO_FILTER_IN_BANDS)
        return filterPart(area);

    QImage whole = blankImage(area.size());
    inBands(area, bands, [&](const QRect& band) {
        // At the top and bottom of the area there are no neighbours to add.
        const QRect padded = band.adjusted(0, -reach, 0, reach) & area;
        const QImage image = filterPart(padded);
        QImage rows = bandOf(whole, band.y() - area.y(), band.height());
        // Skips the extra rows above the band. Both images are as wide as the area and their rows
        // follow on without a gap, so one copy takes the whole band.
        std::copy_n(rowOf(image, band.y() - padded.y()), pixelsIn(band), rowOf(rows, 0));
    });
    return whole;
}

SharedPicture filtered(Digest digest, const DrawList& items, const Filters& filters, double scale, FilterStep step,
                       PictureBatch* batch = nullptr) {
    // The digest comes with a tag such as "flat" or "backdrop", which keeps the two kinds apart
    // even for the same items and filters.
    digest.add(keyOf(filters), scale);
    QRect area;
    for (const DrawItem& item : items) {
        digest.add(item.signature);
        area |= item.area;
    }
    if (const SharedPicture kept = pictureCache().find(digest.key()))
        return kept;
    // Captures copies, since a batch may run this after the caller's list and filters are gone.
    const auto draw = [=] {
        if (area.isEmpty())
            return KeptPicture{};
        const QRect reached = area + filterMargins(filters, scale);
        return KeptPicture::trimmed(filteredImage(items, reached, filters, scale, step), cornerOf(reached));
    };
    // Only small work is offered to the batch; a large area is shared out among threads by
    // filteredImage() itself. If the batch declines, the picture is drawn right here.
    if (batch && pixelsIn(area) < LEAST_PIXELS_TO_FILTER_IN_BANDS && batch->offer(digest.key(), area, draw))
        return nullptr;
    return pictureCache().keep(digest.key(), Life::Lasting, draw());
}

/// Leaves out the items that lie on an opaque one, as they add nothing to the outline.
DrawList outlineMakers(const DrawList& items) {
    // An item is left out only if a single core beneath contains all of it; two cores side by side
    // do not count as one. Items come lowest first, so the grounds gathered so far all lie
    // beneath.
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

/// Where an opaque core still is opaque after stretching: sampling softens its rim.
QRect stretchedCore(const KeptPicture& picture, const Matrix& toTarget) {
    // Cuts one pixel before stretching and one after. At twice the size, a core of 10 by 10 on
    // whole pixels becomes 8 by 8, then 16 by 16, and ends as 14 by 14.
    const Rect core = fromQt(picture.core).inflated(-1, -1);
    const QRect stretched = core.isEmpty() ? QRect() : pixelsAround(toTarget.map(core)) - (QMargins() + 1);
    return stretched.isEmpty() ? QRect() : stretched;
}

KeptPicture remap(const KeptPicture& picture, const Matrix& matrix, const QRect& clip) {
    // A stretched picture keeps hard edges on whole pixels, so that pieces side by side show no seam while they zoom.
    const bool isUpright = matrix.isUpright();
    const Rect target = matrix.map(picture.bounds());
    // The far corner of a QRect is its last pixel, hence the step back by one. Edges at 10.3 and
    // 20.6 round to 10 and 21 and cover pixels 10 to 20, and a neighbour that starts at 20.6
    // begins at 21. A turned picture gets a pixel of room for its soft edge instead.
    const QRect whole = isUpright
                            ? QRect(nearestPixel(target.topLeft()), nearestPixel(target.bottomRight()) - QPoint(1, 1))
                            : pixelsAround(target.inflated(1, 1));
    const QRect area = whole.isEmpty() ? QRect() : whole & clip;
    // Leads from the image's own pixels to those of the result; the resampler needs the way back.
    const Matrix toTarget = Matrix::translation(picture.offset.x, picture.offset.y)
                                .then(matrix)
                                .then(Matrix::translation(-area.x(), -area.y()));
    // A matrix that squashes the picture flat has no inverse, and nothing is left to show.
    const auto toSource = toTarget.inverted();
    if (area.isEmpty() || !toSource)
        return {};

    const auto resampling = isUpright ? Resampler::stretching : Resampler::rotating;
    KeptPicture result{.offset = cornerOf(area), .resampler = resampling(picture.image, area.size(), *toSource)};
    const QRect all({}, area.size());
    // A turned picture that is not opaque throughout gets no core.
    if (result.isOpaque())
        result.core = all;
    else if (isUpright)
        result.core = stretchedCore(picture, toTarget) & all;
    return result;
}

KeptPicture project(const KeptPicture& picture, const QTransform& projection, const QRect& clip) {
    const QRect area = pixelsAround(fromQt(projection.mapRect(toQt(picture.bounds())))) & clip;
    if (area.isEmpty())
        return {};
    QImage image = blankImage(area.size());
    QPainter painter(&image);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.setTransform(projection * QTransform::fromTranslate(-area.x(), -area.y()));
    paintInBands(painter, [&picture](QPainter& onBand) { onBand.drawImage(toQt(picture.offset), picture.image); });
    // The painter must let go of the image before it is moved out.
    painter.end();
    return {std::move(image), cornerOf(area)};
}

} // namespace

SharedPicture flattened(const DrawList& items, const Filters& filters, double filterScale, PictureBatch* batch) {
    return filtered(Digest("flat"), items, filters, filterScale, applyFilters, batch);
}

SharedPicture backdropOf(const DrawList& items, const Filters& filters, double filterScale) {
    return filtered(Digest("backdrop"), outlineMakers(items), filters, filterScale, makeBackdrop);
}

SharedPicture flatRectangle(QRgb color, const QRect& area) {
    return pictureCache().get(Digest("fill").add(color, keyOf(fromQt(area))).key(), Life::Fleeting, [&] {
        KeptPicture picture{.offset = cornerOf(area),
                            .resampler = Resampler::filling(qPremultiply(color), area.size())};
        if (picture.isOpaque())
            picture.core = QRect({}, area.size());
        return picture;
    });
}

SharedPicture ownPixelsOf(const BitmapData& data) {
    return pictureCache().get(Digest("own").add(data.key()).key(), Life::Fleeting,
                              [&] { return KeptPicture::whole(data.image(), {}); });
}

SharedPicture recolored(const SharedPicture& picture, const ColorTransform& color) {
    return pictureCache().get(Digest("color").add(picture->key, keyOf(color)).key(), Life::Lasting, [&] {
        KeptPicture copy = *picture;
        copy.image = colorTransformed(picture->image, color);
        return copy;
    });
}

SharedPicture warped(const SharedPicture& picture, const QTransform& transform, const QRect& clip) {
    Digest digest("warp");
    // The perspective terms enter the key separately. The clip belongs to it as well, since the
    // same picture cut elsewhere has other pixels.
    digest.add(picture->key, keyOf(fromQt(transform)), transform.m13(), transform.m23(), transform.m33());
    digest.add(keyOf(fromQt(clip)));
    return pictureCache().get(digest.key(), Life::Fleeting, [&] {
        // Without perspective terms the transform is a plain matrix, which remap() can resample.
        const bool isFlat = transform.m13() == 0 && transform.m23() == 0 && transform.m33() == 1;
        return isFlat ? remap(*picture, fromQt(transform), clip) : project(*picture, transform, clip);
    });
}

} // namespace vq
