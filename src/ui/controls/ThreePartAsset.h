#pragma once

#include "ui/views/BaseView.h"

namespace vq {

/// A graphic of two ends and a middle that stretches. Without a height it is as high as its left piece.
class ThreePartAsset : public BaseView {
public:
    ThreePartAsset(Ref<DisplayObject> left, Ref<DisplayObject> middle, Ref<DisplayObject> right,
                   double width = NOT_A_NUMBER, double height = NOT_A_NUMBER);

    /// Lays the pieces out again; a new height waits for this.
    void setWidth(double width) override;

private:
    void layOut();

    Ref<DisplayObject> m_left;
    Ref<DisplayObject> m_middle;
    Ref<DisplayObject> m_right;
};

} // namespace vq
