/*
 * Draws an SVG text into a transparent image at the given density and returns it encoded as PNG,
 * all in memory.
 */
#include "runtime/art/Picture.h"

#include "runtime/art/SvgDrawing.h"
#include "runtime/art/SvgFile.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <stdexcept>

namespace vq {

namespace {

// For PNG, Qt's quality only trades file size for speed; the pixels stay exact.
constexpr int QUICK_COMPRESSION = 85;

/// The root as a group that hands its style down.
SvgElement contentOf(const SvgFile& file) {
    SvgElement content = file.root();
    content.tag = "g";
    content.attributes.removeIf([](const auto& attribute) { return !isInheritedAttribute(attribute.key()); });
    return content;
}

} // namespace

std::string renderPicturePng(std::string_view svgText, double density) {
    const SvgFile file(svgText);
    const QRectF viewBox = file.viewBox();
    QImage image((viewBox.size() * density).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        throw std::runtime_error("The picture has no size");
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.scale(density, density);
        // Moves the viewBox's corner to pixel 0,0: with a corner at (10, 20) and density 2, the
        // point (15, 20) lands on pixel (10, 0).
        painter.translate(-viewBox.topLeft());
        SvgDrawing(file.documentFor(contentOf(file))).paint(painter);
    }
    image.setText("density", QString::number(density));

    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG", QUICK_COMPRESSION);
    return png.data().toStdString();
}

} // namespace vq
