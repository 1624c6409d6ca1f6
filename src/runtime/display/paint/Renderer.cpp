#include "runtime/display/paint/Renderer.h"

#include "runtime/base/Loop.h"
#include "runtime/display/paint/Compositor.h"
#include "runtime/display/paint/Damage.h"
#include "runtime/display/paint/LeafCanvas.h"
#include "runtime/display/paint/PictureCache.h"
#include "runtime/display/paint/SceneWalker.h"

namespace vq {

namespace {

constexpr QRgb BLACK = 0;

} // namespace

QRegion Renderer::render(QImage& frame, const DisplayObject& root, const Viewport& viewport) {
    const QRect area = viewport.area & frame.rect();
    const double now = loop().now().count();
    // A frame listed again at once, such as after invalidateAll(), is the same frame.
    if (m_listedAt && *m_listedAt < now)
        m_lastFrame = m_listedAt;
    m_listedAt = now;
    SceneWalker::Motion motion{.now = now,
                               .lastFrame = m_lastFrame,
                               .mustSettle = std::exchange(m_mustSettle, false),
                               .usualShape =
                                   shapeOf(Matrix::scaling(viewport.contentDensity.x, viewport.contentDensity.y))};
    const DrawList before = std::exchange(m_shown, SceneWalker::listScene(root, viewport.toPixels, area, motion));
    m_isAtRest = motion.isAtRest;

    const bool isWhole = std::exchange(m_frameSize, frame.size()) != frame.size();
    const QRegion damage = isWhole ? frame.rect() : damageBetween(before, m_shown, area);
    composite(frame, {}, {}, damage - area, BLACK);
    composite(frame, {}, m_shown, damage & area, viewport.color);
    // The next frame compares only signatures and areas with this one. Its pictures are left to the cache, which lets
    // those of a screen that has gone make room for the next.
    for (DrawItem& item : m_shown) {
        item.picture = nullptr;
        item.stencil = nullptr;
    }
    pictureCache().endFrame();
    return damage;
}

} // namespace vq
