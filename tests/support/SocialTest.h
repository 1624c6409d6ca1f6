#pragma once

#include "support/StoreTest.h"

namespace vq {

class FriendsLeaderboardSection;
class ScriptedGraph;

/// The whole game, with the ways through its social popups.
class SocialTest : public StoreTest {
protected:
    using Texts = std::vector<std::string>;

    /// Taps the view of that name, or that text, in the top popup, and waits until the popups have flown.
    void choose(std::string_view name);
    void chooseText(std::string_view text);
    void chooseLeaderboardTab(int tab);

    /// Opens the bar first where the layout hides it.
    FriendsLeaderboardSection& friendsBar();
    /// From now on only the first so many of the friends who play do so.
    void limitPlayingFriends(int count);

    /// From now on the social network's queries wait for the test to answer them.
    static ScriptedGraph& holdQueries();
    /// A row of the social network's answers.
    static Value user(const std::string& id, const std::string& firstName, const std::string& lastName = "Lee");

    /// Plays with these promotion messages, and waits for the first one's popup.
    void playWithPromotions(const Player& player, const Texts& names);
    bool logged(std::string_view text) const;
};

} // namespace vq
