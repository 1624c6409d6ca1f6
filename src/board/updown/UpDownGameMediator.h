#pragma once

#include "board/BoardMediator.h"

#include <set>

namespace vq {

class SideGameVO;

/// The controller of an up/down board: one panel for each side game of the open category. The server runs and decides
/// the games; this starts and collects them, and shows what the board poll reports.
class UpDownGameMediator final : public BoardMediator {
private:
    void addListeners() override;
    int numberOfEntries() const override;
    Ref<TradeObjectVO> tradeObjectAt(int index) const override;
    int polledStateAt(int index) const override;
    int timeLimitAt(int index) const override;
    void initPanel(int index) override;
    void updateVolytileData(int index) override;
    void handleBoardUpdate() override;
    void updatePanelTimer(int index) override;
    void reportGraphTab(int index, int tab) override;
    bool showsBuyMarker(const TradeObjectView& panel) const override;

    static const SideGameVO& gameAt(int index);
    /// -1 when the game has left the board.
    int indexOfGame(int gameId) const;

    void handleStart(int index, bool up, double bid);
    void handleCollect(int index, const Value&);
    void handleStartError(int gameId, const Error& error);
    void handleCollectError(int gameId, const Error& error);
    void settleOrAwaitRead(int gameId);
    void rearmGame(int gameId);
    void rearmAfterWork(int index) override;
    /// The panel stays loading until the game is no longer in doubt; see `SrvActionSideGameTurn`.
    void awaitRead(int index, int gameId);

    /// The games whose panels wait for a read of their rounds.
    std::set<int> m_gamesAwaitingRead;
};

} // namespace vq
