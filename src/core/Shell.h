#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Value.h"

namespace vq {

/// What the lower folders ask of the game section.
class IGameScreen {
public:
    /// Resigns the current screen while a popup covers it, and resumes it afterwards.
    virtual void activateSectionStack(bool active) = 0;

    /// Reads the player's positions again and re-times the automatic sale of speed trading.
    virtual void updateAutoSale() = 0;
    /// Whole seconds that a speed-trading position has run; the smallest `int` when it is not watched.
    virtual int getRunnedTimeForTo(int tradeObjectId) const = 0;
    /// Runs `LocalActionTestAndShowPostSell`.
    virtual void testAndShowPostSell(int tradeObjectId, bool firedFromGameboard) = 0;

    /// Whether the section stack is zooming from one screen to another.
    virtual bool isNavigating() const = 0;
    /// Brings a running zoom to its end at once, so that a request to go elsewhere can follow.
    virtual void finishNavigation() = 0;
    /// Back to the world map.
    virtual void reset(const Task& callback, bool animate) = 0;
    virtual void showPreviousController(bool animate, const Task& startAnimationCB) = 0;
    virtual void openCategories(const Value& world, bool animate) = 0;
    /// Opens the world's categories and then the category's board, both without animation.
    virtual void openGameBoard(const Value& world, const Value& category) = 0;
    virtual void showFriendsLeaderBoard() = 0;

protected:
    ~IGameScreen() = default;
};

/// What the lower folders ask of the main view.
class IMainView {
public:
    /// Offers an anonymous player to connect to the social network.
    virtual void needToConnect() = 0;

protected:
    ~IMainView() = default;
};

/// The way up for the few calls that run against the order of the folders. The game section and the main view install
/// themselves here and withdraw in `destroy`, so nobody reaches a screen that is gone.
class Shell {
public:
    Shell() = delete;

    // Bubbling events from the main view to the root view.
    static constexpr const char* LOGOUT = "LOGOUT";
    static constexpr const char* NEED_TO_CONNECT = "NEED_TO_CONNECT";
    static constexpr const char* AUTH_COMPLETE = "AUTH_COMPLETE";
    static constexpr const char* CLOSE_PRELOADER = "closePreloader";
    static constexpr const char* REFRESH_PAGE = "REFRESH_PAGE";
    static constexpr const char* SHOW_ADV = "SHOW_ADV";

    /// Null while there is none.
    static IGameScreen* gameScreen();
    static void installGameScreen(IGameScreen* screen);
    /// Does nothing when another has been installed since.
    static void withdrawGameScreen(IGameScreen* screen);

    /// Null while there is none.
    static IMainView* mainView();
    static void installMainView(IMainView* view);
    static void withdrawMainView(IMainView* view);
    /// Asks the main view, if there is one.
    static void needToConnect();

    /// Whether going to the background logs out. False while a dialog of the social network or the store is open,
    /// since those send the app to the background themselves.
    static bool needDeactivate();
    static void setNeedDeactivate(bool needDeactivate);
};

} // namespace vq
