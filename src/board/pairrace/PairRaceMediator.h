#pragma once

#include "board/pairrace/RaceCard.h"
#include "runtime/base/EventDispatcher.h"
#include "runtime/base/Timer.h"

namespace vq {

class PairRaceView;
class SideGameVO;

/// The controller of the pair-race screen. The server runs and decides a race; this shows what the board poll reports,
/// sends the start and the collection, and moves between the races on offer.
class PairRaceMediator : public Object {
public:
    PairRaceMediator();
    ~PairRaceMediator() override;

    const Ref<PairRaceView>& view() const { return m_view; }
    /// Null only unbinds.
    void setView(const Ref<PairRaceView>& view);

private:
    enum class Direction { Backward = -1, Forward = 1 };

    /// EventDispatcher's `addEventListener` or `removeEventListener`.
    using Wiring = void (EventDispatcher::*)(std::string_view, const Listener&);

    void wire(Wiring wiring);
    /// The race on the board, or null.
    static Ref<SideGameVO> openRace();

    void readLevel();
    void build();
    void showBid(const SideGameVO& race);
    void followPick(const SideGameVO& race);
    void adjustGraphPolling();

    void handleBoardUpdate();
    void showQuotes(const SideGameVO& race);
    void showRunningRace(const SideGameVO& race);
    void enterRestingState(int state);
    void showTimeLeft();
    void showDaySeries();

    void handleTradeObjectSelect();
    void handleGraphSelect();
    void handleStart();
    void handleReplay();
    void handleNext();
    void handleBuyError(const Error& error);
    void handleSellError(const Error& error);
    /// Whether the race shown is in doubt, and so waits for a read of its round; see `SrvActionSideGameTurn`.
    bool awaitsRead();
    void enableButtons();
    void forcePoll();

    void showNextRace() { switchRace(Direction::Forward); }
    void showPreviousRace() { switchRace(Direction::Backward); }
    void switchRace(Direction direction);

    Ref<PairRaceView> m_view;
    Timer m_clock;
    RaceBids m_bids{};
    int m_swapDirection = 0;
    /// The state of the last reply about this race. A state that the build found in the model may be out of date.
    int m_polledState;
    /// Whether the buttons are off until a read settles the race shown.
    bool m_awaitsRead = false;
};

} // namespace vq
