#pragma once

#include "runtime/display/paint/Resampler.h"

#include <QImage>
#include <memory>

namespace vq {

/// Something rasterised at its size on screen. It never changes, and equal keys mean equal pixels.
struct KeptPicture {
    /// Premultiplied, or RGB32 when every pixel is opaque; null when nothing shows or there is a resampler.
    QImage image;
    /// From the origin of what it shows to the image's top left corner, in pixels.
    Point offset;
    /// A part of the image that is known to be opaque; empty for a small picture that is not so all over.
    QRect core;
    /// Stands in for an image that is not worth storing: one step of a movement, or one flat colour.
    std::shared_ptr<const Resampler> resampler;
    uint64_t key = 0;

    /// What the picture cache notes of its use. A copy is a picture that the cache has not seen.
    struct CacheNotes {
        uint64_t lastUse = 0;
        size_t cost = 0;
        bool isKept = false;

        CacheNotes() = default;
        CacheNotes(const CacheNotes&) {}
        CacheNotes& operator=(const CacheNotes&) { return *this; }
    };
    /// Changes with its use, never with its pixels.
    mutable CacheNotes notes;

    /// Notes where the image is opaque.
    static KeptPicture whole(QImage image, Point offset);
    /// Cuts off the transparent border first.
    static KeptPicture trimmed(QImage image, Point offset);

    QSize size() const { return resampler ? resampler->size() : image.size(); }
    bool isEmpty() const { return size().isEmpty(); }
    bool isOpaque() const { return (resampler ? resampler->format() : image.format()) == QImage::Format_RGB32; }
    Rect bounds() const { return {offset.x, offset.y, double(size().width()), double(size().height())}; }
    /// Some of its pixels, for reading while the picture lives.
    QImage piece(const QRect& area) const;
};

using SharedPicture = std::shared_ptr<const KeptPicture>;

/// A transparent, premultiplied image.
QImage blankImage(QSize size);

/// Some rows of an image, which different threads may paint on at the same time. The image must not be shared.
QImage bandOf(const QImage& image, int top, int height);

inline QRgb* rowOf(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

inline const QRgb* rowOf(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

} // namespace vq
