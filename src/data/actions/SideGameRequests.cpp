#include "data/actions/SideGameRequests.h"

#include "core/Logger.h"
#include "data/actions/TradingRequests.h"
#include "data/model/GameBoardModel.h"
#include "runtime/base/Globals.h"

#include <map>
#include <optional>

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

/// The last turn asked of a side game, and the login it was asked in.
struct TurnAsked {
    SrvActionSideGameTurn::Turn turn;
    int login;
    /// Once the turn has been answered or has failed on the line: the first read whose answer shows how the game
    /// stands. None while the turn is under way, since a read sent meanwhile may have been served before it.
    std::optional<int> settlingRead;
    bool isInDoubt = false;
};

struct Turns {
    std::map<int, TurnAsked> byGame;
};

std::map<int, TurnAsked>& turns() {
    return global<Turns>().byGame;
}

/// The first request to go out from now on.
int nextRead() {
    return SrvBaseAction::sendCount() + 1;
}

/// Null when no turn of the game has been asked in this login.
TurnAsked* askedInThisLogin(int sideGameId) {
    const auto asked = turns().find(sideGameId);
    return asked != turns().end() && asked->second.login == SrvBaseAction::loginGeneration() ? &asked->second : nullptr;
}

const char* nameOf(SrvActionSideGameTurn::Turn turn) {
    return turn == SrvActionSideGameTurn::Turn::Start ? "started" : "ended";
}

} // namespace

SrvActionGetSideGames::SrvActionGetSideGames(const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_SIDE_GAMES, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 200, lazy) {}

SrvActionSideGameTurn::SrvActionSideGameTurn(int requestType, const Value& data, int sideGameId, Turn turn,
                                             const Callback& success, const ErrorCallback& error)
    : SrvBaseAction(requestType, REQUEST_CONTENT_TYPE_SINGLE, data, success, error),
      m_sideGameId(sideGameId),
      m_turn(turn) {}

bool SrvActionSideGameTurn::isUnderWayOrDone(int sideGameId, Turn turn) {
    const TurnAsked* asked = askedInThisLogin(sideGameId);
    return asked && (asked->turn == turn || asked->isInDoubt);
}

bool SrvActionSideGameTurn::isInDoubt(int sideGameId) {
    const TurnAsked* asked = askedInThisLogin(sideGameId);
    return asked && asked->isInDoubt;
}

void SrvActionSideGameTurn::learnFromRead(int sendNumber, int sideGameId, bool hasOpenRound) {
    TurnAsked* asked = askedInThisLogin(sideGameId);
    if (!asked || !asked->settlingRead || sendNumber < *asked->settlingRead)
        return;
    const Turn shown = hasOpenRound ? Turn::Start : Turn::End;
    if (asked->isInDoubt || asked->turn != shown)
        Logger::debug(fmt::format("Side game {} reads as {}", sideGameId, nameOf(shown)));
    asked->turn = shown;
    asked->isInDoubt = false;
}

void SrvActionSideGameTurn::start() {
    if (isUnderWayOrDone(m_sideGameId, m_turn)) {
        Logger::debug(fmt::format("Side game {} is {} already", m_sideGameId, nameOf(m_turn)));
        dispose();
        return;
    }
    turns()[m_sideGameId] = {m_turn, loginGeneration()};
    SrvBaseAction::start();
    // Made while nobody is logged in, it never went out.
    if (!isBusy())
        turns().erase(m_sideGameId);
}

Value SrvActionSideGameTurn::processDataOrNull(const Value& data) {
    if (TurnAsked* asked = askedInThisLogin(m_sideGameId); asked && asked->turn == m_turn)
        asked->settlingRead = nextRead();
    return data;
}

void SrvActionSideGameTurn::processErrorOrNull(const Error& error) {
    TurnAsked* asked = askedInThisLogin(m_sideGameId);
    if (!asked || asked->turn != m_turn)
        return;
    if (SrvBaseActionError::from(error)) {
        turns().erase(m_sideGameId);
        return;
    }
    Logger::debug(fmt::format("Side game {} may be {}: it waits for a read", m_sideGameId, nameOf(m_turn)));
    asked->isInDoubt = true;
    asked->settlingRead = nextRead();
    GameBoardModel::instance().forceUpdateVolyntileData();
}

SrvActionSideGameBuyUpDown::SrvActionSideGameBuyUpDown(int sideGameId, bool up, double investment, int gameType,
                                                       int tag, const Callback& success, const ErrorCallback& error)
    : SrvActionSideGameTurn(REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_BUY,
                            upDownBuyData(sideGameId, up, investment, gameType), sideGameId, Turn::Start, success,
                            error),
      m_tag(tag) {}

void SrvActionSideGameBuyUpDown::processErrorOrNull(const Error& error) {
    SrvActionSideGameTurn::processErrorOrNull(error);
    if (const auto* refusal = SrvBaseActionError::from(error))
        addTag(refusal->extraData, m_tag);
}

SrvActionSideGameSellUpDown::SrvActionSideGameSellUpDown(int sideGameId, int gameType, int tag, const Callback& success,
                                                         const ErrorCallback& error)
    : SrvActionSideGameTurn(REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_SELL, sellData(sideGameId, gameType), sideGameId,
                            Turn::End, success, error),
      m_tag(tag) {}

Value SrvActionSideGameSellUpDown::processDataOrNull(const Value& data) {
    addTag(data, m_tag);
    return SrvActionSideGameTurn::processDataOrNull(data);
}

SrvActionPairRaceBuyUpDown::SrvActionPairRaceBuyUpDown(int sideGameId, int tradeObjectId, double investment,
                                                       const Callback& success, const ErrorCallback& error)
    : SrvActionSideGameTurn(REQUEST_TYPE_PAIR_RACE_UPDOWN_BUY, pairRaceBuyData(sideGameId, tradeObjectId, investment),
                            sideGameId, Turn::Start, success, error) {}

SrvActionPairRaceSell::SrvActionPairRaceSell(int sideGameId, const Callback& success, const ErrorCallback& error)
    : SrvActionSideGameTurn(REQUEST_TYPE_PAIR_RACE_SELL, sellData(sideGameId, GameBoardModel::GAME_TYPE_SIDE_GAME),
                            sideGameId, Turn::End, success, error) {}

} // namespace vq
