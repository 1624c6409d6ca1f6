/*
 * Reads and changes the game's state directly, without going through requests. Whatever touches
 * that state holds the game's mutex, and changes to a saved account go through changeAccount. The
 * offers and refusals are merely stored in the game's arranged values, for later requests to find.
 * Mistakes in a test surface as exceptions: an unknown instrument, bonus game or mission gives
 * invalid_argument, and looking up an unknown account throws from value().
 */
#include "standin/server/Controls.h"

#include "standin/content/Levels.h"
#include "standin/content/Missions.h"
#include "standin/server/Game.h"

#include <algorithm>
#include <stdexcept>

namespace vq::standin {
namespace {

const Instrument& instrumentOf(int id) {
    const Instrument* instrument = findInstrument(id);
    // Unlike Call::instrument, this throws no Refusal, because the error goes to the calling test
    // and not into a reply.
    if (!instrument)
        throw std::invalid_argument("No instrument " + std::to_string(id));
    return *instrument;
}

} // namespace

// Loads a copy of the account, lets the change edit it and saves it, all under one lock. The
// change runs while the mutex is held, so it should use m_game directly and not the methods of
// this class that lock for themselves. If it throws, the save is not reached.
template <typename Change>
void Controls::changeAccount(int accountId, Change change) {
    const std::lock_guard lock(m_game.mutex);
    Account account = m_game.accounts.find(accountId, m_now).value();
    change(account);
    m_game.accounts.save(account);
}

double Controls::price(int instrumentId) const {
    const std::lock_guard lock(m_game.mutex);
    return m_game.prices.at(instrumentOf(instrumentId), m_now);
}

void Controls::setPrice(int instrumentId, double price) {
    const std::lock_guard lock(m_game.mutex);
    m_game.prices.hold(instrumentOf(instrumentId), m_now, price);
}

void Controls::movePrice(int instrumentId, double percent) {
    // With -10 percent, a price of 200 becomes 180. price() has released the lock by the time
    // setPrice takes it.
    setPrice(instrumentId, price(instrumentId) * (1 + percent / 100));
}

void Controls::setMarketOpen(int marketId, bool open) {
    const std::lock_guard lock(m_game.mutex);
    m_game.hours.force(marketId, open);
}

void Controls::setWeekend(bool weekend) {
    const std::lock_guard lock(m_game.mutex);
    m_game.hours.forceWeekend(weekend);
}

int Controls::accountIdFor(AccountKind kind, const std::string& externalId) {
    const std::lock_guard lock(m_game.mutex);
    const auto known = m_game.accounts.findByLogin(kind, externalId, m_now);
    // Search and creation share one lock, so two calls for the same login cannot both create an
    // account.
    return known ? known->id : m_game.accounts.create(kind, externalId, m_now).id;
}

Account Controls::account(int accountId) const {
    const std::lock_guard lock(m_game.mutex);
    return m_game.accounts.find(accountId, m_now).value();
}

std::vector<Position> Controls::positions(int accountId) const {
    const std::lock_guard lock(m_game.mutex);
    return m_game.positions.of(accountId, m_now);
}

std::vector<LedgerEntry> Controls::ledger(int accountId) const {
    const std::lock_guard lock(m_game.mutex);
    return m_game.accounts.ledger(accountId);
}

void Controls::setLevel(int accountId, int level) {
    changeAccount(accountId, [level](Account& account) {
        const Level rules = levelNumber(level);
        account.level = rules.number;
        // Level, experience and power play are set together so that they agree with each other.
        // Writing the fields directly bypasses addXp, and with it the rewards.
        account.xp = startXpOf(rules.number);
        account.powerPlay = rules.powerPlayCapacity;
        account.rechargeAt = 0;
    });
}

void Controls::setXp(int accountId, int64_t xp) {
    // Writes the experience alone. The level stays as it is, even when the number belongs to
    // another one.
    changeAccount(accountId, [xp](Account& account) { account.xp = xp; });
}

void Controls::setCoins(int accountId, int64_t coins) {
    changeAccount(accountId, [&](Account& account) {
        // Books the difference instead of overwriting the balance, so the ledger still adds up:
        // going from 300 to 1000 coins is a change of 700, and from 300 to 100 one of -200.
        m_game.accounts.changeCoins(account, coins - account.coins, CoinReason::Reward, m_now);
    });
}

void Controls::setPowerPlay(int accountId, int percent) {
    changeAccount(accountId, [&](Account& account) {
        account.powerPlay = percent;
        account.rechargeAt = 0;
        // Spends nothing, but runs the account's own rules for using power play on the new value,
        // with the recharge time just cleared.
        account.usePowerPlay(0, m_now);
    });
}

void Controls::givePosition(int accountId, int instrumentId, int64_t bid, int powerPlay, Direction direction) {
    const std::lock_guard lock(m_game.mutex);
    Position position{.accountId = accountId, .instrumentId = instrumentOf(instrumentId).id};
    position.direction = direction;
    position.bid = bid;
    position.powerPlay = powerPlay;
    m_game.positions.open(position, m_now);
}

void Controls::startBonusGame(int accountId, int sideGameId, int64_t bid) {
    const SideGame* game = findSideGame(sideGameId);
    // The side games are fixed content, so this check needs no lock.
    if (!game || game->categoryId != 0)
        throw std::invalid_argument("no bonus game " + std::to_string(sideGameId));
    const std::lock_guard lock(m_game.mutex);
    // Opens one position for each instrument, all with direction UP and the full bid. With
    // instruments 7, 8 and 9, the one on 7 becomes the master, and it alone is paid when
    // endSideGame settles the round.
    for (const int instrumentId : game->instrumentIds) {
        Position position{.accountId = accountId,
                          .instrumentId = instrumentId,
                          .gameType = BONUS_GAME,
                          .sideGameId = sideGameId,
                          .isMaster = instrumentId == game->instrumentIds.front(),
                          .direction = UP,
                          .bid = bid};
        m_game.positions.open(position, m_now);
    }
}

void Controls::endSideGame(int accountId, int sideGameId) {
    changeAccount(accountId, [&](Account& account) {
        for (const Position& position : m_game.positions.of(accountId, m_now)) {
            if (position.sideGameId != sideGameId)
                continue;
            if (position.isMaster) {
                // The bid is repeated on every position of a bonus round, so paying more than the
                // master would count it several times.
                const int64_t payout = position.valueAt(position.priceAt(m_game.prices, m_now));
                // Changes the copy that changeAccount holds, so the payout is kept by the save
                // that follows.
                m_game.accounts.changeCoins(account, payout, CoinReason::Payout, m_now);
            }
            m_game.positions.close(position);
        }
    });
}

void Controls::offerPromotions(std::vector<std::string> names) {
    const std::lock_guard lock(m_game.mutex);
    m_game.arranged.promotions = std::move(names);
}

void Controls::offerMissions(std::vector<int> missionIds) {
    // All ids are checked before anything is replaced, so a single unknown one leaves the earlier
    // offer in place.
    if (!std::all_of(missionIds.begin(), missionIds.end(), findMission))
        throw std::invalid_argument("No such mission");
    const std::lock_guard lock(m_game.mutex);
    m_game.arranged.missions = std::move(missionIds);
}

void Controls::offerDailyBonus(int day) {
    const std::lock_guard lock(m_game.mutex);
    m_game.arranged.dailyBonusDay = day;
}

void Controls::withholdDailyBonus() {
    // -1 lies outside the ladder's days, 0 to 4, and so stands for no bonus.
    offerDailyBonus(-1);
}

void Controls::offerLastSession(int64_t positionsValue) {
    const std::lock_guard lock(m_game.mutex);
    m_game.arranged.lastSessionValue = positionsValue;
}

void Controls::failNext(int requestType, int code, const std::string& message) {
    const std::lock_guard lock(m_game.mutex);
    m_game.arranged.refusals.emplace(requestType, Refusal(code, message));
}

std::vector<std::string> Controls::repeatedWork() const {
    const std::lock_guard lock(m_game.mutex);
    // The copy is made under the lock, so the test can read it while further requests add to the
    // original.
    return m_game.repeatedWork;
}

void Controls::endSessions() {
    const std::lock_guard lock(m_game.mutex);
    m_game.sessions.endAll();
}

bool Controls::hasSession(const std::string& token) const {
    const std::lock_guard lock(m_game.mutex);
    // Just the yes or no leaves the lock. The pointer itself could go stale as soon as the
    // sessions change.
    return m_game.sessions.find(token) != nullptr;
}

} // namespace vq::standin
