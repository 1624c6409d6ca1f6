/*
 * Keeps positions in a table and settles them as they are read. `of` loads the rows of an account,
 * follows its running ordinary positions through the prices since their last check, decides the
 * side games that have ended, and writes the outcome back. `find` goes through `of`, so it too
 * settles the whole account.
 */
#include "standin/server/rules/Positions.h"

#include "standin/server/rules/Database.h"
#include "standin/server/rules/Prices.h"
#include "standin/server/rules/Time.h"

#include <algorithm>

namespace vq::standin {
namespace {

constexpr int64_t BOMB_CHECK_STEP = 2 * SECOND;
/// After a long absence the steps grow, so that the login stays quick.
constexpr int64_t MOST_BOMB_CHECKS = 2000;

// `toPosition` and the INSERT in `open` count on this order of columns. A table that already
// exists is left as it is, so a change here does not reach an older file.
constexpr const char* SCHEMA = R"(CREATE TABLE IF NOT EXISTS positions (
    id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER REFERENCES accounts ON DELETE CASCADE,
    instrument_id INTEGER, game_type INTEGER, side_game_id INTEGER, is_master INTEGER, direction INTEGER, bid INTEGER,
    power_play INTEGER, state INTEGER, bought_at INTEGER, buy_price REAL, checked_at INTEGER, end_price REAL,
    UNIQUE (account_id, instrument_id)))";

Position toPosition(const Row& row) {
    return {
        .id = row[0].integer(),
        .accountId = row[1].integer(),
        .instrumentId = row[2].integer(),
        .gameType = static_cast<GameType>(row[3].integer()),
        .sideGameId = row[4].integer(),
        .isMaster = row[5].whole() != 0,
        .direction = static_cast<Direction>(row[6].integer()),
        .bid = row[7].whole(),
        .powerPlay = row[8].integer(),
        .state = static_cast<PositionState>(row[9].integer()),
        .boughtAt = row[10].whole(),
        .buyPrice = row[11].real(),
        .checkedAt = row[12].whole(),
        .endPrice = row[13].real(),
    };
}

} // namespace

Positions::Positions(Database& database, const Prices& prices) : m_database(database), m_prices(prices) {
    m_database.run(SCHEMA);
}

std::vector<Position> Positions::of(int accountId, int64_t now) {
    std::vector<Position> positions;
    for (const Row& row : m_database.run("SELECT * FROM positions WHERE account_id = ? ORDER BY id", {accountId}))
        positions.push_back(toPosition(row));

    // The list must be complete before this loop starts, because `decide` searches it for the
    // other half of a pair race.
    for (Position& position : positions) {
        if (position.state != RUNNING)
            continue;
        if (position.gameType == ORDINARY_GAME)
            checkForBomb(position, now);
        else if (now >= position.endsAt())
            decide(position, positions);
        m_database.run("UPDATE positions SET state = ?, checked_at = ?, end_price = ? WHERE id = ?",
                       {position.state, position.checkedAt, position.endPrice, position.id});
    }
    return positions;
}

std::optional<Position> Positions::find(int accountId, int instrumentId, int64_t now) {
    for (const Position& position : of(accountId, now)) {
        if (position.instrumentId == instrumentId)
            return position;
    }
    return std::nullopt;
}

void Positions::open(Position& position, int64_t now) {
    // Checking starts at the purchase, so the first read covers the whole time since.
    position.boughtAt = position.checkedAt = now;
    position.buyPrice = m_prices.at(position.instrument(), now);
    m_database.run("INSERT INTO positions VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {position.accountId, position.instrumentId, position.gameType, position.sideGameId,
                    position.isMaster, position.direction, position.bid, position.powerPlay, position.state,
                    position.boughtAt, position.buyPrice, position.checkedAt, position.endPrice});
    position.id = m_database.lastInsertedId();
}

void Positions::close(const Position& position) {
    m_database.run("DELETE FROM positions WHERE id = ?", {position.id});
}

// The row keeps its id, purchase and state. If the receiver already has a position on the
// instrument, the UNIQUE rule makes this throw.
void Positions::handOver(const Position& position, int accountId) {
    m_database.run("UPDATE positions SET account_id = ? WHERE id = ?", {accountId, position.id});
}

void Positions::checkForBomb(Position& position, int64_t now) const {
    // A clock that was set back must not bomb a position with prices from before its buy.
    if (now < position.checkedAt)
        return;
    const Instrument& instrument = position.instrument();
    // Up to 4000 seconds of absence are checked every 2 seconds. After 10 hours, 36000 / 2000
    // gives steps of 18 seconds.
    const int64_t step = std::max(BOMB_CHECK_STEP, (now - position.checkedAt) / MOST_BOMB_CHECKS);
    do {
        // The last step is cut short to land on `now`, so a surviving position is checked right up
        // to the present and the next read resumes there.
        position.checkedAt = std::min(position.checkedAt + step, now);
        const double price = m_prices.at(instrument, position.checkedAt);
        if (position.isBombedAt(price)) {
            // This ends the loop, so `checkedAt` stays at the moment of the bomb, and `priceAt`
            // returns `endPrice` from then on.
            position.state = BOMBED;
            position.endPrice = price;
        }
    } while (position.state == RUNNING && position.checkedAt < now);
}

// A tie wins, as the client's running display promises.
void Positions::decide(Position& position, const std::vector<Position>& all) const {
    // The master's move minus the other half's, or just its own move in a game of one. If the
    // master rises 2 percent and the other 3, the lead is -1: UP loses and DOWN wins. Neither
    // `changeAt` for a side game nor `endsAt` depends on the state, so both halves find the same
    // lead whichever is decided first.
    double lead = 0;
    for (const Position& part : all) {
        if (part.sideGameId != position.sideGameId)
            continue;
        const double move = part.changeAt(m_prices.at(part.instrument(), part.endsAt()));
        lead += part.isMaster ? move : -move;
    }
    position.endPrice = m_prices.at(position.instrument(), position.endsAt());
    position.state = (position.direction == UP ? lead >= 0 : lead <= 0) ? WON : LOST;
}

} // namespace vq::standin
