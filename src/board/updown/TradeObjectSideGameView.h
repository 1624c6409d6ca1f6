#pragma once

#include "ui/views/BaseView.h"

#include <vector>

namespace vq {

class BuyFormButton;
class HSlider;
class MissionTimerWidget;
class MovieClip;
class TextField;

/// The form of an up/down game. One form shows one phase: the proposal, the running game, the win or the loss. It
/// raises the panel's side-game events and never talks to the server.
class TradeObjectSideGameView : public BaseView {
public:
    /// Shows the proposal with a countdown of 0.
    TradeObjectSideGameView();
    ~TradeObjectSideGameView() override;

    void showGameProposal(int time);
    /// Without a time it shows no verdict yet. A change of 0 wins both ways.
    void showGameProgress(int time = 0, double change = 0, double value = 0);
    void showWin(double amount);
    void showLose();

    /// Outside the proposal this only stores the range.
    void setBidValues(double investment, double minBid, double maxBid, bool showBidSelector, bool buyUp = true);
    /// Only the direction counts.
    void setBid(double investment, int leverage, bool buyUp);
    void updateMaxInvestment(double max);
    /// Whole percentages. They show at the next change of the wording.
    void updateWinLostValues(int win, int lost);

    bool descriptionIsWin() const { return m_descriptionIsWin; }
    void setDescriptionIsWin(bool isWin);
    int timerSeconds() const;
    void setTimerSeconds(int seconds);
    void setEnableBuyDown(bool enabled);
    /// A tap disarms the buttons; this makes them answer again after a request has failed.
    void rearm();

    bool gameActive() const { return m_gameActive; }
    bool gameComplete() const { return m_gameComplete; }
    /// Neither the collect nor the back button shows.
    bool showingGame() const;
};

} // namespace vq
