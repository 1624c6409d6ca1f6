/*
 * Builds a ring of sparks when it starts and steps them on each frame until none is left.
 * Subclasses can change the sparks through makeParticle() and the ending through handleBurntOut(),
 * which by default destroys the explosion. One that overrides the ending has to call stopUpdates()
 * itself, or the hook runs again on every frame.
 */
#include "effects/fireworks/Explosion.h"

#include "runtime/base/Clock.h"
#include "runtime/base/Numbers.h"

namespace vq {
namespace {

constexpr int FEWEST_SPARKS = 20;
constexpr int MOST_SPARKS = 59;
constexpr int SHINING_FRAMES = 60;

} // namespace

void Explosion::start() {
    // The upper bound is one more because the fraction is cut off: 59.7 gives 59.
    const int number = toInt(randomBetween(FEWEST_SPARKS, MOST_SPARKS + 1));
    Particle::Options options{.type = m_type};
    options.color = ColorTransform::tint(toInt(randomBetween(0, 0xFFFFFF)));
    options.scale = randomBetween(0.5, 1.5);
    for (int index = 0; index < number; ++index) {
        // 20 sparks stand 18 degrees apart, and 40 stand 9 apart.
        options.angle = index * 360.0 / number;
        m_particles.push_back(addChild(makeParticle(options)));
    }
    addEventListener(Event::ENTER_FRAME, {this, &Explosion::update});
}

Ref<Particle> Explosion::makeParticle(Particle::Options options) const {
    options.countdown = SHINING_FRAMES;
    return make<Particle>(options);
}

void Explosion::update() {
    for (const auto& particle : m_particles) {
        particle->Update();
        if (particle->alpha() <= 0)
            particle->Remove();
    }
    // Erased after the loop, since erasing inside it would upset the iteration.
    std::erase_if(m_particles, [](const auto& particle) { return !particle->parent(); });
    if (m_particles.empty())
        handleBurntOut();
}

void Explosion::stopUpdates() {
    removeEventListener(Event::ENTER_FRAME, {this, &Explosion::update});
}

void Explosion::destroy() {
    stopUpdates();
    m_particles.clear();
    removeFromParent();
}

} // namespace vq
