/*
 * Builds a speech bubble and passes the options on through its setters, which leave the layout to
 * the bubble's own timer.
 */
#include "ui/widgets/TutorialWidgetsFactory.h"

#include "core/config/Config.h"

namespace vq {

namespace {

constexpr double MOBILE_STRETCH = 1.16;

} // namespace

Ref<TutorialSB> TutorialWidgetsFactory::getSpeechBubble(std::string body, const Task& closeCallback,
                                                        const SpeechBubbleOptions& options) {
    const auto bubble = make<TutorialSB>(closeCallback, options.closeOn);
    bubble->setAutoHeight(options.autoHeight);
    bubble->setDirection(options.direction);
    bubble->setButtonText(options.buttonLabel);
    bubble->setHeight(options.height);
    bubble->setText(std::move(body));
    bubble->setMascotHeadId(options.faceId);
    // The stretch is only a scale: height() still returns the 100 that was set, not 116.
    if (Config::isMobile())
        bubble->setScaleY(MOBILE_STRETCH);
    return bubble;
}

} // namespace vq
