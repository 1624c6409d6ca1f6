#pragma once

#include "standin/server/rules/Account.h"
#include "standin/server/rules/Position.h"

#include <string>
#include <vector>

namespace vq::standin {

struct Game;

/// Lets a test arrange and inspect the stand-in's game. Nothing here can be reached over the wire.
/// It stands for one moment: ask the server for a new one each time.
class Controls {
public:
    Controls(Game& game, int64_t now) : m_game(game), m_now(now) {}

    double price(int instrumentId) const;
    /// Holds the price from now on. Earlier prices stay what they were.
    void setPrice(int instrumentId, double price);
    /// Holds the price that many percent above what it is now.
    void movePrice(int instrumentId, double percent);
    /// The client learns of it at its next poll of the markets, so call it before the login.
    void setMarketOpen(int marketId, bool open);
    void setWeekend(bool weekend);

    /// The account of a login, made now when it does not exist yet.
    int accountIdFor(AccountKind kind, const std::string& externalId);
    Account account(int accountId) const;
    std::vector<Position> positions(int accountId) const;
    /// Every change of the account's coins, oldest first.
    std::vector<LedgerEntry> ledger(int accountId) const;
    /// Each refusal of work that had been done already, in words, oldest first.
    std::vector<std::string> repeatedWork() const;

    /// Puts the account at the start of a level, with full power play and without the level's reward.
    void setLevel(int accountId, int level);
    void setXp(int accountId, int64_t xp);
    void setCoins(int accountId, int64_t coins);
    void setPowerPlay(int accountId, int percent);
    /// Opens an ordinary position at the present price, free of charge and of the level's limits.
    void givePosition(int accountId, int instrumentId, int64_t bid, int powerPlay = 100, Direction direction = UP);

    /// Opens the account's round of a bonus game as a server that runs such games by itself would: its first instrument
    /// is the pick, and the round is free of charge.
    void startBonusGame(int accountId, int sideGameId, int64_t bid);
    /// Ends the account's round of a side game as a server that settles games by itself would: the player's pick is
    /// paid what it is worth now, and every position of the round closes.
    void endSideGame(int accountId, int sideGameId);

    /// Request 330 lists exactly these messages from now on. An empty list switches promotions off.
    void offerPromotions(std::vector<std::string> names);
    /// Request 192 hands out just these missions from now on, each once, whatever the level and the free slots.
    void offerMissions(std::vector<int> missionIds);
    /// Every world load brings the daily bonus of that day of the ladder, 0 to 4.
    void offerDailyBonus(int day);
    void withholdDailyBonus();
    /// Every world load reports that the positions were worth this much when the player left.
    void offerLastSession(int64_t positionsValue);

    /// Refuses the next request of a type, alone or inside a batch, without carrying it out.
    /// A lost session (505) refuses the whole exchange, as it does in earnest.
    void failNext(int requestType, int code, const std::string& message = "The stand-in was told to refuse this.");
    /// Forgets every session token.
    void endSessions();
    /// Whether the token opens a session now.
    bool hasSession(const std::string& token) const;

private:
    template <typename Change>
    void changeAccount(int accountId, Change change);

    Game& m_game;
    int64_t m_now;
};

} // namespace vq::standin
