#pragma once

#include "board/pairrace/RaceCard.h"
#include "ui/views/BaseView.h"

#include <vector>

namespace vq {

class Logo;
class MovieClip;
class PairRaceFinishView;
class PairRaceIngameView;
class PairRacePreView;
class PairRaceStakeView;
class PairRaceTrack;
class SnapshotContainer;

/// The screen of a pair race: the two rivals with their prices, the track, and the panel of the race's state.
/// `PairRaceMediator` drives it, and hears the bubbling events of the arrows and the panels.
class PairRaceView : public BaseView {
public:
    static constexpr int STATE_NONE = -1;
    static constexpr int STATE_PRE = 0;
    static constexpr int STATE_INGAME = 1;
    static constexpr int STATE_FINISH_WIN = 4;
    static constexpr int STATE_FINISH_LOST = 5;

    static constexpr const char* EVENT_NAVIGATE_NEXT = "eventNavigateNext";
    static constexpr const char* EVENT_NAVIGATE_PREVIOUS = "eventNavigatePrevious";

    PairRaceView();
    ~PairRaceView() override;

    /// Shows another race, after `swapAniamted`.
    void init(const RaceCard& card, int swapDirection = 0);
    /// On the stage, a copy of the screen flies out (-1 to the left, 1 to the right) and the screen follows it in.
    void swapAniamted(int direction);
    int id() const { return m_card.id; }

    /// An unknown state shows no panel.
    int state() const { return m_state; }
    void setState(int state);

    void updateEvolution(const RaceBids& bids);
    /// The changes are percentages.
    void updateTradeObjectsData(bool isWin, double price0, double change0, double price1, double change1);
    /// The first series is the bull's, the second the bear's.
    void updateGraph(const std::vector<double>& series0 = {}, const std::vector<double>& series1 = {});
    /// The seconds left.
    void setVolantileData(int time);

    void setBidValue(double bid);
    /// Whole percentages of the bid.
    void setWinValue(int percent) { m_winValue = percent; }
    void setLostValue(int percent) { m_lostValue = percent; }
    /// The player's pick: 0, 1, or -1 for neither.
    int masterTradeObjectIndex() const { return m_masterIndex; }
    void setMasterTradeObjectIndex(int index);

    // The start panel's choices.
    int selectedBid() const;
    void setSelectedBid(int index);
    int selectedTradeObjectIndex() const;
    void setSelectedTradeObjectIndex(int index);
    int selectedGraph() const;
    void setSelectedGraph(int index);

    void setButtonsEnabled(bool enabled);
    void setNavigationVisible(bool visible);

private:
    static constexpr double NO_BID = -1;

    void buildLogos();
    void armArrow(const char* name, const char* eventType);
    void dropSwapCopy();

    bool isFinished() const { return m_state == STATE_FINISH_WIN || m_state == STATE_FINISH_LOST; }
    /// Null before a race.
    PairRaceStakeView* stakePanel() const;
    void showStake();
    void showQuote(int index, double price, double change);
    void setWinning(bool isWinning);
    void pulseStatusIcon();
    void showStatusFrame();

    Ref<MovieClip> m_skin;
    Ref<MovieClip> m_statusIcon;
    Point m_statusIconPlace;
    std::array<Ref<Logo>, 2> m_logos;
    Ref<PairRaceTrack> m_track;
    Ref<Sprite> m_panelLayer;
    Ref<PairRacePreView> m_startPanel;
    Ref<PairRaceIngameView> m_runningPanel;
    Ref<PairRaceFinishView> m_finishPanel;
    Ref<SnapshotContainer> m_swapCopy;
    Point m_restingPlace;

    RaceCard m_card;
    int m_state = STATE_NONE;
    int m_timeLeft = 0;
    double m_bidValue = NO_BID;
    int m_winValue = 0;
    int m_lostValue = -1;
    int m_masterIndex = -1;
    bool m_isWinning = false;
    std::array<double, 2> m_changes{NOT_A_NUMBER, NOT_A_NUMBER};
};

} // namespace vq
