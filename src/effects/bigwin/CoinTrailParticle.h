#pragma once

#include "runtime/art/MovieClip.h"

namespace vq {

/// One coin of a fountain. Speeds are per frame. Its alpha climbs past 1 during the countdown, which delays the fade.
class CoinTrailParticle : public MovieClip {
public:
    struct Options {
        double startX = 0;
        double startY = 0;
        /// 0 takes the speed from `angle` and `speed`.
        double speedX = 0;
        double speedY = 0;
        double gravity = 20;
        int type = 1;
        int countdown = 15;
        double angle = 0;
        double speed = 40;
        /// 0 gives each axis a random one.
        double speedDecay = 0;
        double fadeOutSpeed = 0.25;
        double fadeInSpeed = 0.1;
        double scale = 1;
        double scaleSpeed = 0;
        double rotate = 0;
        double rotateSpeed = 0;
    };

    explicit CoinTrailParticle(const Options& options);

    /// Moves it by one frame.
    void update();
    void remove() { removeFromParent(); }

private:
    Options m_options;
    Point m_speed;
    Point m_decay;
};

} // namespace vq
