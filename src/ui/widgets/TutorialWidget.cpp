/*
 * Centres a tutorial widget on the design size and closes it.
 */
#include "ui/widgets/TutorialWidget.h"

#include "runtime/base/Numbers.h"
#include "ui/views/DesignSize.h"

namespace vq {

void TutorialWidget::centerToStage(double xOffset, double yOffset) {
    setPosition((toInt(DESIGN_WIDTH - width()) >> 1) + xOffset, (toInt(DESIGN_HEIGHT - height()) >> 1) + yOffset);
}

void TutorialWidget::dispatchClose() {
    // Listeners are told first, before the widget is destroyed.
    dispatchEvent(Event(CLOSE_EVENT));
    destroy();
}

} // namespace vq
