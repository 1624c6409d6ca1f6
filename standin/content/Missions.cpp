/*
 * Lists the missions, each with the tasks that fulfil it, and tells how many a player has at once.
 * A task is one position to trade, so a mission for several holds several tasks: copies of one
 * from times(), or one for each instrument of a category. The list is built on the first call,
 * which builds the boards of World.cpp as well, because some missions ask for the instrument ids
 * of a category.
 */
#include "standin/content/Missions.h"

#include "standin/content/World.h"

#include <algorithm>

namespace vq::standin {

namespace {

constexpr int MOST_SLOTS = 3;
// These are the Speed Trading categories: Banks and Resources have other ids in Long Term. They
// have to match the table in World.cpp.
constexpr int BANKS_CATEGORY = 5;
constexpr int FOOD_CATEGORY = 7;
constexpr int RESOURCES_CATEGORY = 10;
constexpr int TRAVEL_CATEGORY = 13;
// The number that World.cpp gives to the first asset of its first category.
constexpr int PLUCKBOT = 1;

// The count must be at least 1, as Mission::type() reads the first task.
std::vector<MissionTask> times(size_t count, const MissionTask& task) {
    return std::vector<MissionTask>(count, task);
}

std::vector<MissionTask> eachInstrumentOf(int categoryId) {
    std::vector<MissionTask> tasks;
    // Food is the second category and each board before it has four instruments, so it gives tasks
    // for 5 to 8. An unknown category would give no task at all.
    for (const int id : instrumentIdsOf(categoryId))
        tasks.push_back({.instrumentId = id});
    return tasks;
}

} // namespace

// A text has two short lines. Each mission asks only for what its level has opened.
const std::vector<Mission>& missions() {
    // clang-format off
    static const std::vector<Mission> all = {
        {FIRST_STEPS, "First Steps", "Buy and sell 3 positions in Speed Trading.", "mission_steps.png",
         2, 0, 300, 10, times(3, {.worldId = SPEED_WORLD})},
        {IN_THE_GREEN, "In the Green", "Sell a Speed Trading position with a gain of 5% or more.", "mission_green.png",
         2, 0, 400, 15, times(1, {.worldId = SPEED_WORLD, .gainPercent = 5})},
        {QUICK_HANDS, "Quick Hands", "Buy and sell 2 Speed Trading positions within 3 minutes.", "mission_quick.png",
         3, 180, 400, 15, times(2, {.worldId = SPEED_WORLD})},
        {TASTING_MENU, "Tasting Menu", "Buy and sell each of the 4 companies on the Food board.", "mission_menu.png",
         3, 0, 500, 20, eachInstrumentOf(FOOD_CATEGORY)},
        {BEAR_HUG, "Bear Hug", "Buy DOWN and sell again, twice, in Speed Trading.", "mission_bear.png",
         3, 0, 350, 15, times(2, {.worldId = SPEED_WORLD, .isDown = true})},
        {DOUBLE_TAKE, "Double Take", "Sell 2 Speed Trading positions with a gain of 50 coins each.", "mission_double.png",
         4, 0, 700, 25, times(2, {.worldId = SPEED_WORLD, .gainCoins = 50})},
        {RIPE_FOR_PICKING, "Ripe for Picking", "Gain 5% on Pluckbot in Speed Trading within 5 minutes.", "mission_ripe.png",
         4, 300, 800, 30, times(1, {.instrumentId = PLUCKBOT, .gainPercent = 5})},
        {THE_LONG_VIEW, "The Long View", "Sell a Long Term position with a gain of 10% or more.", "mission_long.png",
         5, 0, 1000, 35, times(1, {.worldId = LONG_WORLD, .gainPercent = 10})},
        {MOTHER_LODE, "Mother Lode", "Gain 10% on 2 Resources positions within 10 minutes.", "mission_lode.png",
         5, 600, 1500, 50, times(2, {.categoryId = RESOURCES_CATEGORY, .gainPercent = 10})},
        {BANK_RUN, "Bank Run", "Buy and sell all 4 Banks in Speed Trading within 2 minutes.", "mission_bank.png",
         7, 120, 1500, 60, eachInstrumentOf(BANKS_CATEGORY)},
        {HIGH_ROLLER, "High Roller", "Sell a Speed Trading position with a gain of 500 coins.", "mission_roller.png",
         9, 0, 2500, 80, times(1, {.worldId = SPEED_WORLD, .gainCoins = 500})},
        {JET_SET, "Jet Set", "Gain 20% on 2 Travel positions within 10 minutes.", "mission_jet.png",
         12, 600, 4000, 120, times(2, {.categoryId = TRAVEL_CATEGORY, .gainPercent = 20})},
        {MOONSHOT, "Moonshot", "Sell a Speed Trading position with a gain of 50% or more.", "mission_moon.png",
         15, 0, 6000, 160, times(1, {.worldId = SPEED_WORLD, .gainPercent = 50})},
    };
    // clang-format on
    return all;
}

const Mission* findMission(int id) {
    const auto found =
        std::find_if(missions().begin(), missions().end(), [id](const Mission& m) { return m.id == id; });
    return found == missions().end() ? nullptr : &*found;
}

int missionSlotsAt(int level) {
    // None at level 1, then one more with each level: 1 at 2, 2 at 3, and 3 from level 4 on.
    return std::clamp(level - 1, 0, MOST_SLOTS);
}

} // namespace vq::standin
