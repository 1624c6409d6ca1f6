#pragma once

#include "support/GameTest.h"

namespace vq {

class CategoryItem;
class WorldItem;

/// The whole game, with the ways through its lobby.
class LobbyTest : public GameTest {
protected:
    static constexpr int LONG_WORLD = 1;
    static constexpr int SPEED_WORLD = 2;
    static constexpr int RACE_WORLD = 3;
    static constexpr int UP_DOWN_WORLD = 5;
    static constexpr int US = 1;
    static constexpr int EUROPE = 2;
    static constexpr int ASIA = 3;

    /// These throw when no such view shows.
    WorldItem& island(int worldId);
    CategoryItem& tile(int categoryId);
    DisplayObject& marketTab(int marketId);

    /// Taps an island, and waits for the categories and their pictures.
    void openWorld(int worldId);
    /// Taps the back button, and waits until it may be tapped again.
    void goBack();
    /// Lets the next poll bring the level, and closes whatever popup greets it.
    void reachLevel(int level);

    /// The ids of the category tiles, in the grid's order.
    std::vector<int> tileIds();
    static int gameState();
};

} // namespace vq
