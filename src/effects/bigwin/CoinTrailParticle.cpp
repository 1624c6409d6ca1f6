/*
 * Moves, shrinks, turns and fades one coin by a step for each update() call, which the owner must
 * make.
 */
#include "effects/bigwin/CoinTrailParticle.h"

#include "effects/fireworks/Particle.h"

namespace vq {

CoinTrailParticle::CoinTrailParticle(const Options& options) : MovieClip("CoinTrailParticle"), m_options(options) {
    setPosition(options.startX, options.startY);
    gotoAndStop(options.type);
    setScale(options.scale);
    setRotation(options.rotate);
    const Point aimed = velocityAt(options.angle, options.speed);
    m_speed = {options.speedX != 0 ? options.speedX : aimed.x, options.speedY != 0 ? options.speedY : aimed.y};
    m_decay = options.speedDecay != 0 ? Point{options.speedDecay, options.speedDecay} : randomDecay();
}

void CoinTrailParticle::update() {
    // Gravity is a steady shift and never builds up in m_speed; as the speed decays, the coin
    // settles into falling 20 a frame by default.
    setPosition(x() + m_speed.x, y() + m_speed.y + m_options.gravity);
    m_speed = {m_speed.x * m_decay.x, m_speed.y * m_decay.y};
    --m_options.countdown;
    setScale(scaleX() - m_options.scaleSpeed);
    if (scaleX() < 0)
        m_options.scaleSpeed = 0;
    setRotation(rotation() + m_options.rotateSpeed);
    // With a countdown of 8 and steps of 0.2 and 0.1, alpha climbs from 1 to 2.6, then takes about
    // 26 frames to reach 0.
    setAlpha(alpha() + (m_options.countdown >= 0 ? m_options.fadeInSpeed : -m_options.fadeOutSpeed));
}

} // namespace vq
