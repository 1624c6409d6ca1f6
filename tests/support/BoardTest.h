#pragma once

#include "board/GameBoardView.h"
#include "board/panel/TradeObjectView.h"
#include "support/LobbyTest.h"

namespace vq {

/// The whole game, with the ways around a board of panels.
class BoardTest : public LobbyTest {
protected:
    static constexpr double START_PRICE = 100;

    /// Starts the game with the prices of the category's instruments held at START_PRICE.
    void playWithStillPrices(const Player& player, int categoryId);
    /// The same, and opens the board.
    void playOn(int categoryId, const Player& player = {});

    /// These throw when no board shows.
    GameBoardView& board();
    TradeObjectView& panel(int index);
    int instrumentAt(int index) const { return m_instruments.at(index); }

    /// Lets a poll arrive, reach every panel, and finish its flips and counts.
    void awaitRefresh();
    /// Holds the panel's price that many percent above START_PRICE.
    void setChange(int index, double percent);
    static int timesPlayed(const std::string& clipName);

private:
    std::vector<int> m_instruments;
};

} // namespace vq
