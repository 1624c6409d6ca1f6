#include "lobby/game/AutoSale.h"

#include "core/Logger.h"
#include "core/events/AppEventDispatcher.h"
#include "core/events/EventWithData.h"
#include "core/protocol/Protocol.h"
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

/// A sale that the server never weighed: the line failed, or the session was gone.
bool isUnweighed(const Error& error) {
    return !SrvBaseActionError::from(error) || error.errorID() == RESPONSE_ERROR_SESSION_LOST;
}

} // namespace

bool AutoSale::sell(int tradeObjectId, double buyTimeStamp) {
    // Only a sale that goes out now is shown and counted: one under way, done, in doubt or not sent is no new result.
    if (SrvActionSell::isUnderWayOrDone(tradeObjectId)) {
        make<SrvActionSell>(tradeObjectId); // Not sent, but it asks for a sale in doubt to be settled.
        return false;
    }
    const ErrorCallback rewatch{this, [this, tradeObjectId, buyTimeStamp](const Error& error) {
                                    if (!isUnweighed(error))
                                        return;
                                    m_buyTimeStamps.try_emplace(tradeObjectId, buyTimeStamp);
                                    m_retried.insert(tradeObjectId);
                                }};
    make<SrvActionSell>(tradeObjectId, Callback{}, rewatch);
    if (!SrvActionSell::isUnderWayOrDone(tradeObjectId))
        return false;
    // The player has seen this sale already.
    if (m_retried.erase(tradeObjectId) > 0)
        return true;
    const Value watch = Value::record({{"buyTimeStamp", buyTimeStamp}, {"id", tradeObjectId}});
    AppEventDispatcher::dispatchEvent(EventWithData(AppEventDispatcher::TRADE_OBJECT_AUTO_SALE, watch));

    const std::string id = std::to_string(tradeObjectId);
    reportStep({"Game actions", "Sell TLT", "TO ID " + id, 0}, Value::record({{"to_ID", tradeObjectId}}),
               "Gameboard/TLT start/" + id);
    return true;
}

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
    std::erase_if(m_retried, [this](int id) { return !m_buyTimeStamps.contains(id); });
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
    // A position whose sale did not go out stays watched and is tried again at the next check, for instance once a
    // lost session has been replaced, or a sale in doubt has been settled.
    for (const auto& [id, buyTimeStamp] : std::map(m_buyTimeStamps)) {
        if (getRunnedTimeForTo(id) > limit && sell(id, buyTimeStamp))
            m_buyTimeStamps.erase(id);
    }
}

void AutoSale::cancelRequest() {
    if (const Ref<SrvBaseAction> request = std::exchange(m_request, nullptr))
        request->cancel();
}

} // namespace vq
