#pragma once

#include "runtime/base/Timer.h"
#include "runtime/display/Sprite.h"

namespace vq {

class Explosion;

/// A rocket that rises from the bottom of an area and bursts near its top, again and again until it is destroyed.
class Firework : public Sprite {
public:
    explicit Firework(Size area);

    /// Schedules the next launch.
    void Reset();
    /// Bursts that are under way play out.
    void destroy();

protected:
    void start() override;

    /// Chooses the place and the speed of the next launch.
    virtual void aim();
    virtual void launch();
    /// Asked after every step of the flight.
    virtual bool isHighEnough() const;
    virtual Ref<Explosion> makeExplosion(int type) const;
    void burst();

    Size m_area;
    Point m_speed; ///< Pixels a frame.
    Timer m_fuse;

private:
    void fly();
};

} // namespace vq
