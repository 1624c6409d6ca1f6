#include "data/actions/TradingRequests.h"

#include "core/Logger.h"
#include "core/Shell.h"
#include "core/config/Constants.h"
#include "core/events/AppEventBus.h"
#include "core/events/AppEventDispatcher.h"
#include "data/Analytics.h"
#include "data/actions/StoreRequests.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "runtime/base/Globals.h"

#include <map>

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

/// The login in which each trade object's position went on sale.
struct Sales {
    std::map<int, int> loginByTradeObject;
};

std::map<int, int>& sales() {
    return global<Sales>().loginByTradeObject;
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
    const auto sale = sales().find(tradeObjectId);
    return sale != sales().end() && sale->second == loginGeneration();
}

void SrvActionSell::start() {
    if (isUnderWayOrDone(m_tradeObjectId)) {
        Logger::debug(fmt::format("The position of {} is sold already", m_tradeObjectId));
        dispose();
        return;
    }
    sales()[m_tradeObjectId] = loginGeneration();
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
    sales().erase(m_tradeObjectId);
    // A sale whose reply was lost may have gone through: the automatic sale counts the positions again.
    if (!SrvBaseActionError::from(error))
        updateAutoSale();
}

} // namespace vq
