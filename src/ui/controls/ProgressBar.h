#pragma once

#include "ui/views/BaseView.h"

namespace vq {

/// A fill of two optional caps and a stretched middle that covers a fraction of its width, from the next frame on.
class ProgressBar : public BaseView {
public:
    ProgressBar(double width, Ref<DisplayObject> middle, Ref<DisplayObject> leftCap = nullptr,
                Ref<DisplayObject> rightCap = nullptr);

    /// Kept within 0 to 1; NaN is 0.
    double value() const { return m_value; }
    void setValue(double value);

    void draw() override;

private:
    void showCaps(bool shown);

    Ref<DisplayObject> m_middle;
    Ref<DisplayObject> m_leftCap;
    Ref<DisplayObject> m_rightCap;
    double m_value = 0;
};

} // namespace vq
