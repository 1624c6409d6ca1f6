#pragma once

#include "runtime/base/Object.h"

namespace vq {

class FXFirework;
class SrvBaseAction;
class GameBoardView;

/// Follows the bonus side games that the server runs on a trading board's instruments, and celebrates one that is won.
class BonusGames : public Object {
public:
    /// Polls the player's portfolio until it lists no bonus game on the open board.
    void watch();
    /// Ends the poll and takes the fireworks down.
    void stop();
    void updateFireworks(const GameBoardView& board);

private:
    void handlePortfolio();
    void stopWatching();
    void hideFireworks();

    Ref<SrvBaseAction> m_portfolioWatcher;
    Ref<FXFirework> m_fireworks;
};

} // namespace vq
