/*
 * Draws a display object into a rectangle as three by three cells, whose corners keep their size
 * while there is room. The source is composited once into an image at the painter's pixel scale;
 * edges measured on it give the source cells, and the same end widths give the target cells. The
 * cells are then copied out and drawn in bands.
 */
#include "runtime/display/paint/NineSlice.h"

#include "runtime/display/paint/BandPainter.h"
#include "runtime/display/paint/Compositor.h"
#include "runtime/display/paint/QtTypes.h"
#include "runtime/display/paint/SceneWalker.h"

#include <QPainter>

namespace vq {

namespace {

constexpr int MAX_SOURCE_SIDE = 4096;

/// The edges of three bands, in pixels.
using Edges = std::array<int, 4>;

/// `from` and `to` are shares of the length. The middle band is never empty.
Edges sourceEdges(int length, double from, double to) {
    // Stopping at length - 1 leaves the middle band a pixel even when the grid starts at the far
    // end: length 10 with both shares 1 gives 0, 9, 10, 10.
    const int first = std::min(nearestPixel(length * limited(from, 0, 1)), length - 1);
    return {0, first, std::max(nearestPixel(length * limited(to, 0, 1)), first + 1), length};
}

Edges targetEdges(int length, const Edges& source) {
    const int head = source[1];
    const int tail = source[3] - source[2];
    if (head + tail <= length)
        return {0, head, length - tail, length};
    // The ends share the room in proportion and the middle gets none: a head of 20 and a tail of
    // 40 in 30 pixels meet at 10.
    const int meeting = nearestPixel(double(length) * head / (head + tail));
    return {0, meeting, meeting, length};
}

QRect cell(const Edges& across, const Edges& down, int column, int row) {
    return {across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]};
}

QSize pixelSize(const Rect& rect, const Matrix& toPixels) {
    return {pixelsFor(rect.width * toPixels.stretchX()), pixelsFor(rect.height * toPixels.stretchY())};
}

QImage imageOf(const DisplayObject& source, const Rect& bounds, QSize size) {
    const Matrix fill = Matrix::scaling(size.width() / bounds.width, size.height() / bounds.height);
    QImage image = blankImage(size);
    const DrawList items =
        SceneWalker::listParts(source, Matrix::translation(-bounds.x, -bounds.y).then(fill), image.rect());
    composite(image, {}, items, image.rect());
    return image;
}

} // namespace

void paintNineSlice(QPainter& painter, const DisplayObject& source, const Rect& grid, const Rect& target) {
    const Rect bounds = source.localBounds();
    if (bounds.isEmpty() || target.isEmpty())
        return;
    const Matrix toPixels = fromQt(painter.transform());
    const QSize size = pixelSize(target, toPixels);
    const QImage image =
        imageOf(source, bounds, pixelSize(bounds, toPixels).boundedTo({MAX_SOURCE_SIDE, MAX_SOURCE_SIDE}));

    const Rect inner = grid.translated({-bounds.x, -bounds.y});
    const Edges fromAcross = sourceEdges(image.width(), inner.left() / bounds.width, inner.right() / bounds.width);
    const Edges fromDown = sourceEdges(image.height(), inner.top() / bounds.height, inner.bottom() / bounds.height);
    const Edges toAcross = targetEdges(size.width(), fromAcross);
    const Edges toDown = targetEdges(size.height(), fromDown);

    // From here one unit is one pixel of `size`, as the target edges are: a target 50 wide over
    // 100 pixels is scaled by 0.5. The painter still has this transform on return.
    painter.translate(target.x, target.y);
    painter.scale(target.width / size.width(), target.height / size.height());
    // Cut out as its own image, a cell cannot blend with its neighbour's pixels when it is
    // stretched.
    std::vector<std::pair<QRect, QImage>> cells;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect from = cell(fromAcross, fromDown, column, row);
            const QRect to = cell(toAcross, toDown, column, row);
            if (!from.isEmpty() && !to.isEmpty())
                cells.emplace_back(to, image.copy(from));
        }
    }
    paintInBands(painter, [&cells](QPainter& onBand) {
        // Smoothed edges between the cells would show as seams.
        onBand.setRenderHint(QPainter::Antialiasing, false);
        for (const auto& [place, pixels] : cells)
            onBand.drawImage(place, pixels);
    });
}

} // namespace vq
