#pragma once

#include "ui/animation/BaseTransition.h"

namespace vq {

/// Cross-fades going forward, and zooms going back.
class TransitionFadeIn : public BaseTransition {
public:
    void forward(DisplayObject* removed, DisplayObject* revealed, const Task& callback = {}) override;
    void backwards(DisplayObject* removed, DisplayObject* revealed, const Task& callback = {}) override;
};

} // namespace vq
