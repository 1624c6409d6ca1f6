#include "standin/WireTest.h"
#include "standin/content/Levels.h"

namespace vq::standin {
namespace {

constexpr int UP_DOWN_CATEGORY = 18;
constexpr int RACE_CATEGORY = 25;

class Trading : public WireTest {
protected:
    Trading() { controls().setLevel(accountId, 10); }

    Json heldRow() { return ask(POSITIONS).at(0); }
    static Json bet(const SideGame& game, int choice, int gameType = SIDE_GAME) {
        return {{"gameId", game.id},
                {"gameType", gameType},
                {"investment", 1000},
                {"buyTypeCode", choice},
                {"toId", choice}};
    }
};

TEST_F(Trading, ValueFollowsPriceDirectionAndPowerPlay) {
    struct Case {
        Direction direction;
        int powerPlay;
        double move;
        int value;
    };
    for (const Case& c : {Case{UP, 100, 10, 550}, {UP, 300, -10, 350}, {DOWN, 300, -10, 650}, {DOWN, 500, 2, 450}}) {
        const int64_t before = coins();
        controls().setPrice(1, 100);
        EXPECT_EQ(ask(BUY, order(1, 500.9, c.direction, c.powerPlay))["investment"], 500);
        now += SECOND;
        controls().movePrice(1, c.move);
        EXPECT_EQ(heldRow()["profit"], c.value - 500);
        EXPECT_EQ(ask(FIGURES)["totalValue"], c.value);
        ask(SELL, {{"toId", 1}});
        EXPECT_EQ(attempt(SELL, {{"toId", 1}}), PROCESSING_FAILED);
        EXPECT_EQ(coins(), before - 500 + c.value);
    }
}

TEST_F(Trading, ACrashThatNobodyWatchedStillBombs) {
    controls().setPrice(1, 100);
    ask(BUY, order(1, 1000, UP, 500));
    now += MINUTE;
    controls().setPrice(1, 60);
    now += MINUTE;
    controls().setPrice(1, 150);
    now += MINUTE;

    EXPECT_EQ(heldRow()["state"], BOMBED);
    EXPECT_EQ(ask(POSITION_STATES_OF_CATEGORY, {{"id", 2}, {"gameType", "1"}, {"sideGameType", ""}})[0]["state"],
              BOMBED);
    ask(SELL, {{"toId", 1}});
    EXPECT_EQ(coins(), 4250);
}

TEST_F(Trading, PricesFromBeforeTheBuyNeverBomb) {
    controls().setPrice(1, 1);
    now += MINUTE;
    controls().setPrice(1, 100);
    ask(BUY, order(1, 1000));
    for (const int64_t time : {START, START + 2 * MINUTE}) {
        now = time;
        EXPECT_EQ(heldRow()["state"], RUNNING);
    }
}

TEST_F(Trading, ARefusedBuyChangesNothing) {
    ask(BUY, order(2, 100));
    controls().setCoins(accountId, 1500);
    controls().setPowerPlay(accountId, 200);
    controls().setMarketOpen(EUROPE_MARKET, false);
    const Json before = ask(FIGURES);

    const std::pair<Json, int> cases[] = {
        {order(1, -500), PROCESSING_FAILED},
        {order(1, 99.9), PROCESSING_FAILED},
        {order(1, 1e300), PROCESSING_FAILED},
        {order(1, "nan"), MALFORMED_REQUEST},
        {order(1, nullptr), MISSING_ARGUMENT},
        {order(9999, 100), PROCESSING_FAILED},
        {order(1e12, 100), MALFORMED_REQUEST},
        {order(2, 100), PROCESSING_FAILED},
        {order(1, 100, 3), MALFORMED_REQUEST},
        {order(1, 100, UP, -100), PROCESSING_FAILED},
        {order(1, 100, UP, 600), PROCESSING_FAILED},
        {order(instrumentIdsOf(RACE_CATEGORY)[0], 100), PROCESSING_FAILED},
        {order(1, 2000), NOT_ENOUGH_COINS},
        {order(1, 2000, UP, 300), NOT_ENOUGH_COINS},
        {order(1, 100, UP, 300), NOT_ENOUGH_POWER_PLAY},
        {order(instrumentIdsOf(1)[0], 100), MARKET_CLOSED},
    };
    for (const auto& [data, code] : cases) {
        EXPECT_EQ(attempt(BUY, data), code) << data;
        EXPECT_EQ(ask(FIGURES), before) << data;
    }
}

TEST_F(Trading, PowerPlayComesBackAfterItsCountdownAndAtALevelUp) {
    const Level level = levelNumber(10);
    EXPECT_FALSE(ask(RECHARGE_TIME).contains("rechargeTime"));
    ask(BUY, order(1, 100, UP, 500));
    now += (level.rechargeSeconds - 1) * SECOND;
    ask(BUY, order(2, 100, UP, 300));
    EXPECT_EQ(ask(RECHARGE_TIME)["rechargeTime"], 1);
    EXPECT_EQ(ask(FIGURES)["currentLeverage"], level.powerPlayCapacity - 800);
    now += SECOND;
    EXPECT_EQ(ask(FIGURES)["currentLeverage"], level.powerPlayCapacity);

    controls().setXp(accountId, level.endXp - 1);
    ask(BUY, order(3, 100, UP, 300));
    const Json figures = ask(FIGURES);
    EXPECT_EQ(figures["levelId"], 11);
    EXPECT_EQ(figures["coins"], 4700 + levelNumber(11).reward);
    EXPECT_EQ(figures["currentLeverage"], levelNumber(11).powerPlayCapacity);
}

TEST_F(Trading, WorkAskedForAgainIsNotedAndWhatWasNeverDoneIsNot) {
    const SideGame& game = firstGameOf(UP_DOWN_CATEGORY);
    ask(BUY, order(1, 100, UP, 100));
    ask(SELL, {{"toId", 1}});
    EXPECT_EQ(attempt(SELL, {{"toId", 2}}), PROCESSING_FAILED);
    EXPECT_EQ(attempt(SELL, {{"toId", 1}}), PROCESSING_FAILED);
    ask(START_UP_DOWN, bet(game, UP));
    EXPECT_EQ(attempt(START_UP_DOWN, bet(game, UP)), ALREADY_STARTED);
    ask(HOURLY_BONUS, {{"type", 1}});
    EXPECT_EQ(attempt(HOURLY_BONUS, {{"type", 1}}), ALREADY_COLLECTED);
    ask(BUY, order(1, 100, UP, 100));
    ask(SELL, {{"toId", 1}});

    EXPECT_THAT(controls().repeatedWork(),
                testing::ElementsAre(testing::EndsWith("This position has already been sold."),
                                     testing::EndsWith("This game has already started."),
                                     testing::EndsWith("The bonus has already been collected.")));
}

TEST_F(Trading, AnUpDownGameIsDecidedAtItsEndAndPaysOnce) {
    const SideGame& game = firstGameOf(UP_DOWN_CATEGORY);
    const int id = game.instrumentIds[0];
    struct Case {
        Direction direction;
        double move;
        PositionState outcome;
        int payout;
    };
    for (const Case& c : {Case{UP, 1, WON, 1800}, {DOWN, 1, LOST, 100}, {DOWN, 0, WON, 1800}}) {
        const int64_t before = coins();
        controls().setPrice(id, 100);
        ask(START_UP_DOWN, bet(game, c.direction));
        EXPECT_EQ(attempt(START_UP_DOWN, bet(game, UP)), ALREADY_STARTED);
        EXPECT_EQ(attempt(COLLECT_UP_DOWN, bet(game, UP)), PROCESSING_FAILED);
        EXPECT_EQ(attempt(SELL, {{"toId", id}}), PROCESSING_FAILED);
        now += 10 * SECOND;
        controls().movePrice(id, c.move);
        EXPECT_EQ(heldRow()["timeLeft"], game.seconds - 10);
        now += HOUR;
        controls().setPrice(id, 1);

        EXPECT_EQ(heldRow()["state"], c.outcome);
        EXPECT_EQ(ask(COLLECT_UP_DOWN, bet(game, UP))["tradeObjectId"], id);
        EXPECT_EQ(attempt(COLLECT_UP_DOWN, bet(game, UP)), ALREADY_COLLECTED);
        EXPECT_EQ(coins(), before - 1000 + c.payout);
    }
}

TEST_F(Trading, BothRowsOfARaceShareItsOutcomeAndOneBid) {
    const SideGame& race = firstGameOf(RACE_CATEGORY);
    const int second = race.instrumentIds[1];
    controls().setCoins(accountId, 999);
    EXPECT_EQ(attempt(START_RACE, bet(race, second)), NOT_ENOUGH_COINS);
    EXPECT_EQ(ask(POSITIONS), Json::array());

    controls().setCoins(accountId, 1000);
    ask(START_RACE, bet(race, second));
    EXPECT_EQ(ask(FIGURES)["totalValue"], 1000);
    now += SECOND;
    controls().setPrice(race.instrumentIds[0], 1);
    now += race.seconds * SECOND;
    const Json rows =
        ask(POSITIONS_BY_INSTRUMENT, {{"toIds", race.instrumentIds}, {"gameType", "3"}, {"sideGameType", "2"}});
    ASSERT_EQ(rows.size(), 2u);
    for (const Json& row : rows) {
        EXPECT_EQ(row["state"], WON);
        EXPECT_EQ(row["isMaster"], row["toId"] == second);
    }
    ask(COLLECT_RACE, bet(race, second));
    EXPECT_EQ(coins(), 1750);
    EXPECT_EQ(ask(POSITIONS), Json::array());
}

TEST_F(Trading, BoardsSeeBonusGamesAndMissionsGetUntypedRows) {
    const SideGame& bonus = firstGameOf(0);
    ask(START_UP_DOWN, bet(bonus, UP, BONUS_GAME));
    ask(BUY, order(2, 100));
    ask(START_UP_DOWN, bet(firstGameOf(UP_DOWN_CATEGORY), UP));

    EXPECT_EQ(ask(POSITIONS, {{"id", ""}, {"gameType", "1"}}).size(), 2u);
    for (const Json& row : ask(POSITIONS)) {
        for (const char* key : {"state", "toId", "gameType", "categoryId"})
            EXPECT_TRUE(row.contains(key)) << key << " in " << row;
    }
    EXPECT_EQ(ask(POSITIONS_BY_INSTRUMENT, {{"toIds", {2}}, {"gameType", nullptr}})[0]["entityType"], 8);
    const Json missionRows = ask(POSITIONS_BY_INSTRUMENT, {{"toIds", {1, 2}}});
    ASSERT_EQ(missionRows.size(), 1u);
    EXPECT_FALSE(missionRows[0].contains("entityType"));
    EXPECT_EQ(missionRows[0]["gameType"], ORDINARY_GAME);
}

} // namespace
} // namespace vq::standin
