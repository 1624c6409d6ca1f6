#include "ui/controls/InnerShadowItem.h"

namespace vq {

namespace {

constexpr double FIRST_SIDE = 6;
constexpr double CORNER = 3;
constexpr double ALPHA = 0.25;

} // namespace

InnerShadowItem::InnerShadowItem() : m_size{FIRST_SIDE, FIRST_SIDE} {
    setAlpha(ALPHA);
    setFilters({DropShadowFilter{.distance = 2, .color = 0x000000, .blurX = 2, .blurY = 2, .inner = true},
                DropShadowFilter{.distance = 2, .color = 0xFFFFFF, .blurX = 2, .blurY = 2}});
    redraw();
}

void InnerShadowItem::setWidth(double width) {
    m_size.width = width;
    redraw();
}

void InnerShadowItem::setHeight(double height) {
    m_size.height = height;
    redraw();
}

// Drawn anew, not scaled, so that the corners and the shadows keep their size.
void InnerShadowItem::redraw() {
    graphics().clear().beginFill(0).drawRoundRect(0, 0, m_size.width, m_size.height, CORNER).endFill();
}

} // namespace vq
