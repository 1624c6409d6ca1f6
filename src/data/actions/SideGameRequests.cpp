#include "data/actions/SideGameRequests.h"

#include "data/actions/TradingRequests.h"
#include "data/model/GameBoardModel.h"

namespace vq {

namespace {

Value upDownBuyData(int sideGameId, bool up, double investment, int gameType) {
    return Value::record({{"gameId", sideGameId},
                          {"buyTypeCode", up ? SrvActionBuy::BUY_DIRECTOPN_UP : SrvActionBuy::BUY_DIRECTION_DOWN},
                          {"investment", toInt64(investment)},
                          {"gameType", gameType}});
}

Value pairRaceBuyData(int sideGameId, int tradeObjectId, double investment) {
    return Value::record({{"gameId", sideGameId},
                          {"toId", tradeObjectId},
                          {"investment", investment},
                          {"buyTypeCode", SrvActionBuy::BUY_DIRECTOPN_UP},
                          {"gameType", GameBoardModel::GAME_TYPE_SIDE_GAME}});
}

Value sellData(int sideGameId, int gameType) {
    return Value::record({{"gameId", sideGameId}, {"gameType", gameType}});
}

void addTag(const Value& record, int tag) {
    record.set("tradeObjectViewId", tag);
    record.set("id", tag);
}

} // namespace

SrvActionGetSideGames::SrvActionGetSideGames(const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_SIDE_GAMES, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 200, lazy) {}

SrvActionSideGameBuyUpDown::SrvActionSideGameBuyUpDown(int sideGameId, bool up, double investment, int gameType,
                                                       int tag, const Callback& success, const ErrorCallback& error)
    : SrvBaseAction(REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_BUY, REQUEST_CONTENT_TYPE_SINGLE,
                    upDownBuyData(sideGameId, up, investment, gameType), success, error),
      m_tag(tag) {}

void SrvActionSideGameBuyUpDown::processErrorOrNull(const Error& error) {
    if (const auto* refusal = SrvBaseActionError::from(error))
        addTag(refusal->extraData, m_tag);
}

SrvActionSideGameSellUpDown::SrvActionSideGameSellUpDown(int sideGameId, int gameType, int tag, const Callback& success,
                                                         const ErrorCallback& error)
    : SrvBaseAction(REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_SELL, REQUEST_CONTENT_TYPE_SINGLE,
                    sellData(sideGameId, gameType), success, error),
      m_tag(tag) {}

Value SrvActionSideGameSellUpDown::processDataOrNull(const Value& data) {
    addTag(data, m_tag);
    return data;
}

SrvActionPairRaceBuyUpDown::SrvActionPairRaceBuyUpDown(int sideGameId, int tradeObjectId, double investment,
                                                       const Callback& success, const ErrorCallback& error)
    : SrvBaseAction(REQUEST_TYPE_PAIR_RACE_UPDOWN_BUY, REQUEST_CONTENT_TYPE_SINGLE,
                    pairRaceBuyData(sideGameId, tradeObjectId, investment), success, error) {}

SrvActionPairRaceSell::SrvActionPairRaceSell(int sideGameId, const Callback& success, const ErrorCallback& error)
    : SrvBaseAction(REQUEST_TYPE_PAIR_RACE_SELL, REQUEST_CONTENT_TYPE_SINGLE,
                    sellData(sideGameId, GameBoardModel::GAME_TYPE_SIDE_GAME), success, error) {}

} // namespace vq
