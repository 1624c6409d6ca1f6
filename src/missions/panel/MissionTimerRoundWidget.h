#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class Shape;
class TextField;

/// The round clock of a timed mission's tile. While it stands still it shows the duration and a play button.
class MissionTimerRoundWidget : public Sprite {
public:
    /// Bubbles from a click on the play button.
    static constexpr const char* PLAY = "play";

    MissionTimerRoundWidget();

    /// The time that has passed, from 0 to the duration. While in red, each write flashes once.
    double seconds() const { return m_seconds; }
    void setSeconds(double seconds);
    int duration() const { return m_duration; }
    void setDuration(int seconds);
    bool inRed() const { return m_inRed; }
    void setInRed(bool inRed);

    /// The flash and the shine do not run in the device layout.
    void animateHurry(bool active = true);
    double hurryEffect() const { return m_hurryEffect; }
    void setHurryEffect(double strength);
    /// How far the shine has crossed the dial, from 0 to 1.
    double vishPercent() const { return m_vishPercent; }
    void setVishPercent(double phase);

private:
    void buildDial();
    void buildPlayButton();
    void redraw();
    void showPlayButton(bool shown);
    void animateShine(bool active);
    void handlePlayClick();

    Ref<Shape> m_wedge;
    Ref<TextField> m_label;
    Ref<DisplayObject> m_hurryLabel;
    Ref<DisplayObject> m_durationBack;
    Ref<TextField> m_durationLabel;
    Ref<DisplayObject> m_playBtn;
    Ref<Shape> m_vish;
    double m_seconds = 0;
    int m_duration = 0;
    bool m_inRed = false;
    double m_vishPercent = 0;
    double m_hurryEffect = 0;
};

} // namespace vq
