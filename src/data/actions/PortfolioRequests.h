#pragma once

#include "core/protocol/SrvCompositeAction.h"

#include <vector>

namespace vq {

// The requests that read positions. The type filters take the GAME_TYPE and SIDE_GAME_TYPE values of `GameBoardModel`;
// 0 lets every type through.

/// Whether the reply of a read of positions is a list of position rows, each a record with a trade object's "toId".
/// Any other reply, a number, a text or a list with a row that is no position, is no reply: read as rows, it would
/// hide positions that are open, show a running side game unbegun and settle sales in doubt as done.
bool isPositionList(const Value& reply);

/// The player's position rows on some trade objects. With no ids it lists them all, and then also sets the
/// open-position counters.
class SrvActionPortfolioList : public SrvBaseAction {
public:
    SrvActionPortfolioList(const std::vector<int>& ids, int gameType, int sideGameType, std::vector<int> sideGameIds,
                           const Callback& success = {}, const ErrorCallback& error = {}, Lazy lazy = Lazy::No);

protected:
    Value processDataOrNull(const Value& data) override;

private:
    bool passes(const Value& row) const;

    bool m_listsAll;
    std::vector<int> m_ids;
    int m_gameType;
    int m_sideGameType;
    std::vector<int> m_sideGameIds;
};

/// The stored state of the player's positions in a category, or in all of them for a negative id.
class SrvActionGetPortfolioState : public SrvBaseAction {
public:
    SrvActionGetPortfolioState(int categoryId, int gameType, int sideGameType, const Callback& success = {},
                               const ErrorCallback& error = {}, Lazy lazy = Lazy::No);

protected:
    Value processDataOrNull(const Value& data) override;

private:
    int m_gameType;
    int m_sideGameType;
};

/// A whole portfolio as a list of one merged row per ordinary position: the trade object's "id", "price" and
/// "dailyChange", the position's "toId", "value", "change" and "profit" and, `withStatic`, its stored state. The
/// player's own portfolio also updates the running bonus games. Polled, a failed part gives success a null.
class SrvActionUpdatePortfolio : public SrvCompositeAction {
public:
    static constexpr int OWN_ACCOUNT = -1;

    explicit SrvActionUpdatePortfolio(int accountId = OWN_ACCOUNT, bool withStatic = false,
                                      const Callback& success = {}, const ErrorCallback& error = {},
                                      Lazy lazy = Lazy::No);

protected:
    Value processDataOrNull(const Value& data) override;

private:
    bool isOwnPortfolio() const;

    int m_accountId;
};

// The three members of a portfolio update, which are always lazy.

class SrvActionVolitilePortfolioTradingObjects : public SrvBaseAction {
public:
    explicit SrvActionVolitilePortfolioTradingObjects(int accountId);
};

/// A read of the player's own positions also tells the sales ledger which are open.
class SrvActionVolitilePortfolioList : public SrvBaseAction {
public:
    explicit SrvActionVolitilePortfolioList(int accountId);

protected:
    Value processDataOrNull(const Value& data) override;

private:
    int m_accountId;
};

class SrvActionStaticPortfolioList : public SrvBaseAction {
public:
    explicit SrvActionStaticPortfolioList(int accountId);
};

} // namespace vq
