#pragma once

#include "support/GameTest.h"
#include "ui/popups/PopupManager.h"

namespace vq {

class UserModel;

/// The whole game, with short ways to the stores, the rewards and the portfolio.
class StoreTest : public GameTest {
protected:
    /// Runs a command as the game would, and waits until what it opens is at rest.
    void run(const std::function<void()>& command);
    /// Taps a button of the toolbar and waits likewise.
    void open(std::string_view toolbarButton);
    /// Taps the top popup's close button, and waits until the next popup is at rest.
    void closeTop();
    /// Presses "confirm" or "cancel" on the device's own dialog.
    void answerSheet(std::string_view choice);

    /// Fails the test when no popup is open.
    DisplayObject& top();
    /// The class names of the open popups, the lowest first.
    static std::vector<std::string> openPopups();

    /// Gives the player that many long-term positions: bids of 100, 200, …, every third of them DOWN, with prices that
    /// have moved either way. Returns the trade objects' ids.
    std::vector<int> givePositions(int count);
    /// From now on every read of the positions lists each of them that many times, each copy on a trade object of its
    /// own, as a server would list that many positions.
    void multiplyPositions(int copies);
    /// Prepares a player whose figures could never fit: coins, positions, leaderboard assets and store packs of a
    /// thousand billions or more, a position whose change has 300 digits, and a comparison with the last session.
    void prepareHugeFigures(Player player);
    /// Another player who holds positions, as a leaderboard would describe them.
    Ref<UserModel> makeRival();

    static std::string abTest(std::string_view name, bool isOn);

private:
    std::vector<int> givePositions(int account, int count);
};

} // namespace vq
