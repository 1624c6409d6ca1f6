#pragma once

#include "ui/tooltips/TooltipBubble.h"

namespace vq {

/// The large bubble of the mascot's clues. Its buttons do nothing themselves: their clicks bubble to the container,
/// where a target that is a Button means the action and any other a dismissal.
class TooltipActivity : public TooltipBubble {
public:
    explicit TooltipActivity(Sprite* container, const Rect& bounds = DESIGN_AREA, double width = 200);

    void show(const TooltipData& data, double time = 1) override;

private:
    void buildButtons(const TooltipData& data);
    void layOut() override;

    double m_maxWidth;
    Ref<DisplayObject> m_closeButton;
    Ref<DisplayObject> m_actionButton;
};

} // namespace vq
