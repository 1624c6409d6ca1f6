/*
 * Sends the turns that start and end a side game's round, and keeps a turn from going out twice.
 * The requests share one ledger, which has to learn from a read how a game stands before it lets a
 * turn go. An answered turn is marked as done and frees the opposite one; a refused turn is taken
 * back. A line fault leaves the turn in doubt, which blocks both turns of the game until a later
 * read settles it through learnFromRead.
 */
#include "data/actions/SideGameRequests.h"

#include "core/Logger.h"
#include "data/actions/TradingRequests.h"
#include "data/actions/WorkLedger.h"
#include "data/model/GameBoardModel.h"
#include "runtime/base/Globals.h"

#include <utility>

namespace vq {

namespace {

// The investment is sent as a whole number here, while a pair race sends it as it was given.
Value upDownBuyData(int sideGameId, bool up, double investment, int gameType) {
    return Value::record({{"gameId", sideGameId},
                          {"buyTypeCode", up ? SrvActionBuy::BUY_DIRECTOPN_UP : SrvActionBuy::BUY_DIRECTION_DOWN},
                          {"investment", toInt64(investment)},
                          {"gameType", gameType}});
}

// The choice in a pair race lies in the trade object, so the direction is fixed to up.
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

// The tag overwrites an "id" that the server may have sent. Both keys are set in the record
// itself, so whoever receives the reply or the refusal finds them there.
void addTag(const Value& record, int tag) {
    record.set("tradeObjectViewId", tag);
    record.set("id", tag);
}

using Turn = SrvActionSideGameTurn::Turn;
using TurnKey = std::pair<int, int>;

/// The turns of each game in this login, keyed by game and turn. Once a read has shown a game, one of its two turns is
/// held as done (the one the read showed, or the last one answered), and the other one may be asked for.
struct TurnLedger : WorkLedger<TurnKey> {
    // The entries end with the login, so after a new one each game counts as not shown and its
    // turns wait for a read.
    TurnLedger() : WorkLedger(SrvActionSideGameTurn::WORK, {.outlivesLogin = false}) {}
};

WorkLedger<TurnKey>& turns() {
    return global<TurnLedger>();
}

// Game 7 has two entries, one for its start and one for its end. The type of the request is not
// part of the key.
TurnKey keyOf(int sideGameId, Turn turn) {
    return {sideGameId, static_cast<int>(turn)};
}

Turn otherThan(Turn turn) {
    return turn == Turn::Start ? Turn::End : Turn::Start;
}

/// Whether a read of this login has shown how the game stands, or a turn of it has been answered since.
bool isShown(int sideGameId) {
    return turns().holds(keyOf(sideGameId, Turn::Start)) || turns().holds(keyOf(sideGameId, Turn::End));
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

// After a read has shown an open round in game 7, its start is held as done and another buy is
// refused, while its end is not held and may be sent. A game that still awaits a read gets true
// for both turns.
bool SrvActionSideGameTurn::isUnderWayOrDone(int sideGameId, Turn turn) {
    return awaitsRead(sideGameId) || turns().holds(keyOf(sideGameId, turn));
}

// Doubt about one turn blocks the other too: while it is unknown whether a buy went through, it is
// equally unknown whether there is a round to end.
bool SrvActionSideGameTurn::awaitsRead(int sideGameId) {
    return !isShown(sideGameId) || turns().isInDoubt(keyOf(sideGameId, Turn::Start)) ||
           turns().isInDoubt(keyOf(sideGameId, Turn::End));
}

void SrvActionSideGameTurn::learnFromRead(int sendNumber, int sideGameId, bool hasOpenRound) {
    const TurnKey start = keyOf(sideGameId, Turn::Start);
    const TurnKey end = keyOf(sideGameId, Turn::End);
    // A read sent before a turn was settled may show the game as it stood earlier. If such a read
    // were believed after a buy, it would mark the end as done and free a second buy. It therefore
    // has to count for both turns or is dropped whole.
    if (!turns().isToldBy(sendNumber, start) || !turns().isToldBy(sendNumber, end))
        return;
    const Turn shown = hasOpenRound ? Turn::Start : Turn::End;
    // Only news is logged, so repeated reads of an unchanged game stay quiet. The test has to come
    // before the two calls below, which change its result.
    if (awaitsRead(sideGameId) || !turns().isDone(keyOf(sideGameId, shown)))
        Logger::debug(fmt::format("Side game {} reads as {}", sideGameId, nameOf(shown)));
    // The two calls belong together, as they leave one turn held and the other free. With an open
    // round the start is held and the end may be sent; without one it is the other way round.
    turns().noteDone(keyOf(sideGameId, shown), sendNumber);
    turns().takeBack(keyOf(sideGameId, otherThan(shown)));
}

// The base class's start is passed to the ledger as a callback and not called directly, so that
// the turn is on record when it goes out. A turn that may not be sent is refused here, before it
// reaches the ledger.
void SrvActionSideGameTurn::start() {
    if (isUnderWayOrDone(m_sideGameId, m_turn)) {
        return refuseUnsent(
            fmt::format("side game {} is {} already, or has not been read", m_sideGameId, nameOf(m_turn)));
    }
    // Made while nobody is logged in, it never goes out.
    turns().send(keyOf(m_sideGameId, m_turn), *this, [this] { SrvBaseAction::start(); });
}

Value SrvActionSideGameTurn::processDataOrNull(const Value& data) {
    // An answer settles the turn only while the ledger still has it under way. One that arrives
    // after the entry has gone or been settled must not overturn what is known since; its data
    // still reaches the caller.
    if (turns().isUnderWay(keyOf(m_sideGameId, m_turn))) {
        turns().markDone(keyOf(m_sideGameId, m_turn));
        turns().takeBack(keyOf(m_sideGameId, otherThan(m_turn)));
    }
    return data;
}

void SrvActionSideGameTurn::processErrorOrNull(const Error& error) {
    const TurnKey key = keyOf(m_sideGameId, m_turn);
    if (!turns().isUnderWay(key))
        return;
    // Refused, the game stands as before: its other turn is held as done, as the read before this one showed it.
    if (SrvBaseActionError::from(error))
        return turns().takeBack(key);
    Logger::debug(fmt::format("Side game {} may be {}: it waits for a read", m_sideGameId, nameOf(m_turn)));
    // Without an answer from the server, the turn may or may not have been carried out. The doubt
    // is noted before the update is forced, so that the read which follows is later than the doubt
    // and can settle it.
    turns().noteLineFault(key);
    GameBoardModel::instance().forceUpdateVolyntileData();
}

SrvActionSideGameBuyUpDown::SrvActionSideGameBuyUpDown(int sideGameId, bool up, double investment, int gameType,
                                                       int tag, const Callback& success, const ErrorCallback& error)
    : SrvActionSideGameTurn(REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_BUY,
                            upDownBuyData(sideGameId, up, investment, gameType), sideGameId, Turn::Start, success,
                            error),
      m_tag(tag) {}

// The ledger is settled first, for any error. The tag is added only to a refusal, which brings a
// record from the server to hold it.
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

// The tag is set even if the ledger no longer has the turn under way, so that the caller can match
// the reply to its view.
Value SrvActionSideGameSellUpDown::processDataOrNull(const Value& data) {
    addTag(data, m_tag);
    return SrvActionSideGameTurn::processDataOrNull(data);
}

// The start and the end of a pair race use the same ledger keys as those of an up-down game, so
// the same rules on reads and doubts hold for them.
SrvActionPairRaceBuyUpDown::SrvActionPairRaceBuyUpDown(int sideGameId, int tradeObjectId, double investment,
                                                       const Callback& success, const ErrorCallback& error)
    : SrvActionSideGameTurn(REQUEST_TYPE_PAIR_RACE_UPDOWN_BUY, pairRaceBuyData(sideGameId, tradeObjectId, investment),
                            sideGameId, Turn::Start, success, error) {}

SrvActionPairRaceSell::SrvActionPairRaceSell(int sideGameId, const Callback& success, const ErrorCallback& error)
    : SrvActionSideGameTurn(REQUEST_TYPE_PAIR_RACE_SELL, sellData(sideGameId, GameBoardModel::GAME_TYPE_SIDE_GAME),
                            sideGameId, Turn::End, success, error) {}

} // namespace vq
