/*
 * Holds a movie clip on its first frame until a one-shot timer sets it playing, and gives it a new
 * place and look each time a frame event finds it on its last frame.
 */
#include "effects/fireworks/Sparkle2.h"

#include <algorithm>
#include <cmath>

namespace vq {
namespace {

/// A negative delay counts as none, so a fifth of the twinkles start at once.
constexpr double EARLIEST_START_MS = -2000;
constexpr double LATEST_START_MS = 8000;
constexpr double FAINTEST_ALPHA = 0.06;
constexpr double SMALLEST_SCALE = 0.5;
constexpr double LARGEST_SCALE = 2;

} // namespace

Sparkle2::Sparkle2(Size area) : MovieClip("Sparkle2"), m_area(area) {
    gotoAndStop(1);
    // A draw of -500 becomes 0, and one of 3200.4 becomes 3201 milliseconds.
    const double delay = std::max(0.0, std::ceil(randomBetween(EARLIEST_START_MS, LATEST_START_MS)));
    m_startTimer = Timer(Milliseconds(delay), {this, &Sparkle2::startLoop}, Timer::ONCE);
    m_startTimer.start();
    addEventListener(Event::ENTER_FRAME, {this, &Sparkle2::checkTimer});
}

void Sparkle2::init() {
    setX(randomBetween(0, m_area.width));
    setY(randomBetween(0, m_area.height));
    setAlpha(FAINTEST_ALPHA + randomFraction());
    setScale(randomBetween(SMALLEST_SCALE, LARGEST_SCALE));
}

void Sparkle2::destroy() {
    removeEventListener(Event::ENTER_FRAME, {this, &Sparkle2::checkTimer});
    stop();
    m_startTimer.stop();
}

void Sparkle2::startLoop() {
    gotoAndPlay(1);
}

void Sparkle2::checkTimer() {
    // Waiting for the last frame keeps the twinkle from jumping in the middle of its animation.
    if (currentFrame() == totalFrames())
        init();
}

} // namespace vq
