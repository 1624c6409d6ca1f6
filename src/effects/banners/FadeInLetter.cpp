/*
 * Fades and grows a letter by a fixed step per frame. Starting it shrinks it to almost nothing and
 * listens to frames, until alpha and both scales have arrived.
 */
#include "effects/banners/FadeInLetter.h"

namespace vq {
namespace {

constexpr double ALMOST_NOTHING = 0.001;
constexpr double ALPHA_PER_FRAME = 0.15;
constexpr double SCALE_PER_FRAME = 0.25;

/// May overshoot for one frame.
double stepToward(double target, double value, double step) {
    return value < target ? value + step : target;
}

} // namespace

FadeInLetter::FadeInLetter(std::string_view symbolName, std::string name, double placedScale) : MovieClip(symbolName) {
    setName(std::move(name));
    setScale(placedScale);
    if (this->name().starts_with("letter"))
        init();
}

void FadeInLetter::init() {
    // Read before the scale is overwritten, since this is the size to grow to.
    m_scaled = {scaleX(), scaleY()};
    setAlpha(ALMOST_NOTHING);
    setScale(ALMOST_NOTHING);
    addEventListener(Event::ENTER_FRAME, {this, &FadeInLetter::update});
}

void FadeInLetter::update() {
    // Judged before the steps, so that one more frame pulls the overshoot back: a scale of 1 goes
    // 0.751, 1.001, 1.
    const bool isGrowing = alpha() < 1 || scaleX() < m_scaled.x || scaleY() < m_scaled.y;
    setAlpha(stepToward(1, alpha(), ALPHA_PER_FRAME));
    setScaleX(stepToward(m_scaled.x, scaleX(), SCALE_PER_FRAME));
    setScaleY(stepToward(m_scaled.y, scaleY(), SCALE_PER_FRAME));
    if (!isGrowing)
        removeEventListener(Event::ENTER_FRAME, {this, &FadeInLetter::update});
}

} // namespace vq
