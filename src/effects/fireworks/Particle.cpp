/*
 * Moves a spark by one frame for each Update, with a random decay and weight fixed at its
 * creation.
 */
#include "effects/fireworks/Particle.h"

#include "runtime/base/Clock.h"
#include "runtime/base/Numbers.h"

#include <cmath>

namespace vq {

Point velocityAt(double angle, double speed) {
    const double radians = angle * PI / 180;
    return {std::cos(radians) * speed, std::sin(radians) * speed};
}

Point randomDecay() {
    return {randomBetween(-0.3, 0.7), randomBetween(-0.3, 0.7)};
}

Particle::Particle(const Options& options)
    : MovieClip("Particle"),
      m_speed(velocityAt(options.angle, options.speed)),
      m_decay(randomDecay()),
      m_gravity(options.weight * randomBetween(0.75, 1.25)),
      m_fadeOutSpeed(options.fadeOutSpeed),
      m_countdown(options.countdown) {
    gotoAndStop(options.type);
    setScale(options.scale);
    if (options.color)
        setColorTransform(*options.color);
}

void Particle::Update() {
    setPosition(x() + m_speed.x, y() + m_speed.y + m_gravity);
    // A horizontal speed of 50 leaves between -15 and 35 after one frame. The sinking is kept
    // apart in m_gravity, so it never decays.
    m_speed = {m_speed.x * m_decay.x, m_speed.y * m_decay.y};
    // With a countdown of 30 the first 30 updates leave the alpha alone and the 31st starts the
    // fade.
    if (--m_countdown < 0)
        setAlpha(alpha() - m_fadeOutSpeed);
}

void Particle::Remove() {
    setVisible(false);
    removeFromParent();
}

} // namespace vq
