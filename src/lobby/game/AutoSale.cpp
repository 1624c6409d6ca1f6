#include "lobby/game/AutoSale.h"

#include "core/Logger.h"
#include "core/events/AppEventDispatcher.h"
#include "core/events/EventWithData.h"
#include "core/stats/Report.h"
#include "data/actions/PortfolioRequests.h"
#include "data/actions/TradingRequests.h"
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/TutorialModel.h"

namespace vq {

namespace {

/// In seconds; 0 when the level has none.
int timeLimit() {
    const Ref<EvolutionVO> level = EvolutionModel::instance().current();
    return level ? level->lgShowCustom4 : 0;
}

bool isSpeedTraded(int tradeObjectId) {
    const Ref<TradeObjectVO> tradeObject = GameBoardModel::instance().getTradeObjectById(tradeObjectId);
    return tradeObject && tradeObject->worldId == GameBoardModel::CATEGORY_TYPE_SPEED_GAME;
}

void sell(int tradeObjectId, double buyTimeStamp) {
    // Only a sale that goes out now is shown and counted: one under way, done, or not sent is no new result.
    if (SrvActionSell::isUnderWayOrDone(tradeObjectId))
        return;
    make<SrvActionSell>(tradeObjectId);
    if (!SrvActionSell::isUnderWayOrDone(tradeObjectId))
        return;
    const Value watch = Value::record({{"buyTimeStamp", buyTimeStamp}, {"id", tradeObjectId}});
    AppEventDispatcher::dispatchEvent(EventWithData(AppEventDispatcher::TRADE_OBJECT_AUTO_SALE, watch));

    const std::string id = std::to_string(tradeObjectId);
    reportStep({"Game actions", "Sell TLT", "TO ID " + id, 0}, Value::record({{"to_ID", tradeObjectId}}),
               "Gameboard/TLT start/" + id);
}

} // namespace

void AutoSale::update() {
    cancelRequest();
    if (TutorialModel::instance().isMocking()) {
        m_checkTimer.stop();
        return;
    }
    m_request = make<SrvActionPortfolioList>(
        std::vector<int>{}, GameBoardModel::GAME_TYPE_GENERIC, GameBoardModel::SIDE_GAME_TYPE_ALL, std::vector<int>{},
        Callback{this, &AutoSale::handlePorfolioListSuccess},
        ErrorCallback{this, [](const Error& error) { Logger::log(error.toString()); }});
}

int AutoSale::getRunnedTimeForTo(int tradeObjectId) const {
    const auto watch = m_buyTimeStamps.find(tradeObjectId);
    return watch == m_buyTimeStamps.end() ? NOT_WATCHED : toInt((elapsedMilliseconds() - watch->second) / 1000);
}

void AutoSale::destroy() {
    m_checkTimer.stop();
    cancelRequest();
}

void AutoSale::handlePorfolioListSuccess(const Value& positions) {
    std::map<int, double> stillOpen;
    for (const Value& position : positions.items()) {
        const int id = position["toId"].toInt();
        if (timeLimit() == 0 || !isSpeedTraded(id))
            continue;
        const auto watch = m_buyTimeStamps.find(id);
        stillOpen[id] = watch == m_buyTimeStamps.end() ? elapsedMilliseconds() : watch->second;
    }
    m_buyTimeStamps = std::move(stillOpen);
    sellTimedItems();

    if (positions.size() > 0)
        m_checkTimer.restart();
    else
        m_checkTimer.stop();
}

void AutoSale::sellTimedItems() {
    const int limit = timeLimit();
    if (limit == 0)
        return;
    for (const auto& [id, buyTimeStamp] : std::map(m_buyTimeStamps)) {
        if (getRunnedTimeForTo(id) > limit) {
            sell(id, buyTimeStamp);
            m_buyTimeStamps.erase(id);
        }
    }
}

void AutoSale::cancelRequest() {
    if (const Ref<SrvBaseAction> request = std::exchange(m_request, nullptr))
        request->cancel();
}

} // namespace vq
