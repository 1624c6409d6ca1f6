/*
 * Runs a rocket in a loop. A one-shot fuse launches it, a frame listener moves it by its speed
 * until it is high enough, and the burst hands an explosion to the parent, aims anew and lights
 * the next fuse.
 */
#include "effects/fireworks/Firework.h"

#include "effects/fireworks/Explosion.h"
#include "runtime/base/Numbers.h"

#include <cmath>

namespace vq {
namespace {

constexpr uint32_t RIM_COLOR = 0x444444;
constexpr uint32_t BODY_COLOR = 0x72C7CA;
constexpr double RADIUS = 6;
constexpr double LOWEST_BURST_HEIGHT = 300;
constexpr int SPARK_TYPES = 4;

} // namespace

Firework::Firework(Size area) : m_area{std::trunc(area.width), std::trunc(area.height)} {
    graphics().beginFill(RIM_COLOR).drawCircle(0, 0, RADIUS).endFill();
    graphics().beginFill(BODY_COLOR).drawCircle(0, 0, RADIUS - 1).endFill();
}

void Firework::start() {
    aim();
    Reset();
}

void Firework::Reset() {
    m_fuse = Timer(10ms + 1000ms * randomFraction(), {this, &Firework::launch}, Timer::ONCE);
    m_fuse.start();
}

void Firework::destroy() {
    removeEventListener(Event::ENTER_FRAME, {this, &Firework::fly});
    graphics().clear();
    m_fuse.stop();
}

void Firework::aim() {
    m_speed = {-randomBetween(-2, 2), -randomBetween(10, 20)};
    setPosition(randomBetween(0, m_area.width), m_area.height);
}

void Firework::launch() {
    addEventListener(Event::ENTER_FRAME, {this, &Firework::fly});
}

void Firework::fly() {
    setPosition(position() + m_speed);
    if (isHighEnough())
        burst();
}

bool Firework::isHighEnough() const {
    // The threshold is drawn again on every call. In an area 700 high it lies between 0 and (700 -
    // 300) / 2 = 200, so bursts spread over that band.
    return y() <= randomFraction() * (m_area.height - LOWEST_BURST_HEIGHT) / 2;
}

Ref<Explosion> Firework::makeExplosion(int type) const {
    return make<Explosion>(type);
}

void Firework::burst() {
    removeEventListener(Event::ENTER_FRAME, {this, &Firework::fly});
    const auto explosion = makeExplosion(toInt(randomBetween(0, SPARK_TYPES)));
    explosion->setPosition(position());
    // Aiming puts the rocket back on the bottom edge, so the explosion has to take its position
    // before this.
    aim();
    if (parent())
        parent()->addChild(explosion);
    Reset();
}

} // namespace vq
