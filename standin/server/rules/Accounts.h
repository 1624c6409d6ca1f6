#pragma once

#include "standin/server/rules/Account.h"

#include <optional>
#include <vector>

namespace vq::standin {

class Database;

/// What an account achieved in a stretch of time.
struct Record {
    int64_t xp = 0;
    int64_t invested = 0;
    int64_t profit = 0;
};

/// The stored accounts, with the ledger of their coins and the history of their experience and sales.
class Accounts {
public:
    explicit Accounts(Database& database);

    Account create(AccountKind kind, const std::string& externalId, int64_t now);
    /// The account as it stands at `now`: a recharge that has come due is applied.
    std::optional<Account> find(int id, int64_t now);
    std::optional<Account> findByLogin(AccountKind kind, const std::string& externalId, int64_t now);
    std::vector<Account> allOfKind(AccountKind kind, int64_t now);
    void save(const Account& account);
    /// Also removes the rows of every table that refers to the account.
    void remove(int id);

    /// The only way in which coins move. Refuses with `NOT_ENOUGH_COINS` rather than go below 0.
    void changeCoins(Account& account, int64_t amount, CoinReason reason, int64_t now);
    std::vector<LedgerEntry> ledger(int id);

    /// Each level reached gives its coins and full power play.
    void addXp(Account& account, int64_t xp, int64_t now);
    void recordSale(int id, int64_t bid, int64_t payout, int64_t now);
    Record recordBetween(int id, int64_t from, int64_t until);

private:
    Database& m_database;
};

} // namespace vq::standin
