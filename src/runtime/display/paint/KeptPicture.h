#pragma once

#include "runtime/display/Geometry.h"

#include <QImage>
#include <memory>

namespace vq {

/// Something rasterised at its size on screen. It never changes, and equal keys mean equal pixels.
struct KeptPicture {
    /// Premultiplied, or RGB32 when every pixel is opaque; null when nothing shows.
    QImage image;
    /// From the origin of what it shows to the image's top left corner, in pixels.
    Point offset;
    /// A part of the image that is known to be opaque; empty for a small picture that is not so all over.
    QRect core;
    uint64_t key = 0;

    /// Cuts off the transparent border, and notes where the rest is opaque.
    static KeptPicture trimmed(QImage image, Point offset);

    bool isEmpty() const { return image.isNull(); }
    bool isOpaque() const { return image.format() == QImage::Format_RGB32; }
    Rect bounds() const { return {offset.x, offset.y, double(image.width()), double(image.height())}; }
};

using SharedPicture = std::shared_ptr<const KeptPicture>;

/// A transparent, premultiplied image.
QImage blankImage(QSize size);

inline QRgb* rowOf(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

inline const QRgb* rowOf(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

} // namespace vq
