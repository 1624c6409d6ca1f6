#pragma once

#include "runtime/art/MovieClip.h"
#include "runtime/base/Timer.h"

namespace vq {

/// A twinkle that starts within eight seconds, and then shows itself again and again at random points of an area.
class Sparkle2 : public MovieClip {
public:
    explicit Sparkle2(Size area);

    /// Moves to a random point, with a random alpha and size.
    void init();
    /// Halts it for good.
    void destroy();

private:
    void startLoop();
    void checkTimer();

    Size m_area;
    Timer m_startTimer;
};

} // namespace vq
