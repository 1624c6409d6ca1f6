#pragma once

#include "core/protocol/SrvBaseAction.h"
#include "runtime/base/Clock.h"

#include <optional>
#include <vector>

namespace vq {

// The two requests of a trade. Their replies keep the open-position counters and re-time the automatic sale before
// the caller hears of them.

/// Opens a position. The leverage is the power play in whole percent.
class SrvActionBuy : public SrvBaseAction {
public:
    static constexpr int BUY_DIRECTOPN_UP = 1;
    static constexpr int BUY_DIRECTION_DOWN = 2;

    SrvActionBuy(int tradeObjectId, double investment, int direction, int leverage, const Callback& success = {},
                 const ErrorCallback& error = {}, Lazy lazy = Lazy::No);

protected:
    void start() override;
    Value processDataOrNull(const Value& data) override;
};

struct SellOptions {
    bool firedFromGameboard = false;
    bool showPostSell = true; ///< Whether to check for a big win as the sale goes out.
};

/// Closes a position, or restarts a bombed one. A trade object has one position at a time, so a second sale of it
/// while one is under way, after one went through, or while nobody knows whether one went through, is not sent, and
/// none of its callbacks runs, whoever asks for it (the board, the missions panel, a portfolio row, the automatic
/// sale). A sale whose reply was lost, or whose login ended before its reply came, is in doubt: the server may have
/// sold the position. Only a read of the player's positions that was sent after that settles it: a position it shows
/// open may be sold again, and one it does not show was sold. A sale that went through, or was found so, stays done
/// until such a read shows the trade object's position open again, in this login or a later one. A buy of the trade
/// object going out, or a refusal, lets it be sold again at once.
class SrvActionSell : public SrvBaseAction {
public:
    /// The sales' name in the work ledger's notices.
    static constexpr const char* WORK = "sale";
    /// How long after the client has given a sale up it may still reach the server: as long as the client waits for
    /// any sale. Were a read before then to settle it, and a buy to follow, the sale would sell the new position.
    static constexpr Milliseconds LATE_ARRIVAL = Seconds(DEFAULT_TIMEOUT_SECONDS);

    explicit SrvActionSell(int tradeObjectId, const Callback& success = {}, const ErrorCallback& error = {},
                           SellOptions options = {});

    /// Whether a sale of the trade object's position is under way, in doubt or done. A sale made while nobody is
    /// logged in is not sent, and so none of these.
    static bool isUnderWayOrDone(int tradeObjectId);
    /// Whether nobody knows yet if the sale went through.
    static bool isInDoubt(int tradeObjectId);
    /// Whether the sale has gone out in this login and has had neither its answer nor its fault.
    static bool isUnderWay(int tradeObjectId);
    /// Whether the sale is known to have gone through, by its reply or a read of the positions.
    static bool isDone(int tradeObjectId);
    /// What a read of the player's own positions showed: `rows` are its position rows, and `lookedAt` names the
    /// trade objects it covered, or is none when it covered all of them. A reply that is no list of position rows
    /// (`isPositionList`) settles nothing. The positions reads call it from their `processDataOrNull`, before anyone
    /// hears of their result.
    static void notePositions(const SrvBaseAction& read, const Value& rows,
                              const std::optional<std::vector<int>>& lookedAt);

protected:
    void start() override;
    Value processDataOrNull(const Value& data) override;
    void processErrorOrNull(const Error& error) override;

private:
    int m_tradeObjectId;
    SellOptions m_options;
};

} // namespace vq
