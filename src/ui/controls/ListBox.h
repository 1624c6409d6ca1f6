#pragma once

#include "ui/controls/List.h"
#include "ui/controls/VSlider.h"

namespace vq {

class ConstrainSliderAndList;

/// A vertical List with a slider at its right, which shows while there is something to scroll.
class ListBox : public BaseView {
public:
    ListBox(double width, double height);

    const Ref<List>& list() const { return m_list; }
    const Ref<VSlider>& slider() const { return m_slider; }

private:
    Ref<List> m_list;
    Ref<VSlider> m_slider;
    Ref<ConstrainSliderAndList> m_binding;
};

} // namespace vq
