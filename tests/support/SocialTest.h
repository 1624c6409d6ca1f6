#pragma once

#include "support/LobbyTest.h"

namespace vq {

class FriendsLeaderboardSection;

/// The whole game, with the ways to its social popups.
class SocialTest : public LobbyTest {
protected:
    /// Runs some game code, and waits until the popups have flown.
    void run(const std::function<void()>& step);
    /// Taps the view of that name, or that text, and waits likewise.
    void tapAndWait(DisplayObject& root, std::string_view name);
    void tapTextAndWait(DisplayObject& root, std::string_view text);
    /// Answers the social network's dialog with "confirm" or "cancel".
    void answerSheet(std::string_view choice);

    /// Throws when no popup is open.
    static DisplayObject& topPopup();
    void closeTopPopup();

    void chooseLeaderboardTab(int tab);

    /// Opens the bar first where the layout hides it.
    FriendsLeaderboardSection& friendsBar();
    /// From now on only the first so many of the friends who play do so.
    void limitPlayingFriends(int count);
};

} // namespace vq
