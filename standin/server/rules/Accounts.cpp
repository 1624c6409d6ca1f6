/*
 * Keeps the accounts in SQLite, beside a ledger of coin movements and a history of xp and sales.
 * Callers work on an Account in memory: changeCoins and addXp alter that object and write their
 * ledger or history rows at once, but its figures reach the table only through save. A change and
 * its save therefore belong in one transaction, or the ledger and the balance could part.
 */
#include "standin/server/rules/Accounts.h"

#include "standin/content/Levels.h"
#include "standin/server/rules/Database.h"
#include "standin/server/rules/Refusal.h"

#include <algorithm>

namespace vq::standin {
namespace {

constexpr int64_t STARTING_COINS = 5000;
/// Above the cast's ids. The client reads its A/B variants from the id's bits, and this one gives the plain ones.
constexpr int FIRST_ACCOUNT_ID = 1028;

// Run at each start. IF NOT EXISTS leaves an existing table as it is, so a column added here does
// not appear in a database made earlier.
constexpr const char* SCHEMA[] = {
    R"(CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, kind INTEGER, external_id TEXT, coins INTEGER CHECK (coins >= 0),
        xp INTEGER, level INTEGER, power_play INTEGER, recharge_at INTEGER, has_paid INTEGER, seen_at INTEGER,
        hourly_bonus_at INTEGER, daily_bonus_day INTEGER, daily_bonus_step INTEGER, promotion_day INTEGER,
        gift_day INTEGER, UNIQUE (kind, external_id)))",
    R"(CREATE TABLE IF NOT EXISTS ledger (
        account_id INTEGER REFERENCES accounts ON DELETE CASCADE, at INTEGER, amount INTEGER, reason INTEGER))",
    R"(CREATE TABLE IF NOT EXISTS history (
        account_id INTEGER REFERENCES accounts ON DELETE CASCADE, at INTEGER, xp INTEGER, invested INTEGER,
        profit INTEGER))",
    "CREATE INDEX IF NOT EXISTS history_by_account ON history (account_id, at)",
};

// Reads columns by position from SELECT *, so the indexes must follow the column order of the
// accounts table.
Account toAccount(const Row& row, int64_t now) {
    Account account{
        .id = row[0].integer(),
        .kind = static_cast<AccountKind>(row[1].integer()),
        .externalId = row[2].text(),
        .coins = row[3].whole(),
        .xp = row[4].whole(),
        .level = row[5].integer(),
        .powerPlay = row[6].integer(),
        .rechargeAt = row[7].whole(),
        .hasPaid = row[8].whole() != 0,
        .seenAt = row[9].whole(),
        .hourlyBonusAt = row[10].whole(),
        .dailyBonusDay = row[11].whole(),
        .dailyBonusStep = row[12].integer(),
        .promotionDay = row[13].whole(),
        .giftDay = row[14].whole(),
    };
    // No timer refills the power play: a recharge that has fallen due is applied on reading, and
    // the row keeps the old figures until the account is saved.
    if (account.rechargeAt != 0 && account.rechargeAt <= now)
        account.recharge();
    return account;
}

std::optional<Account> firstOf(const std::vector<Row>& rows, int64_t now) {
    return rows.empty() ? std::nullopt : std::optional(toAccount(rows.front(), now));
}

} // namespace

Accounts::Accounts(Database& database) : m_database(database) {
    for (const char* statement : SCHEMA)
        m_database.run(statement);
    // SQLite keeps the last id given out by AUTOINCREMENT in this table, which exists once the
    // schema has run. Seeding it with 1027 makes 1028 the first id; a database that already has
    // its entry is left alone.
    m_database.run("INSERT INTO sqlite_sequence SELECT 'accounts', ? "
                   "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'accounts')",
                   {FIRST_ACCOUNT_ID - 1});
}

Account Accounts::create(AccountKind kind, const std::string& externalId, int64_t now) {
    // Inserted first, because the ledger row needs the id. The other columns are NULL until the
    // save below.
    m_database.run("INSERT INTO accounts (kind, external_id) VALUES (?, ?)", {kind, externalId});
    Account account{.id = m_database.lastInsertedId(), .kind = kind, .externalId = externalId};
    account.recharge();
    // The starting coins go through the ledger as well, so that its amounts add up to the balance
    // from the first entry on.
    changeCoins(account, STARTING_COINS, CoinReason::Reward, now);
    save(account);
    return account;
}

std::optional<Account> Accounts::find(int id, int64_t now) {
    return firstOf(m_database.run("SELECT * FROM accounts WHERE id = ?", {id}), now);
}

std::optional<Account> Accounts::findByLogin(AccountKind kind, const std::string& externalId, int64_t now) {
    return firstOf(m_database.run("SELECT * FROM accounts WHERE kind = ? AND external_id = ?", {kind, externalId}),
                   now);
}

std::vector<Account> Accounts::allOfKind(AccountKind kind, int64_t now) {
    std::vector<Account> accounts;
    for (const Row& row : m_database.run("SELECT * FROM accounts WHERE kind = ?", {kind}))
        accounts.push_back(toAccount(row, now));
    return accounts;
}

// Writes all the figures, not just the changed ones. If two copies of one account are in use, the
// one saved last overwrites what the other changed.
void Accounts::save(const Account& account) {
    m_database.run(R"(UPDATE accounts SET kind = ?, external_id = ?, coins = ?, xp = ?, level = ?, power_play = ?,
        recharge_at = ?, has_paid = ?, seen_at = ?, hourly_bonus_at = ?, daily_bonus_day = ?, daily_bonus_step = ?,
        promotion_day = ?, gift_day = ? WHERE id = ?)",
                   {account.kind, account.externalId, account.coins, account.xp, account.level, account.powerPlay,
                    account.rechargeAt, account.hasPaid, account.seenAt, account.hourlyBonusAt, account.dailyBonusDay,
                    account.dailyBonusStep, account.promotionDay, account.giftDay, account.id});
}

// The ledger and history rows go by ON DELETE CASCADE, which SQLite obeys only while foreign keys
// are switched on for the connection.
void Accounts::remove(int id) {
    m_database.run("DELETE FROM accounts WHERE id = ?", {id});
}

void Accounts::changeCoins(Account& account, int64_t amount, CoinReason reason, int64_t now) {
    // Checked before anything changes, so a refusal leaves the account and the ledger as they
    // were. Spending 50 of 50 coins is allowed, 51 is not.
    if (account.coins + amount < 0)
        throw Refusal(NOT_ENOUGH_COINS, "You do not have enough coins.");
    account.coins += amount;
    m_database.run("INSERT INTO ledger VALUES (?, ?, ?, ?)", {account.id, now, amount, static_cast<int>(reason)});
}

std::vector<LedgerEntry> Accounts::ledger(int id) {
    std::vector<LedgerEntry> entries;
    // Ordered by rowid, the order of insertion, since several entries can share one time.
    for (const Row& row : m_database.run("SELECT amount, reason FROM ledger WHERE account_id = ? ORDER BY rowid", {id}))
        entries.push_back({row[0].whole(), static_cast<CoinReason>(row[1].integer())});
    return entries;
}

void Accounts::addXp(Account& account, int64_t xp, int64_t now) {
    // The history gets the full amount, even where the cap at the top level's end cuts the
    // account's total.
    m_database.run("INSERT INTO history VALUES (?, ?, ?, 0, 0)", {account.id, now, xp});
    account.xp = std::min(account.xp + xp, levelNumber(TOP_LEVEL).endXp);
    // One gain can climb several levels, each with its reward. If levels 1, 2 and 3 ended at 100,
    // 250 and 500 xp, adding 200 to 90 would give 290 and lead from level 1 to level 3.
    while (account.level < TOP_LEVEL && account.xp >= levelNumber(account.level).endXp) {
        ++account.level;
        // Comes after the level has gone up, so it fills to the new level's capacity.
        account.recharge();
        changeCoins(account, levelNumber(account.level).reward, CoinReason::Reward, now);
    }
}

// Only the history is written; the coins are not touched. The profit is negative for a loss: a bid
// of 100 paid out at 80 is stored as -20.
void Accounts::recordSale(int id, int64_t bid, int64_t payout, int64_t now) {
    m_database.run("INSERT INTO history VALUES (?, ?, 0, ?, ?)", {id, now, bid, payout - bid});
}

Record Accounts::recordBetween(int id, int64_t from, int64_t until) {
    // The end is exclusive, so adjoining periods count an entry on their border once. A sum
    // without GROUP BY gives one row even when nothing matches, so the first row is there, with
    // NULL sums.
    const Row sums = m_database.run("SELECT SUM(xp), SUM(invested), SUM(profit) FROM history "
                                    "WHERE account_id = ? AND at >= ? AND at < ?",
                                    {id, from, until})[0];
    return {sums[0].whole(), sums[1].whole(), sums[2].whole()};
}

} // namespace vq::standin
