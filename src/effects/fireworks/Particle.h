#pragma once

#include "runtime/art/MovieClip.h"

namespace vq {

/// One spark of a burst: it shoots out, slows down at once, sinks, and fades after its countdown. Speeds are per frame.
class Particle : public MovieClip {
public:
    struct Options {
        /// The frame that shows its shape; 0 is the same as 1.
        int type = 1;
        int countdown = 30;
        /// Degrees; 0 flies right and 90 down.
        double angle = 0;
        double speed = 50;
        double scale = 1;
        std::optional<ColorTransform> color;
        /// 1 sinks by about a pixel a frame.
        double weight = 1;
        double fadeOutSpeed = 0.02;
    };

    explicit Particle(const Options& options);

    /// Moves it by one frame.
    void Update();
    /// Clears it for good.
    void Remove();

private:
    Point m_speed;
    Point m_decay;
    double m_gravity;
    double m_fadeOutSpeed;
    int m_countdown;
};

/// The speed of something that flies at an angle, in degrees clockwise from the right.
Point velocityAt(double angle, double speed);
/// What is left of a spark's speed after a frame, on each axis. A negative share makes it jitter as it dies away.
Point randomDecay();

} // namespace vq
