#pragma once

#include "missions/panel/ITaskView.h"
#include "missions/widgets/MissionButtonWithLabel.h"

namespace vq {

/// One task of a yield mission: a tube that fills toward the goal, and then offers a pulsing sell button.
class MissionYieldBar : public Sprite, public ITaskView {
public:
    MissionYieldBar();

    double progress() const override { return m_progress; }
    void setProgress(double progress) override;
    bool completed() const override { return m_completed; }
    void setCompleted(bool completed) override;

    /// How far the filling stands below the goal.
    double barY() const { return m_barY; }
    void setBarY(double y);

    const Ref<MissionButtonWithLabel>& sellBtn() const { return m_sellBtn; }
    void setSellVisible(bool visible);

    void animateHurry(bool active = true);
    double hurryEffect() const { return m_hurryEffect; }
    void setHurryEffect(double strength);

private:
    void showState();

    Ref<DisplayObject> m_bar;
    Ref<DisplayObject> m_barCompleted;
    Ref<MissionButtonWithLabel> m_sellBtn;
    double m_progress = 0;
    bool m_completed = false;
    double m_barY = 0;
    double m_hurryEffect = 0;
};

} // namespace vq
