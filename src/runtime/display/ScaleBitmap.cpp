/*
 * Stretches a source view by nine-slice painting. Both size setters go through resize(), and the
 * painted rectangle and the content key follow from the stored size.
 */
#include "runtime/display/ScaleBitmap.h"

#include "runtime/display/paint/Keys.h"
#include "runtime/display/paint/NineSlice.h"
#include "runtime/display/paint/SceneWalker.h"

#include <cmath>

namespace vq {

// The source must not be null: its bounds give the starting size.
ScaleBitmap::ScaleBitmap(Ref<DisplayObject> source, const Rect& grid)
    : m_source(std::move(source)), m_grid(grid), m_size(m_source->localBounds().size()) {}

void ScaleBitmap::setWidth(double width) {
    resize(m_size.width, width, scaleX());
}

void ScaleBitmap::setHeight(double height) {
    resize(m_size.height, height, scaleY());
}

// Stores the length before scaling: 200 at scale -2 becomes 100, and a negative length becomes 0.
// At scale 0 the quotient is infinite or NaN, and the old side stays. NaN gets as far as that
// check only because it is the first argument of std::max.
void ScaleBitmap::resize(double& side, double length, double scale) {
    const double unscaled = std::max(length / std::abs(scale), 0.0);
    if (std::isfinite(unscaled) && std::exchange(side, unscaled) != unscaled)
        contentChanged();
}

uint64_t ScaleBitmap::contentKey() const {
    return Digest("sliced").add(SceneWalker::treeKey(*m_source), keyOf(m_grid), keyOf(contentBounds())).key();
}

void ScaleBitmap::paintContent(QPainter& painter) const {
    paintNineSlice(painter, *m_source, m_grid, contentBounds());
}

} // namespace vq
