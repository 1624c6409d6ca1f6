#pragma once

#include "runtime/display/Geometry.h"

#include <QImage>
#include <memory>

namespace vq {

/// A bilinear copy of an image, worked out piece by piece as it is painted. Qt can make such copies too, but it spreads
/// even a spark over its thread pool, and its pixels depend on the piece that is asked for.
class Resampler {
public:
    // `toSource` leads from the copy's pixels to the source's.
    /// For an upright matrix. The source's outermost pixels go on beyond its edges, so the copy is filled completely.
    static std::shared_ptr<const Resampler> stretching(const QImage& source, QSize size, const Matrix& toSource);
    /// For any matrix. It is transparent beyond the source's edges, which smooths them.
    static std::shared_ptr<const Resampler> rotating(const QImage& source, QSize size, const Matrix& toSource);
    /// One premultiplied colour all over.
    static std::shared_ptr<const Resampler> filling(QRgb color, QSize size);

    virtual ~Resampler() = default;

    QSize size() const { return m_size; }
    QImage::Format format() const { return m_format; }
    /// Any thread may call it.
    virtual QImage piece(const QRect& area) const = 0;

protected:
    Resampler(QSize size, QImage::Format format) : m_size(size), m_format(format) {}

private:
    QSize m_size;
    QImage::Format m_format;
};

} // namespace vq
