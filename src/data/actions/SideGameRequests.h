#pragma once

#include "core/protocol/SrvBaseAction.h"

namespace vq {

// The requests that list, start and end side games. A game type is a GAME_TYPE value of `GameBoardModel`.

class SrvActionGetSideGames : public SrvBaseAction {
public:
    explicit SrvActionGetSideGames(const Callback& success = {}, const ErrorCallback& error = {}, Lazy lazy = Lazy::No);
};

/// Starts an up/down game. A refusal carries the tag in its `extraData`, as "tradeObjectViewId" and "id".
class SrvActionSideGameBuyUpDown : public SrvBaseAction {
public:
    SrvActionSideGameBuyUpDown(int sideGameId, bool up, double investment, int gameType, int tag = -1,
                               const Callback& success = {}, const ErrorCallback& error = {});

protected:
    void processErrorOrNull(const Error& error) override;

private:
    int m_tag;
};

/// Collects or dismisses an up/down game. The result carries the tag as "tradeObjectViewId" and "id".
class SrvActionSideGameSellUpDown : public SrvBaseAction {
public:
    SrvActionSideGameSellUpDown(int sideGameId, int gameType, int tag = 0, const Callback& success = {},
                                const ErrorCallback& error = {});

protected:
    Value processDataOrNull(const Value& data) override;

private:
    int m_tag;
};

/// Starts a pair race on the chosen trade object.
class SrvActionPairRaceBuyUpDown : public SrvBaseAction {
public:
    SrvActionPairRaceBuyUpDown(int sideGameId, int tradeObjectId, double investment, const Callback& success = {},
                               const ErrorCallback& error = {});
};

/// Ends a pair race.
class SrvActionPairRaceSell : public SrvBaseAction {
public:
    explicit SrvActionPairRaceSell(int sideGameId, const Callback& success = {}, const ErrorCallback& error = {});
};

} // namespace vq
