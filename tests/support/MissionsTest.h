#pragma once

#include "missions/panel/MissionsPanelView.h"
#include "standin/content/Missions.h"
#include "support/BoardTest.h"

namespace vq {

/// The whole game with its missions switched on, and with the prices of speed trading's Tech board held still.
class MissionsTest : public BoardTest {
protected:
    static constexpr int BID = 500;

    /// Starts the game with just these missions, and waits for their tiles.
    void playWith(std::vector<int> missionIds, Player player = {});

    /// These throw when no such view shows.
    MissionsPanelView& missionsPanel();
    MissionsPanelItemView& missionTile(int missionId);

    /// These four tap, and wait for what follows to come to rest.
    void togglePanel();
    void openMission(int missionId);
    void tapInPopup(std::string_view name);
    void tapOnTile(int missionId, std::string_view name);

    /// Trades as any screen does, and waits for the missions to show it.
    void buy(int instrumentId);
    void sell(int instrumentId);
    /// Holds a price that many percent above START_PRICE, and waits for the missions to show it.
    void setGain(int instrumentId, double percent);
};

} // namespace vq
