#pragma once

#include "ui/widgets/TutorialWidget.h"

namespace vq {

/// An arrow that keeps poking at the widget's position, from reaching the stage until it leaves it.
class TutorialPointer : public TutorialWidget {
public:
    /// How far from its tip the picture's far end reaches when the bob has pulled it back furthest, so that whoever
    /// places a pointer beside its target can keep its tail off what stands behind it.
    static constexpr double REACH = 67;

    /// At 0 degrees it points down, at 90 left, at 180 up and at 270 right.
    explicit TutorialPointer(int angle, double x = 0, double y = 0);

private:
    void startBobbing();
    void bob();

    Ref<DisplayObject> m_pointer;
};

} // namespace vq
