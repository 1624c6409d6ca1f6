/*
 * Lines up two ends and a middle, and gives the middle the width that the ends leave over.
 */
#include "ui/controls/ThreePartAsset.h"

namespace vq {

ThreePartAsset::ThreePartAsset(Ref<DisplayObject> left, Ref<DisplayObject> middle, Ref<DisplayObject> right,
                               double width, double height)
    : BaseView(width, isTruthy(height) ? height : left->height()), m_left(left), m_middle(middle), m_right(right) {
    addChild(m_left);
    addChild(m_right);
    // Added last, so the middle lies above both ends.
    addChild(m_middle);
    setMouseChildren(false);
    layOut();
}

void ThreePartAsset::setWidth(double width) {
    BaseView::setWidth(width);
    layOut();
}

void ThreePartAsset::layOut() {
    // With ends of 30, a width of 200 puts a middle of 140 at 30 and the right end at 170; a width
    // of 50 leaves -10, so the middle hides and the right end moves to 30.
    const double between = width() - m_left->width() - m_right->width();
    const bool hasMiddle = between > 0;
    m_middle->setX(m_left->width());
    m_middle->setVisible(hasMiddle);
    if (hasMiddle)
        m_middle->setWidth(between);
    m_right->setX(m_left->width() + (hasMiddle ? between : 0));
    for (const Ref<DisplayObject>& piece : {m_left, m_middle, m_right})
        piece->setHeight(height());
}

} // namespace vq
