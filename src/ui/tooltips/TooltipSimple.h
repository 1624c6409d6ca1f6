#pragma once

#include "ui/tooltips/TooltipBubble.h"

namespace vq {

class Shape;

/// The small dark bubble of hover tooltips, as large as its text.
class TooltipSimple : public TooltipBubble {
public:
    explicit TooltipSimple(Sprite* container, const Rect& bounds = DESIGN_AREA);

    /// Always fades in over a second.
    void show(const TooltipData& data, double time = 0) override;

private:
    void writeText(std::string text) override;
    void layOut() override;

    double m_maxWidth;
    Ref<Shape> m_textBorder;
};

} // namespace vq
