/*
 * Sends 900 random steps of play to the server and, after each one, compares the player's coins
 * with a count kept here. A step moves the clock, tries one action, and then books the missions
 * and levels that came of it. Each booking goes through note(), which also collects the causes, so
 * the end of the test can tell that every kind of payment took place.
 */
#include "standin/WireTest.h"
#include "standin/content/Levels.h"
#include "standin/content/Shop.h"
#include "standin/server/rules/Dice.h"

#include <set>

namespace vq::standin {
namespace {

/// Plays at random, and keeps the balance that the replies and the published tables imply, apart from the server's
/// ledger. Many of its requests are refused, and those must cost nothing.
class CoinBalance : public WireTest {
protected:
    CoinBalance() {
        logInSocially();
        // Rewards are read in advance, because a finished mission has left the active list by the
        // time it is booked.
        for (const Json& mission : ask(ALL_MISSIONS))
            m_missionRewards[mission.at("id")] = mission.at("bonusCoins");
    }

    void playOneStep() {
        using Step = void (CoinBalance::*)();
        // Repeated entries are weights: buy and sell have 3 chances in 15 each, the games 2 each
        // for starting and collecting, and the rest 1 each.
        static const std::vector<Step> steps = {
            &CoinBalance::buy,         &CoinBalance::buy,          &CoinBalance::buy,          &CoinBalance::sell,
            &CoinBalance::sell,        &CoinBalance::sell,         &CoinBalance::startGame,    &CoinBalance::startGame,
            &CoinBalance::collectGame, &CoinBalance::collectGame,  &CoinBalance::claimBonuses, &CoinBalance::actOnGift,
            &CoinBalance::buyCoins,    &CoinBalance::buyPowerPlay, &CoinBalance::startMission,
        };
        const bool takesABreak = m_dice.between(1, 100) == 1;
        // About one step in a hundred skips a whole day, which lets daily bonuses fall due. The
        // others take 0 to 40 seconds, so two actions can also share one moment.
        now += takesABreak ? DAY : m_dice.between(0, 40) * SECOND;
        (this->*m_dice.pick(steps))();
        // Missions and levels pay without a reply that says so. They are looked up after each
        // action, whichever it was, and before the test compares the coins.
        noteFinishedMissions();
        noteNewLevels();
    }

    // Starts at the coins of a new player.
    int64_t expected = 5000;
    std::set<std::string> causes;

private:
    // Spending is passed as a negative amount. The cause is recorded even when the amount is 0.
    void note(const std::string& cause, int64_t amount) {
        expected += amount;
        causes.insert(cause);
    }

    /// Null for a refusal.
    Json tryTo(int type, const Json& data = nullptr) {
        // A refusal carries no "response", and the default given here turns that into null.
        return post(envelope(type, data).dump()).value("response", Json());
    }

    // Reaches below zero and up to 2000, so bids that must be refused are among them.
    int64_t anyBid() { return m_dice.between(-200, 2000); }
    int64_t anyInstrument() { return m_dice.between(0, 8); }

    void buy() {
        const int64_t bid = anyBid();
        // Drawing between UP and DOWN relies on UP being the lower of the two values.
        if (!tryTo(BUY, order(anyInstrument(), bid, m_dice.between(UP, DOWN), m_dice.between(1, 5) * 100)).is_null())
            note("bid", -bid);
    }

    void sell() {
        if (const Json sold = tryTo(SELL, {{"toId", anyInstrument()}}); !sold.is_null())
            note("sale", sold.at("value"));
    }

    // The names returned here become causes, so they must agree with the list at the end of the
    // test. A race is recognised first, whatever its category, and a game without a category is a
    // bonus game.
    static std::string kindOf(const SideGame& game) {
        if (game.type == PAIR_RACE)
            return "race";
        return game.categoryId ? "up/down" : "bonus game";
    }

    // Serves both for starting and for collecting.
    Json betOn(const SideGame& game) {
        Json bet = order(m_dice.pick(game.instrumentIds), anyBid(), m_dice.between(UP, DOWN));
        bet.update({{"gameId", game.id}, {"gameType", game.categoryId ? SIDE_GAME : BONUS_GAME}});
        return bet;
    }

    void startGame() {
        const SideGame& game = m_dice.pick(sideGames());
        const Json bet = betOn(game);
        // The amount comes from the bet that was sent, not from the reply.
        if (!tryTo(game.type == PAIR_RACE ? START_RACE : START_UP_DOWN, bet).is_null())
            note(kindOf(game) + " bid", -bet.at("investment").get<int64_t>());
    }

    void collectGame() {
        const SideGame& game = m_dice.pick(sideGames());
        // The game is drawn without regard to whether it was started or is over, so many of these
        // are refused and book nothing.
        if (const Json paid = tryTo(game.type == PAIR_RACE ? COLLECT_RACE : COLLECT_UP_DOWN, betOn(game));
            !paid.is_null())
            note(kindOf(game) + " payout", paid.at("value"));
    }

    void claimBonuses() {
        if (const Json hourly = tryTo(HOURLY_BONUS, {{"type", 1}}); !hourly.is_null())
            note("hourly bonus", hourly.at("amount"));
        // Asking is enough to be paid, so each row returned is booked. "order" counts from 0: with
        // order 2 the third reward is due. An empty list books nothing.
        for (const Json& row : ask(DAILY_BONUS)) {
            const Json& daily = row.at("eventData");
            note("daily bonus", daily.at("rewards").at(daily.at("order").get<size_t>()).at("amount"));
        }
    }

    /// Also on those that have been collected or removed.
    void actOnGift() {
        constexpr int COLLECT = 1;
        // The list grows at each call, so a gift that has left the server's list can still be
        // drawn, and one that waits long is drawn more often.
        for (const Json& gift : ask(RECEIVED_GIFTS))
            m_giftsSeen.push_back(gift);
        const Json gift = m_dice.pick(m_giftsSeen);
        const int64_t action = m_dice.between(1, 3);
        const bool isDone = !tryTo(GIFT_ACTION, {{"giftId", gift.at("giftId")}, {"action", action}}).is_null();
        const bool holdsCoins = gift.at("packageId") == COIN_GIFT;
        // The insertion must stand last: a refused or different action then does not mark the gift
        // as cashed. A gift collected twice is booked once.
        if (isDone && action == COLLECT && holdsCoins && m_giftsCashed.insert(gift.at("giftId").get<int>()).second)
            note("gift", GIFT_PACKAGES[0].amount);
    }

    /// The same few receipts come again and again.
    void buyCoins() {
        const CoinPack& pack = COIN_PACKS[0];
        const std::string orderId = "order-" + std::to_string(m_dice.between(1, 4));
        const Json purchase = {{"itemId", pack.productId}, {"orderId", orderId}};
        const Json receipt = {{"purchases", Json::array({purchase})}};
        // Uses ask(), not tryTo(), as a repeated receipt is no refusal; it just pays nothing more.
        // With four order numbers, at most four packs are paid for in the whole run.
        ask(PLAY_STORE_RECEIPT,
            {{"productId", pack.productId}, {"transactionId", orderId}, {"receipt", receipt.dump()}});
        if (m_receiptsCashed.insert(orderId).second)
            note("coin pack", pack.coins);
    }

    void buyPowerPlay() {
        const PowerPlayPack& pack = POWER_PLAY_PACKS[m_dice.between(0, std::ssize(POWER_PLAY_PACKS) - 1)];
        const std::string self = socialPlayer().socialId;
        // The player is both giver and receiver, so the pack is bought for himself.
        const Json data = {{"srcExtId", self}, {"dstExtId", self}, {"transactionType", 2}, {"entityId", pack.id}};
        if (!tryTo(PLACE_ORDER, data).is_null())
            note("power-play pack", -pack.price);
    }

    void startMission() {
        for (const int id : m_activeMissions)
            ask(START_MISSION, {{"id", id}});
    }

    void noteFinishedMissions() {
        std::set<int> active;
        for (const Json& row : ask(ACTIVE_MISSIONS))
            active.insert(row.at("missionId").get<int>());
        // A mission that was active after the last step and is no longer listed counts as
        // finished. On the first call the old set is empty, so nothing is booked.
        for (const int id : m_activeMissions) {
            if (!active.contains(id))
                note("mission", m_missionRewards.at(id));
        }
        m_activeMissions = active;
    }

    void noteNewLevels() {
        const int level = ask(FIGURES).at("levelId");
        // Books each level passed on the way: a jump from 1 to 3 pays the rewards of 2 and of 3.
        // Level 1 itself pays nothing.
        while (m_level < level)
            note("level", levelNumber(++m_level).reward);
    }

    // The fixed seed makes the player's draws the same in each run, so a reported step number can
    // be found again.
    Dice m_dice{{2024}};
    int m_level = 1;
    std::map<int, int64_t> m_missionRewards;
    std::set<int> m_activeMissions;
    std::vector<Json> m_giftsSeen;
    std::set<int> m_giftsCashed;
    std::set<std::string> m_receiptsCashed;
};

TEST_F(CoinBalance, EveryCoinOfRandomPlayIsExplained) {
    for (int step = 0; step < 900; ++step) {
        playOneStep();
        // Stops at the first difference, which names the step that caused it; later steps would
        // only carry it on.
        ASSERT_EQ(coins(), expected) << "step " << step;
        ASSERT_GE(expected, 0);
    }

    int64_t booked = 0;
    for (const LedgerEntry& entry : controls().ledger(accountId))
        booked += entry.amount;
    // The ledger includes the coins of the start, as its sum must match a count that began at
    // 5000.
    EXPECT_EQ(booked, expected);
    // Guards against an empty success: an action that was refused every time would leave its cause
    // out.
    EXPECT_THAT(causes,
                testing::UnorderedElementsAre("bid", "sale", "race bid", "race payout", "up/down bid", "up/down payout",
                                              "bonus game bid", "bonus game payout", "hourly bonus", "daily bonus",
                                              "gift", "coin pack", "power-play pack", "mission", "level"));
}

} // namespace
} // namespace vq::standin
