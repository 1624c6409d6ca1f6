/*
 * Starts the game with one category's prices held still, and reaches that board's panels by index,
 * so that a test alone decides how a price moves.
 */
#include "support/BoardTest.h"

#include "runtime/audio/Mixer.h"
#include "standin/content/World.h"

#include <algorithm>

namespace vq {

void BoardTest::playWithStillPrices(const Player& player, int categoryId) {
    m_instruments = standin::instrumentIdsOf(categoryId);
    // Set before the game starts, so that its first prices are already these.
    for (const int id : m_instruments)
        controls().setPrice(id, START_PRICE);
    play(player);
}

void BoardTest::playOn(int categoryId, const Player& player) {
    playWithStillPrices(player, categoryId);
    openBoard(categoryId);
}

GameBoardView& BoardTest::board() {
    return *find<GameBoardView>(stage());
}

TradeObjectView& BoardTest::panel(int index) {
    return *board().getTradeObjectAt(index);
}

void BoardTest::awaitRefresh() {
    advance(8s);
}

void BoardTest::setChange(int index, double percent) {
    // A change of 5 sets 105 and one of -5 sets 95. The index counts in the ids remembered at the
    // start, so it throws before playWithStillPrices has run.
    controls().setPrice(instrumentAt(index), START_PRICE * (1 + percent / 100));
}

int BoardTest::timesPlayed(const std::string& clipName) {
    const auto& history = Mixer::shared().history();
    return static_cast<int>(std::count(history.begin(), history.end(), clipName));
}

} // namespace vq
