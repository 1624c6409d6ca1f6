#pragma once

#include <string>
#include <vector>

namespace vq::standin {

/// The numbers are the protocol's.
enum MissionType { ACTION_MISSION = 1, YIELD_MISSION = 2 };

/// One position to buy and sell. A field left at 0 asks for nothing.
struct MissionTask {
    int instrumentId = 0;
    int categoryId = 0;
    int worldId = 0;
    bool isDown = false;
    int gainPercent = 0;
    int gainCoins = 0;
};

struct Mission {
    int id;
    std::string title;
    std::string text;
    std::string picture;
    int level;
    int seconds; ///< 0 for an untimed one.
    int coins;
    int xp;
    std::vector<MissionTask> tasks;

    MissionType type() const { return tasks[0].gainPercent || tasks[0].gainCoins ? YIELD_MISSION : ACTION_MISSION; }
};

/// The missions' ids. They are stored.
enum MissionId {
    FIRST_STEPS = 1,
    IN_THE_GREEN,
    QUICK_HANDS,
    TASTING_MENU,
    BEAR_HUG,
    DOUBLE_TAKE,
    RIPE_FOR_PICKING,
    THE_LONG_VIEW,
    MOTHER_LODE,
    BANK_RUN,
    HIGH_ROLLER,
    JET_SET,
    MOONSHOT,
};

/// In the order in which a player meets them.
const std::vector<Mission>& missions();
/// Null for an unknown id.
const Mission* findMission(int id);

/// How many missions a player of that level has at once.
int missionSlotsAt(int level);

} // namespace vq::standin
