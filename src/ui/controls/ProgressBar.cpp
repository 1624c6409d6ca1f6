/*
 * Stretches a middle piece between two optional caps to show a fraction. setValue stores the
 * fraction and asks for a redraw if it has changed, and draw then works out the whole layout from
 * the current width.
 */
#include "ui/controls/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

/// The pieces overlap by this much, so that no gap shows between them.
constexpr double OVERLAP = 1;

} // namespace

ProgressBar::ProgressBar(double width, Ref<DisplayObject> middle, Ref<DisplayObject> leftCap,
                         Ref<DisplayObject> rightCap)
    : BaseView(width, middle->height()), m_middle(middle), m_leftCap(leftCap), m_rightCap(rightCap) {
    for (const Ref<DisplayObject>& piece : {m_leftCap, m_rightCap, m_middle}) {
        if (piece)
            addChild(piece)->setVisible(false);
    }
}

void ProgressBar::setValue(double value) {
    const double fraction = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
    if (std::exchange(m_value, fraction) != fraction)
        needsDrawing();
}

void ProgressBar::draw() {
    BaseView::draw();
    const double leftWidth = m_leftCap ? m_leftCap->width() : 0;
    // For a width of 100, a value of 0.5 and caps of 5, length is 40: the middle covers 5 to 46
    // and the right cap 45 to 50, which ends exactly at the half.
    const double length = width() * m_value - leftWidth - (m_rightCap ? m_rightCap->width() : 0);
    const bool hasMiddle = length > OVERLAP;
    showCaps(m_value > 0);
    m_middle->setVisible(hasMiddle);
    if (hasMiddle) {
        m_middle->setX(leftWidth);
        m_middle->setWidth(length + OVERLAP);
        m_middle->setAlpha(1);
    }
    // Without a middle the right cap sits against the left one, so at small values above 0 the
    // fill is no shorter than its caps.
    if (m_rightCap)
        m_rightCap->setX(leftWidth + (hasMiddle ? length + OVERLAP : 0) - OVERLAP);
}

void ProgressBar::showCaps(bool shown) {
    for (const Ref<DisplayObject>& cap : {m_leftCap, m_rightCap}) {
        if (cap)
            cap->setVisible(shown);
    }
}

} // namespace vq
