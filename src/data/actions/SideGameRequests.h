#pragma once

#include "core/protocol/SrvBaseAction.h"

namespace vq {

// The requests that list, start and end side games. A game type is a GAME_TYPE value of `GameBoardModel`.

class SrvActionGetSideGames : public SrvBaseAction {
public:
    explicit SrvActionGetSideGames(const Callback& success = {}, const ErrorCallback& error = {}, Lazy lazy = Lazy::No);
};

/// A start or an end (a collect, a dismissal, a replay) of a side game. A game is started and ended in turns, so a
/// start while a start of the same game is under way or done, or an end while an end is, is work already done,
/// whoever asks for it (a burst of taps, a form re-armed by a board update that was read before the turn, a race
/// shown again): it is not sent, and none of its callbacks runs. The other turn going through or a refusal lets it be
/// asked again.
///
/// No turn of a game is sent before a read of this login has shown how the game stands: a game may have been started
/// in an earlier login, or by another client. A turn that fails on the line (its reply lost, cut, unreadable or late)
/// may have been carried out all the same: the game is in doubt, no turn of it is sent, and a read of the side games
/// is asked for at once. The first read that went out after the fault and answers settles the game as that read shows
/// it: a round that is open (started, running or decided but not collected) counts as started, and none as ended. A
/// read that went out after a turn went through does the same, so a game that the server ended by itself, or a round
/// that opened elsewhere, takes turns again.
class SrvActionSideGameTurn : public SrvBaseAction {
public:
    enum class Turn { Start, End };

    /// The side games' turns' name in the work ledger's notices.
    static constexpr const char* WORK = "sideGame";

    /// Whether this turn of the game is under way or done in this login, and the other has not followed it, or the
    /// game waits for a read.
    static bool isUnderWayOrDone(int sideGameId, Turn turn);
    /// Whether no turn of the game may be offered until a read shows it: none of this login has yet, or a turn failed
    /// on the line and no read sent since has answered.
    static bool awaitsRead(int sideGameId);

    /// What a read of the side games' rounds, sent as `sendNumber`, shows of a game: whether a round of it is open on
    /// the server.
    static void learnFromRead(int sendNumber, int sideGameId, bool hasOpenRound);

protected:
    SrvActionSideGameTurn(int requestType, const Value& data, int sideGameId, Turn turn, const Callback& success,
                          const ErrorCallback& error);

    void start() override;
    Value processDataOrNull(const Value& data) override;
    void processErrorOrNull(const Error& error) override;

private:
    int m_sideGameId;
    Turn m_turn;
};

class SrvActionSideGameBuyUpDown : public SrvActionSideGameTurn {
public:
    SrvActionSideGameBuyUpDown(int sideGameId, bool up, double investment, int gameType, int tag = -1,
                               const Callback& success = {}, const ErrorCallback& error = {});

protected:
    void processErrorOrNull(const Error& error) override;

private:
    int m_tag;
};

/// Collects or dismisses an up/down game. The result carries the tag as "tradeObjectViewId" and "id".
class SrvActionSideGameSellUpDown : public SrvActionSideGameTurn {
public:
    SrvActionSideGameSellUpDown(int sideGameId, int gameType, int tag = 0, const Callback& success = {},
                                const ErrorCallback& error = {});

protected:
    Value processDataOrNull(const Value& data) override;

private:
    int m_tag;
};

/// Starts a pair race on the chosen trade object.
class SrvActionPairRaceBuyUpDown : public SrvActionSideGameTurn {
public:
    SrvActionPairRaceBuyUpDown(int sideGameId, int tradeObjectId, double investment, const Callback& success = {},
                               const ErrorCallback& error = {});
};

/// Ends a pair race.
class SrvActionPairRaceSell : public SrvActionSideGameTurn {
public:
    explicit SrvActionPairRaceSell(int sideGameId, const Callback& success = {}, const ErrorCallback& error = {});
};

} // namespace vq
