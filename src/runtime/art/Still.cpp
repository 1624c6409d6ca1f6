#include "runtime/art/Still.h"

#include "runtime/display/Digest.h"

namespace vq {

namespace {

/// A finger cannot aim between the strokes of an icon, so art up to this size is hit anywhere in its bounds.
constexpr double LARGEST_ICON = 48;
constexpr double EDGE_INSET = 0.02;

} // namespace

Still::Still(const SvgFile& file, SvgElement content, std::optional<Rect> cut)
    : m_file(file), m_cut(cut), m_key(Digest::unique()), m_content(std::move(content)) {}

const SvgDrawing& Still::drawing() const {
    if (!m_drawing) {
        m_drawing.emplace(m_file.documentFor(m_content));
        m_content = {};
    }
    return *m_drawing;
}

Rect Still::bounds() const {
    const QRectF drawn = drawing().bounds();
    const Rect whole{drawn.x(), drawn.y(), drawn.width(), drawn.height()};
    return m_cut ? whole.intersected(*m_cut) : whole;
}

bool Still::contains(Point point) const {
    const Rect area = bounds();
    const bool isIcon = area.width <= LARGEST_ICON && area.height <= LARGEST_ICON;
    return isIcon || drawing().contains({point.x, point.y});
}

bool Still::hasStraightSide() const {
    if (!m_hasStraightSide) {
        const Rect area = bounds();
        const auto fills = [&](double x) {
            return drawing().contains({x, area.y + area.height * 0.35}) &&
                   drawing().contains({x, area.y + area.height * 0.65});
        };
        m_hasStraightSide = fills(area.left() + EDGE_INSET) || fills(area.right() - EDGE_INSET);
    }
    return *m_hasStraightSide;
}

} // namespace vq
