#pragma once

#include "support/StandinTest.h"

namespace vq {

/// The whole game against the stand-in, from its entry on, played by taps.
///
///     play({.layout = Layout::Web, .level = 10});
///     openBoard(TECH);
///     tap(stage(), "buyUpBtn");
class GameTest : public StandinTest {
protected:
    /// Starts the program, and runs it as far as it gets without time passing: to the connect screen, or the login.
    void launch();
    /// Launches, logs the prepared player in and waits until the lobby is at rest. The request log is kept.
    void play();
    /// Prepares the player first.
    void play(const Player& player);
    /// Fails the test when the lobby does not come.
    void awaitLobby();
    /// Whether the game section is up, with no start screen and no transition.
    bool isGameAtRest() const;

    /// Goes straight to a category's board, as a portfolio row does, and waits for its first prices and pictures.
    void openBoard(int categoryId);

    void goToBackground();
    void returnToForeground();

    /// Lets the time pass while the player goes on moving and tapping elsewhere, as the game's idle timers take it, so
    /// that no idle advert, clue or logout comes meanwhile.
    void waitPlaying(Milliseconds time);
};

} // namespace vq
