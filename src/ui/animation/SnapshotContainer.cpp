/*
 * Draws a view into a bitmap once and shows that bitmap as a child. Preparing a copy and taking it
 * both get their size and shift from copyOf(), so what is drawn ahead matches the copy made later.
 */
#include "ui/animation/SnapshotContainer.h"

#include "runtime/display/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr double SMALLEST_SIDE = 100;

struct Copy {
    Size size;
    double headroom;
};

// A view 300 by 40 whose bounds begin at -12.5 gets a headroom of 13 and a copy 300 by 113, as the
// least side is applied before the headroom is added.
Copy copyOf(const DisplayObject& view) {
    // A title may stand out above the view's origin.
    const double headroom = std::ceil(std::max(0.0, -view.localBounds().top()));
    return {{std::max(SMALLEST_SIDE, view.width()), std::max(SMALLEST_SIDE, view.height()) + headroom}, headroom};
}

} // namespace

SnapshotContainer::SnapshotContainer(const DisplayObject& view) {
    const auto [size, headroom] = copyOf(view);
    m_bitmap =
        addChild(make<Bitmap>(BitmapData::snapshot(view, size.width, size.height, Matrix::translation(0, headroom))));
    // Undoes the shift in the drawing, so the view's origin falls on the container's.
    m_bitmap->setY(-headroom);
}

bool SnapshotContainer::prepare(const DisplayObject& view) {
    const auto [size, headroom] = copyOf(view);
    return BitmapData::prepareSnapshot(view, size.width, size.height, Matrix::translation(0, headroom));
}

void SnapshotContainer::setBlurAmount(double amount) {
    // In this form the test turns NaN away too.
    if (!(amount > 0))
        return;
    m_blurAmount = amount;
    m_bitmap->setFilters({BlurFilter{.blurX = amount, .blurY = amount}});
}

void SnapshotContainer::destroy() {
    removeFromParent();
    m_bitmap->setBitmapData(nullptr);
}

} // namespace vq
