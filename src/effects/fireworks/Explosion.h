#pragma once

#include "effects/fireworks/Particle.h"

namespace vq {

/// One burst: a ring of 20 to 59 sparks of one shape, size and random colour. It removes itself when they have faded.
class Explosion : public Sprite {
public:
    explicit Explosion(int type = 1) : m_type(type) {}

    void destroy();

protected:
    void start() override;
    virtual Ref<Particle> makeParticle(Particle::Options options) const;
    virtual void handleBurntOut() { destroy(); }
    void stopUpdates();

private:
    void update();

    int m_type;
    std::vector<Ref<Particle>> m_particles;
};

} // namespace vq
