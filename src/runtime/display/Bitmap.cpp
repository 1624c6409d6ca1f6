/*
 * Paints a shared picture into its design-pixel rectangle, and reports that rectangle and the
 * picture's key to the display tree. Replacing the picture signals a content change.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/display/paint/BandPainter.h"
#include "runtime/display/paint/QtTypes.h"

#include <QPainter>

namespace vq {

Bitmap::Bitmap(Ref<BitmapData> data) : m_data(std::move(data)) {}

void Bitmap::setBitmapData(Ref<BitmapData> data) {
    m_data = std::move(data);
    contentChanged();
}

Rect Bitmap::contentBounds() const {
    return m_data ? Rect{0, 0, m_data->width(), m_data->height()} : Rect{};
}

uint64_t Bitmap::contentKey() const {
    // Bitmaps that show the same data report the same key.
    return m_data ? m_data->key() : DisplayObject::contentKey();
}

void Bitmap::paintContent(QPainter& painter) const {
    const Matrix toPixels = fromQt(painter.transform());
    QImage image = m_data->image();
    // A picture 100 wide that holds 200 pixels, painted at half scale, covers about 50 pixels, so
    // it is averaged from 200 down to 50.
    const QSize shown(pixelsFor(m_data->width() * toPixels.stretchX()),
                      pixelsFor(m_data->height() * toPixels.stretchY()));
    // The painter samples four pixels at most, so a picture that shrinks is averaged down first.
    const QSize reduced = shown.boundedTo(image.size());
    // Enlarging is left to the painter, since `reduced` never exceeds the image.
    if (reduced != image.size())
        image = image.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    paintInBands(painter, [&](QPainter& onBand) { onBand.drawImage(toQt(contentBounds()), image); });
}

bool Bitmap::contentIsClear() const {
    return m_data && m_data->image().size() == QSize(1, 1) && qAlpha(m_data->image().pixel(0, 0)) == 0;
}

void Bitmap::paintSilhouette(QPainter& painter) const {
    painter.fillRect(toQt(contentBounds()), Qt::black);
}

} // namespace vq
