/*
 * Keeps the portfolio polled while bonus games run on the open board's instruments, and sets
 * fireworks over the panel of a won one. watch() starts the poll, and each reply leads to a look
 * at the side-games model, which ends the poll once no game is left. updateFireworks() reads the
 * same model on its own, so fireworks can outlast the poll until a later update or stop() takes
 * them down.
 */
#include "board/trading/BonusGames.h"

#include "board/GameBoardView.h"
#include "board/panel/TradeObjectView.h"
#include "core/config/Config.h"
#include "core/protocol/SrvActionEngine.h"
#include "data/actions/PortfolioRequests.h"
#include "data/model/GameBoardModel.h"
#include "data/model/SideGamesModel.h"
#include "data/model/UserModel.h"
#include "effects/fireworks/FXFirework.h"
#include "ui/animation/FXManager.h"

namespace vq {

namespace {

constexpr int WATCH_TICKS = 2;

// Ids and panels pair up by position, so the loop stops at the shorter of the two. The first won
// game whose time is up gets the fireworks, even if others are won too.
Ref<TradeObjectView> panelOfWonGame(const GameBoardView& board) {
    const std::vector<int> ids = GameBoardModel::instance().getActiveTradingObjectIDs();
    for (int index = 0; index < std::ssize(ids) && index < board.numOfTradeObjects(); ++index) {
        const auto game = SideGamesModel::instance().getActiveGameDataForTO(ids[index]);
        if (game && game->timeLeft <= 0 && game->win)
            return board.getTradeObjectAt(index);
    }
    return nullptr;
}

} // namespace

void BonusGames::watch() {
    const Ref<UserModel> player = UserModel::current();
    // A held watcher means that a poll is running, so a second call does not add another.
    if (m_portfolioWatcher || !player)
        return;
    const bool withStatic = true;
    m_portfolioWatcher = make<SrvActionUpdatePortfolio>(
        Value(player->intId).toInt(), withStatic, Callback{this, &BonusGames::handlePortfolio}, nullptr, Lazy::Yes);
    SrvActionEngine::addAction(m_portfolioWatcher, WATCH_TICKS, SendAtOnce::Yes);
}

void BonusGames::handlePortfolio() {
    const std::vector<int> ids = GameBoardModel::instance().getActiveTradingObjectIDs();
    if (SideGamesModel::instance().getActiveGamesDataForTOs(ids).empty())
        stopWatching();
}

void BonusGames::stop() {
    stopWatching();
    hideFireworks();
}

void BonusGames::stopWatching() {
    SrvActionEngine::removeAction(m_portfolioWatcher);
    // Without this reset, watch() would take the poll for a running one and never start it again.
    m_portfolioWatcher = nullptr;
}

void BonusGames::updateFireworks(const GameBoardView& board) {
    const Ref<TradeObjectView> panel = panelOfWonGame(board);
    // This also takes down fireworks that are already up, once their game is no longer listed as
    // won.
    if (!panel || Config::isMobile()) {
        hideFireworks();
        return;
    }
    if (!m_fireworks) {
        m_fireworks = make<FXFirework>();
        FXManager::add(m_fireworks);
    }
    // The effects' layer need not lie where the board does: it is the panel's column that counts, from the panel's top
    // down. A column that waits in the effect queue is placed at a later update.
    if (const DisplayObject* layer = m_fireworks->parent()) {
        const Point corner = layer->globalToLocal(panel->localToGlobal({}));
        m_fireworks->setX(corner.x);
        m_fireworks->setTop(corner.y);
    } else {
        m_fireworks->setX(panel->x());
    }
}

void BonusGames::hideFireworks() {
    if (!m_fireworks)
        return;
    FXManager::remove(m_fireworks);
    m_fireworks->stopFirework();
    m_fireworks->stopSparkles();
    m_fireworks = nullptr;
}

} // namespace vq
