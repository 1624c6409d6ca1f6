#pragma once

#include "data/model/TutorialMediator.h"
#include "runtime/display/Geometry.h"
#include "ui/widgets/TutorialWidgetsFactory.h"

namespace vq {

class TutorialLayerView;

/// A tutorial script with the means to show things on the tutorial layer and to report its steps.
class TutorialScript : public TutorialMediator {
public:
    using TutorialMediator::TutorialMediator;

    /// Also empties the layer and takes its dimming away.
    void destroy() override;

protected:
    // The actions of the step reports.
    static constexpr const char* START = "Start";
    static constexpr const char* HALF_COMPLETE = "Half complete";
    static constexpr const char* COMPLETE = "Complete";

    /// A place to the right of the screen, from which most bubbles fly in.
    static constexpr double OFF_RIGHT = 800;

    // The angles of a pointer.
    static constexpr int POINTING_LEFT = 90;
    static constexpr int POINTING_UP = 180;
    static constexpr int POINTING_RIGHT = 270;

    /// The mascot's faces.
    static constexpr int HAPPY = 1;
    static constexpr int WORRIED = 4;

    static TutorialLayerView& layer();

    /// The lexicon's "Tutorial.TOPIC.ENTRY".
    static std::string lexiconText(std::string_view topic, std::string_view entry);

    /// Flies in a bubble with the topic's body, until its arrow is at `place`.
    static Ref<TutorialSB> flyInBubble(std::string_view topic, Point place, Point from, const Task& closed,
                                       const SpeechBubbleOptions& options);
    static void showPointer(int angle, Point tip);
    /// Points left at the middle of the right side of the first view of that name that shows on the screens beneath,
    /// or up at the middle of its bottom, so that wherever the screen's layout puts the view, the pointer touches it
    /// and covers none of it. Of a left-aligned text only the text counts. Without such a view it shows nothing.
    static void pointAt(int angle, std::string_view targetName);

    static void report(const char* action, const char* label, int value = 0);
    /// Tells the session recorder alone how far the player has come.
    static void reportMilestone(const char* action);
};

} // namespace vq
