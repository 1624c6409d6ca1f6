#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace vq {

/// A small panel with the frame rate and the memory in use, renewed every second. It takes no pointer input.
class PerformanceMonitor : public Sprite {
public:
    PerformanceMonitor();

private:
    void countFrame();
    void show(double framesPerSecond);

    Ref<TextField> m_label;
    double m_countingSince;
    int m_frames = 0;
};

} // namespace vq
