#include "ui/widgets/Sparkle.h"

#include "runtime/base/Clock.h"
#include "runtime/display/Props.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Tween.h"

namespace vq {
namespace {

constexpr double SCALE_TO = 0.7;
constexpr double LEAST_SCALE_UP = SCALE_TO - 0.1;
constexpr double MOST_SCALE_UP = SCALE_TO + 0.3;
constexpr int STAR_POINTS = 4;
constexpr double STAR_ALPHA = 0.8;
constexpr double OUTER_TO_INNER_RADIUS = 2.5;
constexpr double LONGEST_LIFE_FACTOR = 4;
constexpr double MAX_DRIFT = 20;
constexpr double MAX_SPIN = 250;
/// The glow grows and shrinks with the star. At the star's middle size it reaches as far as the sparkle's own did.
constexpr double GLOW_BLUR = 10 / SCALE_TO / ((LEAST_SCALE_UP + MOST_SCALE_UP) / 2);
constexpr double GLOW_STRENGTH = 2 / SCALE_TO;

} // namespace

Sparkle::Sparkle(double seconds, uint32_t color, BlendMode blendMode, double size, Glow glow)
    : m_shape(addChild(make<Shape>())) {
    ignorePointer();
    m_shape->graphics()
        .beginFill(color, STAR_ALPHA)
        .drawStar({0, 0}, STAR_POINTS, size / OUTER_TO_INNER_RADIUS, size)
        .endFill();
    // The glow is the star's own and stays the same, so that a spinning, growing star is blurred once and then turned
    // and scaled, rather than blurred anew at every frame.
    if (glow == Glow::On)
        m_shape->setFilters({GlowFilter{
            .color = color, .blurX = GLOW_BLUR, .blurY = GLOW_BLUR, .strength = GLOW_STRENGTH, .quality = 3}});
    animate(randomBetween(seconds, LONGEST_LIFE_FACTOR * seconds));
    setBlendMode(blendMode);
}

void Sparkle::animate(double seconds) {
    const double size = randomBetween(LEAST_SCALE_UP, MOST_SCALE_UP);
    const Point offset{randomBetween(-MAX_DRIFT, MAX_DRIFT), randomBetween(-MAX_DRIFT, MAX_DRIFT)};
    m_shape->setScale(0);
    tween(*m_shape)
        .to(prop::x, offset.x / 2)
        .to(prop::y, offset.y / 2)
        .to(prop::scaleX, size)
        .to(prop::scaleY, size)
        .seconds(seconds / 2)
        .ease(Ease::OutCubic)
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
        .then({this, &Sparkle::remove});
}

void Sparkle::remove() {
    removeTweens(*m_shape);
    m_shape->removeFromParent();
    removeFromParent();
}

} // namespace vq
