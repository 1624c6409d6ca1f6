#pragma once

#include "effects/fireworks/Explosion.h"
#include "effects/fireworks/Firework.h"
#include "effects/fireworks/Sparkle2.h"

/// The big-win clip's variants of the firework parts: faster, heavier and shorter-lived.
namespace vq {

class BigWinSparkle : public Sparkle2 {
public:
    using Sparkle2::Sparkle2;
};

class BigWinParticle : public Particle {
public:
    static constexpr Options DEFAULTS{.speed = 45, .weight = 2, .fadeOutSpeed = 0.25};

    explicit BigWinParticle(const Options& options = DEFAULTS) : Particle(options) {}
};

/// Stays where it is, empty, once its sparks have faded.
class BigWinExplosion : public Explosion {
public:
    using Explosion::Explosion;

protected:
    Ref<Particle> makeParticle(Particle::Options options) const override;
    void handleBurntOut() override { stopUpdates(); }
};

/// Bursts a second after its launch, however high it is.
class BigWinFirework : public Firework {
public:
    using Firework::Firework;

protected:
    void aim() override;
    void launch() override;
    bool isHighEnough() const override { return false; }
    Ref<Explosion> makeExplosion(int type) const override { return make<BigWinExplosion>(type); }
};

} // namespace vq
