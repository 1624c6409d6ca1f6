#pragma once

#include "ui/widgets/TutorialSB.h"

namespace vq {

struct SpeechBubbleOptions {
    TutorialSB::CloseOn closeOn = TutorialSB::CloseOn::Click;
    std::string buttonLabel = {};
    TutorialSB::Direction direction = TutorialSB::DIRECTION_LEFT;
    int faceId = 0;
    bool autoHeight = true;
    double height = 100;
};

/// Builds the tutorial's widgets. The builders of its cards stand with those cards.
namespace TutorialWidgetsFactory {

/// On the device the bubble is stretched upright like the screens beneath it.
Ref<TutorialSB> getSpeechBubble(std::string body, const Task& closeCallback, const SpeechBubbleOptions& options = {});

} // namespace TutorialWidgetsFactory

} // namespace vq
