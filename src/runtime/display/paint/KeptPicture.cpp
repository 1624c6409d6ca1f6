#include "runtime/display/paint/KeptPicture.h"

#include <algorithm>
#include <cstring>

namespace vq {

namespace {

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

} // namespace

KeptPicture KeptPicture::trimmed(QImage image, Point offset) {
    const QRect area = inkedArea(image);
    if (area.isEmpty())
        return {};
    if (area != image.rect())
        image = image.copy(area);
    if (isOpaqueAllOver(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return {std::move(image), offset + Point{double(area.x()), double(area.y())}};
}

QImage blankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull())
        std::memset(image.bits(), 0, image.sizeInBytes());
    return image;
}

} // namespace vq
