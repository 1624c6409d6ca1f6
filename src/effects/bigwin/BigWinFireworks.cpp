/*
 * Gives big-win rockets a capped, almost vertical launch from the foot of their area, a one-second
 * fuse and sparks with their own speed, weight and fade.
 */
#include "effects/bigwin/BigWinFireworks.h"

#include "runtime/base/Numbers.h"

#include <algorithm>

namespace vq {
namespace {

constexpr double TOP_SPEED = 40;
constexpr double LEFT_MARGIN = 100;
constexpr double RIGHT_MARGIN = 300;

} // namespace

Ref<Particle> BigWinExplosion::makeParticle(Particle::Options options) const {
    // Type, colour, scale and angle pass through from the ring; countdown keeps its value, as the
    // base method that sets 60 is not called.
    options.speed = BigWinParticle::DEFAULTS.speed;
    options.weight = BigWinParticle::DEFAULTS.weight;
    options.fadeOutSpeed = BigWinParticle::DEFAULTS.fadeOutSpeed;
    return make<BigWinParticle>(options);
}

void BigWinFirework::aim() {
    m_speed = {-randomBetween(-1, 1), -std::min(randomBetween(30, 50), TOP_SPEED)};
    // In an area 760 wide, x stays between 100 and 460.
    setPosition(clampNumber(randomBetween(0, m_area.width), LEFT_MARGIN, m_area.width - RIGHT_MARGIN), m_area.height);
}

void BigWinFirework::launch() {
    Firework::launch();
    m_fuse = Timer(1s, {this, &BigWinFirework::burst}, Timer::ONCE);
    m_fuse.start();
}

} // namespace vq
