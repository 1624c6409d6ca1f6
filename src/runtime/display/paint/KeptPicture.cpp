/*
 * Prepares rasterised pictures for keeping: cuts off transparent borders, finds out where the
 * pixels are opaque, and hands out images that share memory with others. trimmed() finds the inked
 * area, copies or shares it, and passes the result on to whole(), which marks a fully opaque
 * picture as RGB32 and otherwise looks for an opaque core if the picture is large enough. The
 * shared images look straight into the original's rows, so their line length is that of the
 * original, not their own width.
 */
#include "runtime/display/paint/KeptPicture.h"

#include "runtime/base/Heap.h"
#include "runtime/display/paint/Parallel.h"
#include "runtime/display/paint/QtTypes.h"

#include <algorithm>
#include <cstring>

namespace vq {

namespace {

constexpr int LEAST_PIXELS_FOR_CORE = 4000;
constexpr double LEAST_SHARE_TO_SPARE_A_COPY = 0.9;

/// Shares the image's memory, and keeps it alive.
QImage partOf(QImage image, const QRect& area) {
    auto owner = std::make_unique<QImage>(std::move(image));
    const QImage& all = *owner;
    // The const overload of rowOf() does not detach, so this points into the shared pixels
    // themselves. Writing through the result would change them for every other holder of the
    // image.
    auto* start = const_cast<QRgb*>(rowOf(all, area.y()) + area.x());
    // Runs when the last image that uses this memory goes, and drops the reference that `owner`
    // held.
    const auto release = [](void* kept) { std::default_delete<QImage>()(static_cast<QImage*>(kept)); };
    return {reinterpret_cast<uchar*>(start),
            area.width(),
            area.height(),
            all.bytesPerLine(),
            all.format(),
            release,
            owner.release()};
}

QRect inkedArea(const QImage& image) {
    const auto isInked = [](QRgb pixel) { return pixel != 0; };
    const int width = image.width();
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = rowOf(image, y);
        const QRgb* first = std::find_if(row, row + width, isInked);
        if (first == row + width)
            continue;
        const QRgb* last = row + width - 1;
        // Needs no bound, since the row is known to have ink at `first`.
        while (!isInked(*last))
            --last;
        area |= QRect(int(first - row), y, int(last - first) + 1, 1);
    }
    return area;
}

bool isOpaqueAllOver(const QImage& image) {
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = rowOf(image, y);
        if (std::any_of(row, row + width, [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return false;
    }
    return true;
}

/// The opaque run of a row that passes through the middle column.
QRect opaqueRun(const QImage& image, int y) {
    const auto isOpaque = [](QRgb pixel) { return qAlpha(pixel) == 255; };
    const QRgb* row = rowOf(image, y);
    const QRgb* middle = row + image.width() / 2;
    if (!isOpaque(*middle))
        return {};
    // Walks left from the pixel before the middle; base() turns the stop back into the first
    // opaque pixel. With columns 10 to 20 opaque and the middle at 15, the run starts at 10 and is
    // 11 wide. All runs have y 0, so that intersecting two of them compares columns alone.
    const QRgb* first = std::find_if_not(std::reverse_iterator(middle), std::reverse_iterator(row), isOpaque).base();
    const QRgb* end = std::find_if_not(middle, row + image.width(), isOpaque);
    return {int(first - row), 0, int(end - first), 1};
}

/// A large opaque rectangle, grown from the middle row toward whichever side keeps it wider.
QRect opaqueCore(const QImage& image) {
    const auto runAt = [&image](int y) { return y >= 0 && y < image.height() ? opaqueRun(image, y) : QRect(); };
    int top = image.height() / 2;
    int bottom = top;
    QRect above = runAt(top - 1);
    QRect below = runAt(bottom + 1);
    QRect best;
    // `shared` holds the columns that are opaque in all rows from `top` to `bottom`. Rows outside
    // the image count as empty, which ends the loop.
    for (QRect shared = runAt(top); !shared.isEmpty();) {
        // Growing can lose area, so the best is remembered: three rows of 100 beat four rows of
        // 40.
        if (shared.width() * (bottom - top + 1) > best.width() * best.height())
            best = QRect(shared.x(), top, shared.width(), bottom - top + 1);
        if ((shared & above).width() >= (shared & below).width())
            shared &= std::exchange(above, runAt(--top - 1));
        else
            shared &= std::exchange(below, runAt(++bottom + 1));
    }
    return best;
}

} // namespace

KeptPicture KeptPicture::whole(QImage image, Point offset) {
    QRect core;
    if (isOpaqueAllOver(image)) {
        image = partOf(image, image.rect()); // Or Qt would copy a shared image for its new format.
        image.reinterpretAsFormat(QImage::Format_RGB32);
        core = image.rect();
    } else if (image.width() * image.height() >= LEAST_PIXELS_FOR_CORE) {
        core = opaqueCore(image);
    }
    return {std::move(image), offset, core};
}

KeptPicture KeptPicture::trimmed(QImage image, Point offset) {
    const QRect area = inkedArea(image);
    if (area.isEmpty())
        return {};
    // A thin border is cheaper to keep in memory than to copy the picture for.
    if (pixelsIn(area) < pixelsIn(image.rect()) * LEAST_SHARE_TO_SPARE_A_COPY)
        image = image.copy(area);
    else if (area != image.rect())
        image = partOf(std::move(image), area);
    return whole(std::move(image), offset + Point{double(area.x()), double(area.y())});
}

QImage KeptPicture::piece(const QRect& area) const {
    if (resampler)
        return resampler->piece(area);
    const auto* start = reinterpret_cast<const uchar*>(rowOf(image, area.y()) + area.x());
    return {start, area.width(), area.height(), image.bytesPerLine(), image.format()};
}

// constScanLine() avoids the detaching of scanLine(), which could leave a band painting into a
// copy instead of the image.
QImage bandOf(const QImage& image, int top, int height) {
    return {const_cast<uchar*>(image.constScanLine(top)), image.width(), height, image.bytesPerLine(), image.format()};
}

QImage blankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // Taken once, before the cores start, so that none of them calls into the image.
    uchar* const start = image.bits();
    const qsizetype rowBytes = image.bytesPerLine();
    preferLargePages(start, image.sizeInBytes());
    // Fresh memory costs the system a page fault per page at the first touch, which is most of the time of clearing
    // a large picture: the cores share it.
    inBands(image.rect(), [start, rowBytes](const QRect& band) {
        std::memset(start + band.top() * rowBytes, 0, band.height() * rowBytes);
    });
    return image;
}

} // namespace vq
