#pragma once

#include "runtime/base/Timer.h"

#include <limits>
#include <map>
#include <set>

namespace vq {

class SrvBaseAction;

/// Watches the player's speed-trading positions, and sells those that have run longer than the level allows. A
/// position's time counts from the first list of positions that holds it.
class AutoSale : public Object {
public:
    static constexpr int NOT_WATCHED = std::numeric_limits<int>::min();

    /// Asks for the list of positions anew. While the tutorial mocks the trades, it pauses the watch instead.
    void update();
    /// Whole seconds, or NOT_WATCHED.
    int getRunnedTimeForTo(int tradeObjectId) const;
    void destroy();

private:
    void handlePorfolioListSuccess(const Value& positions);
    void sellTimedItems();
    /// Whether a sale went out now. One that the server did not weigh, for a failed line or a lost session, puts the
    /// position back on the watch list.
    bool sell(int tradeObjectId, double buyTimeStamp);
    void cancelRequest();

    /// When each trade object's position was first seen.
    std::map<int, double> m_buyTimeStamps;
    /// Watched again after a sale that the server did not weigh, which was shown already.
    std::set<int> m_retried;
    Ref<SrvBaseAction> m_request;
    Timer m_checkTimer{1s, {this, &AutoSale::sellTimedItems}};
};

} // namespace vq
