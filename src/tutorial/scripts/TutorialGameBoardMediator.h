#pragma once

#include "tutorial/scripts/TutorialScript.h"

namespace vq {

/// Explains the first board after the intro: the timer, the power play, the total assets and the coins. It blocks
/// nothing: each hint goes at the next click anywhere. It ends early when the player returns to the categories.
class TutorialGameBoardMediator : public TutorialScript {
public:
    static constexpr const char* KEY = "GAME_BOARD";

    enum State { AWAIT_BOARD, TIMER, POWER_PLAY, PORTFOLIO, TOTAL_ASSETS, CASH, START_TRADING, FINISHED };

    TutorialGameBoardMediator() : TutorialScript(KEY) {}

    void destroy() override;

protected:
    void displayCurrentState() override;
    /// The player's first input brings the first hint forward.
    void ressetHandler();

private:
    void begin();
    void listenForInput();
    void stopListeningForInput();
    void freeScreen();

    void showTimer();
    void showPowerPlay();
    void showTotalAssets();
    void showCash();
    void showStartTrading();
    void showHint(std::string_view topic, Point place, Point from, std::string buttonLabel = "");
    void dismissHint();

    Weak<TutorialSB> m_bubble;
    Timer m_inputDelay;
};

} // namespace vq
