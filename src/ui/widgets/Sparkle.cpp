#include "ui/widgets/Sparkle.h"

#include "runtime/base/Clock.h"
#include "runtime/display/Props.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Tween.h"

#include <algorithm>

namespace vq {
namespace {

constexpr double SCALE_TO = 0.7;
constexpr int STAR_POINTS = 4;
constexpr double STAR_ALPHA = 0.8;
constexpr double OUTER_TO_INNER_RADIUS = 2.5;
constexpr double LONGEST_LIFE_FACTOR = 4;
constexpr double MAX_DRIFT = 20;
constexpr double MAX_SPIN = 250;

} // namespace

Sparkle::Sparkle(double seconds, uint32_t color, BlendMode blendMode, double size, Glow glow)
    : m_shape(addChild(make<Shape>())), m_color(color), m_glow(glow) {
    ignorePointer();
    m_shape->graphics()
        .beginFill(color, STAR_ALPHA)
        .drawStar({0, 0}, STAR_POINTS, size / OUTER_TO_INNER_RADIUS, size)
        .endFill();
    animate(randomBetween(seconds, LONGEST_LIFE_FACTOR * seconds));
    setBlendMode(blendMode);
}

void Sparkle::animate(double seconds) {
    const double size = randomBetween(SCALE_TO - 0.1, SCALE_TO + 0.3);
    const Point offset{randomBetween(-MAX_DRIFT, MAX_DRIFT), randomBetween(-MAX_DRIFT, MAX_DRIFT)};
    m_shape->setScale(0);
    tween(*m_shape)
        .to(prop::x, offset.x / 2)
        .to(prop::y, offset.y / 2)
        .to(prop::scaleX, size)
        .to(prop::scaleY, size)
        .seconds(seconds / 2)
        .ease(Ease::OutCubic)
        .onUpdate({this, &Sparkle::updateGlow})
        .then({this, [this, offset, seconds] { shrink(offset, seconds / 2); }});
    tween(*m_shape).to(prop::rotation, randomBetween(-MAX_SPIN, MAX_SPIN)).seconds(seconds).ease(Ease::Linear);
}

void Sparkle::shrink(Point offset, double seconds) {
    tween(*m_shape)
        .to(prop::x, offset.x)
        .to(prop::y, offset.y)
        .to(prop::scaleX, 0)
        .to(prop::scaleY, 0)
        .seconds(seconds)
        .ease(Ease::InCubic)
        .onUpdate({this, &Sparkle::updateGlow})
        .then({this, &Sparkle::remove});
}

void Sparkle::updateGlow() {
    if (m_glow == Glow::Off)
        return;
    const double growth = scaleX() / SCALE_TO;
    setFilters({GlowFilter{.color = m_color,
                           .alpha = std::min(1.0, 2 * growth),
                           .blurX = 10 * growth,
                           .blurY = 10 * growth,
                           .strength = 2 * growth,
                           .quality = 3}});
}

void Sparkle::remove() {
    removeTweens(*m_shape);
    m_shape->removeFromParent();
    removeFromParent();
}

} // namespace vq
