#pragma once

#include "missions/model/MissionVO.h"
#include "missions/panel/ITaskView.h"
#include "runtime/display/Sprite.h"

namespace vq {

class MissionIconView;
class MissionTimerRoundWidget;

/// The tile of one mission: its picture, a view for each task and, when it is timed, a clock. It reads the record
/// afresh at every update, and reports clicks as bubbling `MissionViewEvent`s.
class MissionsPanelItemView : public Sprite {
public:
    explicit MissionsPanelItemView(Ref<MissionVO> mission);

    const Ref<MissionVO>& mission() const { return m_mission; }

    void updateTime();
    void updateTasks();
    void setStatus(int status);

    /// -1 for a view that is not this tile's.
    int getTaskInfoIndex(const ITaskView* taskView) const;

    /// Also takes its tooltip away.
    void retire() override;

private:
    void buildBackground();
    void buildIcon();
    void buildLock();
    void buildTaskViews();
    Ref<Sprite> makeTaskView(int index) const;
    void buildTimer();
    void slideHint(double x, double alpha);
    void handlePlay();

    Ref<MissionVO> m_mission;
    Ref<DisplayObject> m_bgBlue;
    Ref<DisplayObject> m_bgRed;
    Ref<MissionIconView> m_icon;
    std::vector<Ref<ITaskView>> m_taskViews;
    Ref<MissionTimerRoundWidget> m_missionTimer;
    Ref<Sprite> m_lockedHint;
    int m_status = -1;
};

} // namespace vq
