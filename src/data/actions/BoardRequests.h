#pragma once

#include "core/protocol/SrvCompositeAction.h"

#include <vector>

namespace vq {

// The requests that keep a board current.

/// One market row for each of the trade objects.
class SrvActionGetVolitileList : public SrvBaseAction {
public:
    explicit SrvActionGetVolitileList(const std::vector<int>& ids, const Callback& success = {},
                                      const ErrorCallback& error = {}, Lazy lazy = Lazy::No);
};

/// A trade object's "id" and the "series" of its day.
class SrvActionGetDailyChange : public SrvBaseAction {
public:
    explicit SrvActionGetDailyChange(int tradeObjectId, const Callback& success = {}, const ErrorCallback& error = {},
                                     Lazy lazy = Lazy::No);
};

/// A list of exchange records.
class SrvActionGetVolatileExchanges : public SrvBaseAction {
public:
    explicit SrvActionGetVolatileExchanges(const Callback& success = {}, const ErrorCallback& error = {},
                                           Lazy lazy = Lazy::No);
};

/// The board update: market rows, positions and optionally their stored state, merged into a record of one row per
/// trade-object id. A filter of 0 or an empty list of side games lets everything through. An update of side games is
/// also a read of their rounds, which settles the turns of `SrvActionSideGameTurn`.
class SrvActionUpdateTradingObjects : public SrvCompositeAction {
public:
    SrvActionUpdateTradingObjects(int categoryId, const std::vector<int>& ids, int gameType, int sideGameType,
                                  const std::vector<int>& sideGameIds, bool withState = false,
                                  const Callback& success = {}, const ErrorCallback& error = {}, Lazy lazy = Lazy::No);

protected:
    Value processDataOrNull(const Value& data) override;

private:
    void reportRounds(const Value& rows) const;

    std::vector<int> m_sideGameIds;
};

} // namespace vq
