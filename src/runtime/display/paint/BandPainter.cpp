/*
 * Runs one paint function over horizontal bands of an image, giving each band its own painter.
 */
#include "runtime/display/paint/BandPainter.h"

#include "runtime/display/paint/KeptPicture.h"
#include "runtime/display/paint/Parallel.h"

namespace vq {

void paintInBands(const QPainter& onImage, const std::function<void(QPainter&)>& paint) {
    if (!onImage.isActive())
        return;
    const QImage& image = dynamic_cast<QImage&>(*onImage.device());
    const QTransform toImage = settled(onImage.transform());
    const QPainter::RenderHints hints = onImage.renderHints();
    const auto paintBand = [&](const QRect& band) {
        QImage rows = bandOf(image, band.y(), band.height());
        QPainter painter(&rows);
        painter.setRenderHints(hints);
        // Row 0 of the band's image is row band.y() of the whole one, hence the shift up.
        painter.setTransform(toImage * QTransform::fromTranslate(0, -band.y()));
        paint(painter);
    };
    inBands(image.rect(), paintBand, image.height() > MOST_ROWS_FILLED_AT_ONCE ? Caller::Waits : Caller::Helps);
}

QTransform settled(QTransform transform) {
    // Called only to make the transform note down its kind.
    transform.type();
    return transform;
}

QPainterPath unshared(const QPainterPath& path) {
    // A plain copy would share its data with the original; addPath() copies the elements but not
    // the fill rule.
    QPainterPath copy;
    copy.setFillRule(path.fillRule());
    copy.addPath(path);
    return copy;
}

} // namespace vq
