#include "data/actions/TradingRequests.h"

#include "core/Logger.h"
#include "core/Shell.h"
#include "core/config/Constants.h"
#include "core/events/AppEventBus.h"
#include "core/events/AppEventDispatcher.h"
#include "data/Analytics.h"
#include "data/actions/PortfolioRequests.h"
#include "data/actions/StoreRequests.h"
#include "data/actions/WorkLedger.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/Records.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Globals.h"

#include <algorithm>
#include <set>

namespace vq {

namespace {

Value buyData(int tradeObjectId, double investment, int direction, int leverage) {
    return Value::record(
        {{"toId", tradeObjectId}, {"investment", investment}, {"buyTypeCode", direction}, {"leverage", leverage}});
}

void countPositions(int change) {
    Model& model = Model::shared();
    model.setPortfolioAssetsCounter(model.portfolioAssetsCounter() + change);
    GameBoardModel& board = GameBoardModel::instance();
    board.setPortfolioAssetsCounter(board.portfolioAssetsCounter() + change);
}

void updateAutoSale() {
    if (IGameScreen* screen = Shell::gameScreen())
        screen->updateAutoSale();
}

struct SaleLedger : WorkLedger<int> {
    SaleLedger() : WorkLedger(SrvActionSell::WORK, {.outlivesLogin = true, .mayArriveLate = true}) {}
};

struct SaleSettling {
    /// The trade objects whose sale in doubt waits for a read of its own.
    std::set<int> settling;
};

WorkLedger<int>& sales() {
    return global<SaleLedger>();
}

/// Makes sure that a sale in doubt is settled although no screen reads its position: after the wait, a read of its
/// own goes out, and goes out again after a growing wait while the line fails and somebody is logged in.
void settleLater(int tradeObjectId, Milliseconds wait) {
    if (!global<SaleSettling>().settling.insert(tradeObjectId).second)
        return;
    after(wait, detached([tradeObjectId, wait] {
              global<SaleSettling>().settling.erase(tradeObjectId);
              if (!sales().isInDoubt(tradeObjectId) || SrvBaseAction::authToken().empty())
                  return;
              const Milliseconds next = nextSettlingWait(wait);
              make<SrvActionPortfolioList>(
                  std::vector{tradeObjectId}, GameBoardModel::GAME_TYPE_GENERIC, GameBoardModel::SIDE_GAME_TYPE_ALL,
                  std::vector<int>{}, Callback{},
                  detached([tradeObjectId, next](const Error&) { settleLater(tradeObjectId, next); }));
          }));
}

/// Once a sale given up can no longer arrive, reads tell of it, and its own read goes out at once.
void awaitLateArrival(int tradeObjectId, int sentAs) {
    after(SrvActionSell::LATE_ARRIVAL, detached([tradeObjectId, sentAs] {
              sales().noteArrivalOver(tradeObjectId, sentAs);
              settleLater(tradeObjectId, 0ms);
          }));
}

/// A row without a game type is taken for an ordinary position: only those can be sold.
std::set<int> openPositionsOf(const Value& rows) {
    std::set<int> open;
    for (const Value& row : rowsOf(rows)) {
        const Value gameType = row["gameType"];
        if (gameType.isNull() || gameType.looselyEquals(GameBoardModel::GAME_TYPE_GENERIC))
            open.insert(row["toId"].toInt());
    }
    return open;
}

int tradeObjectOf(const Value& data) {
    return toInt(data["toId"].toNumber());
}

} // namespace

SrvActionBuy::SrvActionBuy(int tradeObjectId, double investment, int direction, int leverage, const Callback& success,
                           const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_BUY_TA, REQUEST_CONTENT_TYPE_SINGLE,
                    buyData(tradeObjectId, investment, direction, leverage), success, error, 100, lazy) {}

void SrvActionBuy::start() {
    // A sale whose outcome is unknown may still reach the server, and would sell the position that this buy opens.
    if (const int tradeObjectId = tradeObjectOf(requestData()["requestData"]);
        sales().isUnderWay(tradeObjectId) || sales().isInDoubt(tradeObjectId)) {
        refuseUnsent(fmt::format("the sale of {} may still arrive", tradeObjectId));
        return;
    }
    SrvBaseAction::start();
    AppEventBus::fire(AppEventBus::BUY_TRY);
}

Value SrvActionBuy::processDataOrNull(const Value& data) {
    if (data) {
        // The buy opened a new position on the trade object, which may be sold again, unless a sale sent after the
        // buy sold it already. A buy whose reply is lost may have opened one too: a read of the positions sent after
        // the sale shows it, and frees the sale then.
        sales().takeBackIfSentBefore(tradeObjectOf(requestData()["requestData"]), sendNumber());
        countPositions(+1);
        AppEventBus::fire(AppEventBus::BUY_SUCCESS);
        AppEventDispatcher::dispatchEvent(Event(AppEventDispatcher::TRADE_MADE));
        if (Model::shared().leverageCountDown() < 1)
            SrvActionGetLeverageRechargeCountdown::sendSingletoneAction();
        gameAnalytics().customEvent(analyticsSession(), Constants::CLARITICS_ACTION_BUY_TRADING_OBJECT,
                                    data.isRecord() ? data.clone() : Value::record());
    }
    updateAutoSale();
    return data;
}

SrvActionSell::SrvActionSell(int tradeObjectId, const Callback& success, const ErrorCallback& error,
                             SellOptions options)
    : SrvBaseAction(REQUEST_TYPE_SELL_TA, REQUEST_CONTENT_TYPE_SINGLE, Value::record({{"toId", tradeObjectId}}),
                    success, error),
      m_tradeObjectId(tradeObjectId),
      m_options(options) {}

bool SrvActionSell::isUnderWayOrDone(int tradeObjectId) {
    return sales().holds(tradeObjectId);
}

bool SrvActionSell::isInDoubt(int tradeObjectId) {
    return sales().isInDoubt(tradeObjectId);
}

bool SrvActionSell::isUnderWay(int tradeObjectId) {
    return sales().isUnderWay(tradeObjectId);
}

bool SrvActionSell::isDone(int tradeObjectId) {
    return sales().isDone(tradeObjectId);
}

void SrvActionSell::notePositions(const SrvBaseAction& read, const Value& rows,
                                  const std::optional<std::vector<int>>& lookedAt) {
    if (!isPositionList(rows))
        return;
    const std::set<int> open = openPositionsOf(rows);
    for (const int tradeObjectId : sales().keys()) {
        const bool isCovered = !lookedAt || std::ranges::count(*lookedAt, tradeObjectId) > 0;
        if (!isCovered || !sales().isToldBy(read.sendNumber(), tradeObjectId))
            continue;
        if (open.contains(tradeObjectId)) {
            sales().takeBack(tradeObjectId);
            continue;
        }
        const bool wasInDoubt = sales().isInDoubt(tradeObjectId);
        // The open positions counted in this login still count one that was sold unheard in it.
        const bool isCounted = sales().find(tradeObjectId)->login == SrvBaseAction::loginGeneration();
        sales().noteDone(tradeObjectId, read.sendNumber());
        // Nobody heard the sale's reply, so the read is what confirms it.
        if (wasInDoubt) {
            if (isCounted)
                countPositions(-1);
            AppEventDispatcher::dispatchEvent(Event(AppEventDispatcher::TRADE_MADE));
        }
    }
}

void SrvActionSell::start() {
    if (isUnderWayOrDone(m_tradeObjectId)) {
        Logger::debug(fmt::format("The position of {} is sold already, or may be", m_tradeObjectId));
        // Asked for again, for instance after a new login, a sale in doubt is settled as soon as a read can tell.
        if (isInDoubt(m_tradeObjectId) && !sales().awaitsArrival(m_tradeObjectId))
            settleLater(m_tradeObjectId, 0ms);
        return refuseUnsent("the sale is under way, in doubt or done");
    }
    // Made while nobody is logged in, it never goes out, and the next login may sell the position.
    const auto sending = sales().send(m_tradeObjectId, *this, [this] {
        AppEventBus::fire(AppEventBus::SELL_TRY);
        SrvBaseAction::start();
    });
    if (sending != WorkLedger<int>::Sending::Sent)
        return;
    if (IGameScreen* screen = Shell::gameScreen(); screen && m_options.showPostSell)
        screen->testAndShowPostSell(m_tradeObjectId, m_options.firedFromGameboard);
}

Value SrvActionSell::processDataOrNull(const Value& data) {
    sales().markDone(m_tradeObjectId);
    countPositions(-1);
    AppEventBus::fire(AppEventBus::SELL_SUCCESS);
    AppEventDispatcher::dispatchEvent(Event(AppEventDispatcher::TRADE_MADE));
    const Value arguments =
        Value::record({{Constants::CLARITICS_ACTION_SELL_ARGUMMENT_ID, std::to_string(m_tradeObjectId)}});
    gameAnalytics().customEvent(analyticsSession(), Constants::CLARITICS_ACTION_SELL_TRADING_OBJECT, arguments);
    updateAutoSale();
    return data;
}

void SrvActionSell::processErrorOrNull(const Error& error) {
    if (SrvBaseActionError::from(error)) {
        sales().takeBack(m_tradeObjectId);
        return;
    }
    // The sale may have gone through, or may yet: only a read sent once it can no longer arrive tells.
    sales().noteLineFault(m_tradeObjectId);
    updateAutoSale();
    awaitLateArrival(m_tradeObjectId, sendNumber());
}

} // namespace vq
