/*
 * Shows hints on the game board: idle clues for beginners who have done nothing for a while, and a
 * leverage clue on request. initClue registers for the board's idle events, handleActivity shows
 * or hides a clue on them, and one shared timer takes down whichever clue is up. m_clueId is the
 * next idle clue and moves on with each one shown, until none is left.
 */
#include "board/trading/BoardClues.h"

#include "board/GameBoardView.h"
#include "board/panel/TradeObjectView.h"
#include "core/ActivityManager.h"
#include "core/config/Config.h"
#include "core/stats/Report.h"
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/TutorialModel.h"

namespace vq {

namespace {

/// Holds the clue that was shown last, so a later board begins with that one again.
constexpr const char* CLUE_ID_KEY = "GameBoardClueId";
constexpr Milliseconds IDLE_TIME = 20s;
constexpr Milliseconds CLUE_TIME = 10s;
// Inclusive: levels of group 2 still get idle clues.
constexpr int LAST_BEGINNER_GROUP = 2;

void reportClue(const char* action) {
    reportStep({"Game actions", action, "section/gameBoard", 2});
}

} // namespace

BoardClues::BoardClues()
    : m_clueId(Config::Instance().getValueFor(CLUE_ID_KEY, GameBoardView::CLUE_TYPE_CALL_FOR_ACTION).toInt()),
      m_clueRessetTimer(CLUE_TIME, {this, &BoardClues::handleClueTimer}, Timer::ONCE) {}

// Setting a view starts nothing; that is left to initClue. Passing null stops the clue timer and
// the idle listener, so neither calls back for a board that is gone.
void BoardClues::setView(GameBoardView* view) {
    m_view = view;
    if (view)
        return;
    m_clueRessetTimer.reset();
    ActivityManager::removeTimerAndListener(ActivityManager::TYPE_GAMEBOARD, {this, &BoardClues::handleActivity});
}

bool BoardClues::hasIdleClueLeft() const {
    return m_clueId == GameBoardView::CLUE_TYPE_CALL_FOR_ACTION || m_clueId == GameBoardView::CLUE_TYPE_HELP_CHOOSE;
}

// Without a current level there are no idle clues. The player must also be outside the tutorial
// and hold nothing in the portfolio.
bool BoardClues::wantsIdleClues() const {
    const Ref<EvolutionVO> level = EvolutionModel::instance().current();
    return hasIdleClueLeft() && level && level->lgId <= LAST_BEGINNER_GROUP &&
           TutorialModel::instance().state() == TutorialModel::STATE_INACTIVE &&
           GameBoardModel::instance().portfolioAssetsCounter() == 0;
}

// Can be called again when the level, tutorial or portfolio changes: if the conditions no longer
// hold, it stops listening and takes down an idle clue.
void BoardClues::initClue() {
    const Listener listener{this, &BoardClues::handleActivity};
    if (wantsIdleClues()) {
        ActivityManager::addTimerAndListener(ActivityManager::TYPE_GAMEBOARD, IDLE_TIME, listener);
        return;
    }
    ActivityManager::removeTimerAndListener(ActivityManager::TYPE_GAMEBOARD, listener);
    hideIdleClue();
}

// A board without panels passes as well.
bool BoardClues::showsOnlyBuyForms() const {
    for (int index = 0; index < m_view->numOfTradeObjects(); ++index) {
        if (m_view->getTradeObjectAt(index)->tradeState() != TradeObjectView::TRADE_STATE_BUY)
            return false;
    }
    return true;
}

void BoardClues::handleActivity(ActivityEvent& event) {
    if (!m_view)
        return;
    // The remaining clues are checked again here, since m_clueId may have moved past the last one
    // after initClue registered the listener.
    if (event.action != ActivityManager::START || !m_view->isActive())
        hideIdleClue();
    else if (hasIdleClueLeft() && showsOnlyBuyForms())
        showIdleClue();
}

void BoardClues::showIdleClue() {
    Config::Instance().addValue(CLUE_ID_KEY, m_clueId);
    m_view->showClue(m_clueId);
    m_clueRessetTimer.restart();
    reportClue(m_clueId == GameBoardView::CLUE_TYPE_CALL_FOR_ACTION ? "Clue call for action shown"
                                                                    : "Clue help choose shown");
    // Moves on last, as the lines above need the clue being shown. The stored value keeps that
    // clue, while this object goes on to the next.
    ++m_clueId;
}

// Leaves m_clueId alone, so it uses up no idle clue. A view must be set.
void BoardClues::showLeverageClue(int panelIndex) {
    m_view->showClue(GameBoardView::CLUE_TYPE_BUY_LEVERAGE, panelIndex);
    m_clueRessetTimer.restart();
}

void BoardClues::hide() {
    if (m_view && m_view->lastClueType() != GameBoardView::CLUE_TYPE_NONE)
        m_view->showClue(GameBoardView::CLUE_TYPE_NONE);
    m_clueRessetTimer.reset();
}

// A leverage clue outlasts the player's activity; it goes with the timer, a click or a direct
// hide.
void BoardClues::hideIdleClue() {
    if (m_view && m_view->lastClueType() != GameBoardView::CLUE_TYPE_BUY_LEVERAGE)
        hide();
}

// As on the map, the clue's end is no action of the player's, so the other idle timers run on.
void BoardClues::handleClueTimer() {
    ActivityManager::restartActivityTimer(ActivityManager::TYPE_GAMEBOARD);
    hide();
}

// A click on a leverage clue is not reported but still hides it. As the player's own action, a
// click resets the whole ActivityManager, whereas the timer's end restarts just the board's timer.
void BoardClues::handleClick(int type, bool isAction) {
    if (type == GameBoardView::CLUE_TYPE_CALL_FOR_ACTION)
        reportClue("Clue call for action clicked");
    else if (type == GameBoardView::CLUE_TYPE_HELP_CHOOSE)
        reportClue(isAction ? "Clue help choose action clicked" : "Clue help choose clicked");
    hide();
    ActivityManager::reset();
}

} // namespace vq
