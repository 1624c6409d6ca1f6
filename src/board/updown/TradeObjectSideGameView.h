#pragma once

#include "board/forms/TradeObjectForm.h"

namespace vq {

class BuyChoice;
class MissionTimerWidget;

/// The form of an up/down game. One form shows one phase: the proposal, the running game, the win or the loss.
class TradeObjectSideGameView : public TradeObjectForm {
public:
    /// Shows the proposal with a countdown of 0.
    TradeObjectSideGameView();
    ~TradeObjectSideGameView() override;

    void showGameProposal(int time);
    /// Without a time it shows no verdict yet. A change of 0 wins both ways.
    void showGameProgress(int time = 0, double change = 0);
    void showWin(double amount);
    void showLose();

    /// Outside the proposal this only stores the range.
    void setBidValues(double investment, double minBid, double maxBid, bool showBidSelector);
    /// Only the direction counts.
    void setBid(const BidData& position) override { m_buyUp = position.buyUp; }
    void updateMaxInvestment(double max) override;
    /// Whole percentages. They show at the next change of the wording.
    void updateWinLostValues(int win, int lost);

    bool descriptionIsWin() const { return m_descriptionIsWin; }
    void setDescriptionIsWin(bool isWin);
    int timerSeconds() const override;
    void setTimerSeconds(int seconds) override;
    /// A finished game's loader stands in the place of the button that sent the work, below the words of the verdict.
    std::optional<double> loaderMiddle() const override;
    void setWaiting(bool waiting) override;
    void setEnableBuyDown(bool enabled);
    void rearm() override { armButtons(true); }

    bool gameActive() const { return m_phase == Phase::Running; }
    bool gameComplete() const { return m_phase == Phase::Won || m_phase == Phase::Lost; }
    const char* finishedButton() const { return m_phase == Phase::Won ? "collectBtn" : "backBtn"; }
    /// Neither the collect nor the back button shows.
    bool showingGame() const { return !gameComplete(); }

private:
    enum class Phase { Proposal, Running, Won, Lost };

    void enterPhase(Phase phase);
    void showBidControls();
    void showAmount(double amount);
    void armButtons(bool armed);
    void buy(const char* type);
    void sell();

    Ref<MissionTimerWidget> m_countdown;
    Ref<BuyChoice> m_presets;
    Ref<BuyChoice> m_slider;

    Phase m_phase = Phase::Proposal;
    bool m_showBidSelector = false;
    bool m_buyUp = false;
    bool m_wasWinning = false;
    bool m_descriptionIsWin = true;
    int m_winValue = 0;
    int m_lostValue = 0;
};

} // namespace vq
