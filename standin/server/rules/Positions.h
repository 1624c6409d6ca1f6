#pragma once

#include "standin/server/rules/Position.h"

#include <optional>

namespace vq::standin {

class Database;

/// The stored positions: at most one for each account and instrument. They are brought up to date whenever they
/// are read, so a bomb or the end of a side game happens at its own moment even when nobody was watching.
class Positions {
public:
    Positions(Database& database, const Prices& prices);

    /// Oldest first.
    std::vector<Position> of(int accountId, int64_t now);
    std::optional<Position> find(int accountId, int instrumentId, int64_t now);

    /// Stores a position as bought now, at the present price.
    void open(Position& position, int64_t now);
    void close(const Position& position);
    void handOver(const Position& position, int accountId);

private:
    void checkForBomb(Position& position, int64_t now) const;
    void decide(Position& position, const std::vector<Position>& all) const;

    Database& m_database;
    const Prices& m_prices;
};

} // namespace vq::standin
