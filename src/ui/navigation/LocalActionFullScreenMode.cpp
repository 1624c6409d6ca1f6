/*
 * Flips the stage between normal and full-screen display, then reports 1 for entering full screen
 * and 0 for leaving it. Without a stage nothing is switched or reported.
 */
#include "ui/navigation/LocalActionFullScreenMode.h"

#include "core/stats/Report.h"
#include "runtime/display/Stage.h"

namespace vq {

void LocalActionFullScreenMode::start() {
    Stage* stage = Stage::current();
    if (!stage)
        return;
    const bool entering = stage->displayState() == DisplayState::Normal;
    stage->setDisplayState(entering ? DisplayState::FullScreen : DisplayState::Normal);

    const int onOff = entering ? 1 : 0;
    reportStep({"Navigation", "Max window", "on/off", onOff}, Value::record({{"on_off", onOff}}));
}

} // namespace vq
