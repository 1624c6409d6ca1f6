#include "lobby/game/StackPlace.h"

#include "board/GameBoardView.h"
#include "board/pairrace/PairRaceView.h"
#include "core/config/Config.h"
#include "ui/views/DesignSize.h"

#include <algorithm>

namespace vq {

namespace {

constexpr double TOOLBAR_HEIGHT = 55;
constexpr double DEVICE_STRETCH = 1.16;
/// A screen that has to lose more of its height than this narrows as well, so that it keeps its shape.
constexpr double DEEPEST_SQUEEZE = 0.9;

/// What a screen draws, from top to bottom in the stack's measure, and the lowest y that it may be pushed to.
struct Extent {
    double top;
    double bottom;
    double floor;
};

constexpr double BOARD_FLOOR = 621;
constexpr Extent PANEL_BOARD{-18, 460, BOARD_FLOOR}; // The market clocks stand out above the panels.
constexpr Extent PAIR_RACE{10, 490, BOARD_FLOOR};
constexpr Extent DEVICE_LOBBY{34, 408, 546};
constexpr Extent WEB_LOBBY{33, 406, 461};

Extent extentOf(const DisplayObject* screen) {
    const bool isPairRace = dynamic_cast<const PairRaceView*>(screen) != nullptr;
    if (!isPairRace && !dynamic_cast<const GameBoardView*>(screen))
        return Config::isMobile() ? DEVICE_LOBBY : WEB_LOBBY;
    const Extent board = isPairRace ? PAIR_RACE : PANEL_BOARD;
    return {screen->y() + board.top, screen->y() + board.bottom, board.floor};
}

} // namespace

StackPlace StackPlace::usual() {
    const double stretch = Config::isMobile() ? DEVICE_STRETCH : 1;
    return {.y = TOOLBAR_HEIGHT * (2 - stretch), .scaleY = stretch};
}

StackPlace StackPlace::below(double ceiling, const DisplayObject* screen) {
    const StackPlace place = usual();
    const Extent extent = extentOf(screen);
    if (place.y + extent.top * place.scaleY >= ceiling)
        return place;
    const double scaleY = std::min(place.scaleY, (extent.floor - ceiling) / (extent.bottom - extent.top));
    const double scaleX = std::min(1.0, scaleY / place.scaleY / DEEPEST_SQUEEZE);
    return {ceiling - extent.top * scaleY, scaleX, scaleY};
}

double StackPlace::x() const {
    return DESIGN_WIDTH * (1 - scaleX) / 2;
}

} // namespace vq
