#pragma once

#include "missions/model/MissionEvent.h"
#include "runtime/base/Timer.h"

namespace vq {

class MissionViewEvent;
class MissionsPanelItemView;
class MissionsPanelView;

/// Controls the missions panel: keeps its tiles in step with the model, opens the mission popups, lights the alert
/// dot, and starts missions and sells positions for the player.
class MissionsMediator : public Object {
public:
    MissionsMediator();

    const Ref<MissionsPanelView>& view() const { return m_missionsPanelView; }
    /// A panel starts the listening and pulls the active missions; null ends the listening.
    void setView(const Ref<MissionsPanelView>& view);

private:
    enum class Listening { Off, On };

    void setListening(Listening listening);
    void applyVisibility();
    void handleLevelChange();
    void beginFirstTimeAlert();
    void updateExpandIndicator();

    void handleAdded(MissionEvent& event);
    void handleRemoved(MissionEvent& event);
    void handleTime(MissionEvent& event);
    void handleProgress(MissionEvent& event);
    void handleTasks(MissionEvent& event);

    void handleTileClick(MissionViewEvent& event);
    void handleStartClick(MissionViewEvent& event);
    void handleSellClick(Event& event);
    void handleTabClick();

    Ref<MissionsPanelView> m_missionsPanelView;
    /// They stand for the slots of levels 3 and 4.
    MissionList m_dummyMissions;
    std::vector<Ref<MissionsPanelItemView>> m_dummyTiles;
    bool m_firstTimePopupShown = false;
    Timer m_alertDelay;
    /// The first-time alert is on while this runs.
    Timer m_firstTimeAlert;
};

} // namespace vq
