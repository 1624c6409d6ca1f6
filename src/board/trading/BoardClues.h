#pragma once

#include "core/ActivityEvent.h"
#include "runtime/base/Timer.h"

namespace vq {

class GameBoardView;

/// Decides when a trading board's clues show and hide. A beginner who sits idle gets a call to trade and, the next
/// time, an offer of help.
class BoardClues : public Object {
public:
    BoardClues();

    /// Null ends the clues.
    void setView(GameBoardView* view);
    /// Switches the idle clues on or off, as the level, the tutorial and the open positions now allow.
    void initClue();
    /// Shows the hint to buy power play, which the player's activity does not hide.
    void showLeverageClue(int panelIndex);
    void hide();
    /// Reports the click and hides the clue.
    void handleClick(int type, bool isAction);

private:
    bool hasIdleClueLeft() const;
    bool wantsIdleClues() const;
    bool showsOnlyBuyForms() const;
    void handleActivity(ActivityEvent& event);
    void showIdleClue();
    void hideIdleClue();
    void handleClueTimer();

    Weak<GameBoardView> m_view;
    int m_clueId;
    Timer m_clueRessetTimer;
};

} // namespace vq
