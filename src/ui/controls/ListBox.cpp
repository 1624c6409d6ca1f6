/*
 * Puts a list and a slider side by side and hands both to a binding object; the slider runs from 0
 * to 1, as the list's value does.
 */
#include "ui/controls/ListBox.h"

#include "core/ConstrainSliderAndList.h"

namespace vq {

namespace {

constexpr double SLIDER_COLUMN = 20;
constexpr double SLIDER_WIDTH = 15;
constexpr double SLIDER_FROM_RIGHT = 16;
constexpr Size THUMB{8, 50};

Ref<Sprite> makeThumb() {
    const auto thumb = make<Sprite>();
    thumb->graphics().beginFill(0xFFFFFF).drawRoundRect(0, 0, THUMB.width, THUMB.height, THUMB.width).endFill();
    return thumb;
}

} // namespace

ListBox::ListBox(double width, double height)
    : BaseView(width, height),
      m_list(addChild(make<List>(width - SLIDER_COLUMN, height))),
      m_slider(addChild(make<VSlider>(SLIDER_WIDTH, height, makeThumb(), 0, 1))) {
    // In a box 200 wide the list ends at 180, and the slider spans 184 to 199.
    m_slider->setX(width - SLIDER_FROM_RIGHT);
    m_slider->setEnabled(false);
    m_binding = make<ConstrainSliderAndList>(m_slider, m_list);
}

} // namespace vq
