/*
 * Holds the tables that turn a player's level into a mascot frame or a shield index.
 */
#include "data/model/ABRangeTest.h"

namespace vq {

namespace {

constexpr int ANY_LEVEL = std::numeric_limits<int>::max();

// Bounds are inclusive: level 6 gives frame 9, level 7 falls to bound 8 and gives 1. The last
// bound catches all higher levels.
ABRangeTest<int>::Map mascotFrames() {
    return {{2, 11},  {3, 1},   {4, 8},   {6, 9},   {8, 1},   {10, 6}, {13, 2},
            {16, 13}, {20, 14}, {23, 15}, {28, 16}, {35, 17}, {45, 3}, {ANY_LEVEL, 3}};
}

ABRangeTest<int>::Map shieldIndices() {
    return {{5, 0}, {10, 1}, {15, 2}, {20, 3}, {25, 4}, {30, 5}, {35, 6}, {40, 7}, {45, 8}, {ANY_LEVEL, 9}};
}

} // namespace

ABRangeTestLevelBull::ABRangeTestLevelBull(int levelNumber) : ABRangeTest(mascotFrames(), levelNumber) {}

ABRangeTestLevelShield::ABRangeTestLevelShield(int level) : ABRangeTest(shieldIndices(), level) {}

} // namespace vq
