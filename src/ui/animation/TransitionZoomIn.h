#pragma once

#include "ui/animation/BaseTransition.h"

namespace vq {

/// Going forward, the new screen comes down on the old one from the front; going back, it lifts off again.
class TransitionZoomIn : public BaseTransition {
public:
    void forward(DisplayObject* removed, DisplayObject* revealed, const Task& callback = {}) override;
    void backwards(DisplayObject* removed, DisplayObject* revealed, const Task& callback = {}) override;
};

} // namespace vq
