/*
 * Springs a clip from nothing to full size at once and again on a timer, which stops when the clip
 * leaves the stage.
 */
#include "effects/bigwin/ZoomInMc.h"

#include "runtime/display/Props.h"
#include "runtime/tween/Tween.h"

namespace vq {
namespace {

constexpr double ZOOM_SECONDS = 1.5;
constexpr Milliseconds REPEAT_INTERVAL = 7000ms;
// At seven seconds apart, 100 repeats last 700 seconds.
constexpr int REPEATS = 100;

} // namespace

ZoomInMc::ZoomInMc(std::string_view symbolName)
    : MovieClip(symbolName), m_repeat(REPEAT_INTERVAL, {this, &ZoomInMc::zoomIn}, REPEATS) {
    stop();
    zoomIn();
    m_repeat.start();
    addEventListener(Event::REMOVED_FROM_STAGE, {this, [this] { m_repeat.stop(); }});
}

void ZoomInMc::zoomIn() {
    // Back to nothing first, or a repeat would start at full size and show no spring.
    setScale(0);
    tween(*this).to(prop::scaleX, 1).to(prop::scaleY, 1).seconds(ZOOM_SECONDS).ease(Ease::OutElastic);
}

} // namespace vq
