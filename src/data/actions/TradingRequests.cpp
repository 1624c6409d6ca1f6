#include "data/actions/TradingRequests.h"

#include "core/Logger.h"
#include "core/Shell.h"
#include "core/config/Constants.h"
#include "core/events/AppEventBus.h"
#include "core/events/AppEventDispatcher.h"
#include "data/Analytics.h"
#include "data/actions/PortfolioRequests.h"
#include "data/actions/StoreRequests.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/Records.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Globals.h"

#include <algorithm>
#include <map>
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

/// What is known of the latest sale of a trade object's position.
struct Sale {
    enum class State { UnderWay, InDoubt, Done };
    State state = State::UnderWay;
    int login = 0;     ///< The login in which it went out.
    int settledAt = 0; ///< The send count when it was done or met its fault: only a read sent later tells more.
};

struct Sales {
    std::map<int, Sale> byTradeObject;
    /// The trade objects whose sale in doubt waits for a read of its own.
    std::set<int> settling;
};

std::map<int, Sale>& sales() {
    return global<Sales>().byTradeObject;
}

/// The automatic sale's read, or the board's or the portfolio's, mostly settles a sale in doubt before this.
constexpr Milliseconds FIRST_SETTLING_WAIT = 3s;
constexpr Milliseconds LONGEST_SETTLING_WAIT = 60s;

/// Makes sure that a sale in doubt is settled although no screen reads its position: after the wait, a read of its
/// own goes out, and goes out again after a growing wait while the line fails and somebody is logged in.
void settleLater(int tradeObjectId, Milliseconds wait) {
    if (!global<Sales>().settling.insert(tradeObjectId).second)
        return;
    after(wait, detached([tradeObjectId, wait] {
              global<Sales>().settling.erase(tradeObjectId);
              if (!SrvActionSell::isInDoubt(tradeObjectId) || SrvBaseAction::authToken().empty())
                  return;
              const Milliseconds next = std::clamp(wait * 2, FIRST_SETTLING_WAIT, LONGEST_SETTLING_WAIT);
              make<SrvActionPortfolioList>(
                  std::vector{tradeObjectId}, GameBoardModel::GAME_TYPE_GENERIC, GameBoardModel::SIDE_GAME_TYPE_ALL,
                  std::vector<int>{}, Callback{},
                  detached([tradeObjectId, next](const Error&) { settleLater(tradeObjectId, next); }));
          }));
}

/// The reply of a sale whose login has ended is dropped, so nobody will hear whether it went through.
bool isOrphaned(const Sale& sale) {
    return sale.state == Sale::State::UnderWay && sale.login != SrvBaseAction::loginGeneration();
}

/// A read answers in the login that sent it, and so after any login before it had ended.
bool isTellingOf(const SrvBaseAction& read, const Sale& sale) {
    if (sale.state == Sale::State::UnderWay)
        return isOrphaned(sale);
    return read.sendNumber() > sale.settledAt;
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
    // A buy opens a new position on the trade object, which may be sold again, even if the buy's reply is lost.
    sales().erase(tradeObjectOf(requestData()["requestData"]));
    SrvBaseAction::start();
    AppEventBus::fire(AppEventBus::BUY_TRY);
}

Value SrvActionBuy::processDataOrNull(const Value& data) {
    if (data) {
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
    return sales().contains(tradeObjectId);
}

bool SrvActionSell::isInDoubt(int tradeObjectId) {
    const auto sale = sales().find(tradeObjectId);
    return sale != sales().end() && (sale->second.state == Sale::State::InDoubt || isOrphaned(sale->second));
}

void SrvActionSell::notePositions(const SrvBaseAction& read, const Value& rows,
                                  const std::optional<std::vector<int>>& lookedAt) {
    const std::set<int> open = openPositionsOf(rows);
    for (auto sale = sales().begin(); sale != sales().end();) {
        const bool isCovered = !lookedAt || std::ranges::count(*lookedAt, sale->first) > 0;
        if (!isCovered || !isTellingOf(read, sale->second)) {
            ++sale;
        } else if (open.contains(sale->first)) {
            sale = sales().erase(sale);
        } else {
            sale->second.state = Sale::State::Done;
            sale->second.settledAt = read.sendNumber();
            ++sale;
        }
    }
}

void SrvActionSell::start() {
    if (isUnderWayOrDone(m_tradeObjectId)) {
        Logger::debug(fmt::format("The position of {} is sold already, or may be", m_tradeObjectId));
        // Asked for again, for instance after a new login, a sale in doubt is settled as soon as may be.
        if (isInDoubt(m_tradeObjectId))
            settleLater(m_tradeObjectId, 0ms);
        dispose();
        return;
    }
    sales()[m_tradeObjectId] = Sale{.state = Sale::State::UnderWay, .login = loginGeneration()};
    AppEventBus::fire(AppEventBus::SELL_TRY);
    SrvBaseAction::start();
    // Made while nobody is logged in, it never went out, and the next login may sell the position.
    if (!isBusy()) {
        sales().erase(m_tradeObjectId);
        return;
    }
    if (IGameScreen* screen = Shell::gameScreen(); screen && m_options.showPostSell)
        screen->testAndShowPostSell(m_tradeObjectId, m_options.firedFromGameboard);
}

Value SrvActionSell::processDataOrNull(const Value& data) {
    sales()[m_tradeObjectId] = Sale{.state = Sale::State::Done, .login = loginGeneration(), .settledAt = sendCount()};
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
        sales().erase(m_tradeObjectId);
        return;
    }
    // The sale may have gone through. The automatic sale's read of the positions, sent after this, tells.
    sales()[m_tradeObjectId] =
        Sale{.state = Sale::State::InDoubt, .login = loginGeneration(), .settledAt = sendCount()};
    updateAutoSale();
    settleLater(m_tradeObjectId, FIRST_SETTLING_WAIT);
}

} // namespace vq
