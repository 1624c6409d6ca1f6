#include "runtime/display/paint/Renderer.h"

#include "runtime/base/Loop.h"
#include "runtime/display/paint/Compositor.h"
#include "runtime/display/paint/Damage.h"
#include "runtime/display/paint/PictureCache.h"
#include "runtime/display/paint/SceneWalker.h"

#include <algorithm>

namespace vq {

namespace {

void fill(QImage& frame, const QRect& part, uint32_t color) {
    for (int y = part.top(); y <= part.bottom(); ++y)
        std::fill_n(rowOf(frame, y) + part.x(), part.width(), 0xFF000000 | color);
}

} // namespace

QRegion Renderer::render(QImage& frame, const DisplayObject& root, const Viewport& viewport) {
    const QRect area = viewport.area & frame.rect();
    SceneWalker::Motion motion{.now = loop().now().count(), .mustSettle = std::exchange(m_mustSettle, false)};
    const DrawList before = std::exchange(m_shown, SceneWalker::listScene(root, viewport.toPixels, area, motion));
    m_isAtRest = motion.isAtRest;

    const bool isWhole = std::exchange(m_frameSize, frame.size()) != frame.size();
    const QRegion damage = isWhole ? frame.rect() : damageBetween(before, m_shown, area);
    for (const QRect& border : damage - area)
        fill(frame, border, 0);
    for (const QRect& part : damage& area)
        repaint(frame, part, viewport.color);
    pictureCache().endFrame();
    return damage;
}

void Renderer::repaint(QImage& frame, const QRect& part, uint32_t color) const {
    const auto hidesPart = [&part](const DrawItem& item) { return item.hides(part); };
    const auto ground = std::find_if(m_shown.rbegin(), m_shown.rend(), hidesPart);
    if (ground == m_shown.rend())
        fill(frame, part, color);
    const auto first = ground == m_shown.rend() ? m_shown.begin() : ground.base() - 1;
    composite(frame, {}, {first, m_shown.end()}, part);
}

} // namespace vq
