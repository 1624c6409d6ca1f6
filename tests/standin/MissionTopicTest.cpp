/*
 * Checks how missions are offered, counted, timed and paid, as seen in the server's replies. The
 * tests set level, coins, prices and the offered mission through controls(), trade over the wire,
 * and then read the active mission's row. A finished mission leaves that list, so an empty list
 * after a trade means success. Time passes only where a test moves now.
 */
#include "WireTest.h"
#include "standin/content/Missions.h"

namespace vq::standin {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StandinMissions : public WireTest {
protected:
    StandinMissions() {
        controls().setLevel(accountId, 10);
        controls().setCoins(accountId, 10'000);
    }

    Json offer(int missionId) {
        controls().offerMissions({missionId});
        return active();
    }
    // Needs an active mission, as at(0) fails on an empty list; use activeIds() where there may be
    // none.
    Json active() { return ask(ACTIVE_MISSIONS).at(0); }

    std::vector<int> activeIds() {
        std::vector<int> ids;
        for (const Json& row : ask(ACTIVE_MISSIONS))
            ids.push_back(row.at("missionId"));
        return ids;
    }

    // Each position is 500 coins at a price of 100, which keeps gains easy to follow: sold at 105,
    // it brings 25 more.
    void buy(int instrumentId, Direction direction = UP) {
        controls().setPrice(instrumentId, 100);
        ask(BUY, order(instrumentId, 500, direction));
        // Keeps the sale from falling in the same moment as the purchase.
        now += SECOND;
    }
    void sell(int instrumentId, double price = 100) {
        controls().setPrice(instrumentId, price);
        ask(SELL, {{"toId", instrumentId}});
    }
    void trade(int instrumentId, double price = 100, Direction direction = UP) {
        buy(instrumentId, direction);
        sell(instrumentId, price);
    }
};

TEST_F(StandinMissions, EachAsksOnlyForWhatItsLevelHasOpenedAndHasAPicture) {
    for (const Mission& mission : missions()) {
        EXPECT_EQ(get(IMAGES_PATH + mission.picture).status, 200) << mission.title;
        for (const MissionTask& task : mission.tasks) {
            // A task may name an instrument, a category or just a world, with 0 for what it leaves
            // open. The wider one is looked up from the narrower, and a task without a category
            // asks only for its world's level.
            const int categoryId = task.instrumentId ? findInstrument(task.instrumentId)->categoryId : task.categoryId;
            const int worldId = categoryId ? findCategory(categoryId)->worldId : task.worldId;
            EXPECT_LE(categoryId ? findCategory(categoryId)->level : 1, mission.level) << mission.title;
            EXPECT_LE(std::ranges::find(worlds(), worldId, &World::id)->level, mission.level) << mission.title;
        }
    }
}

TEST_F(StandinMissions, PositionsThatSuitCountThoughBoughtEarlier) {
    buy(3, DOWN);
    offer(BEAR_HUG);
    // Neither of these two counts: the first has the wrong direction, the second the right one but
    // in another category.
    buy(2, UP);
    buy(instrumentIdsOf(6).front(), DOWN);
    EXPECT_EQ(active()["partiallyCompletedTO"], Json::array({3}));
    for (const int id : {2, 3})
        sell(id);
    const Json row = active();
    // Selling moves the position from the partly to the fully completed ones.
    EXPECT_EQ(row["fullyCompletedTO"], Json::array({3}));
    EXPECT_EQ(row["partiallyCompletedTO"], Json::array());
    EXPECT_EQ(row["completedActions"], 1);
    EXPECT_FALSE(row.contains("timeLeft"));
}

TEST_F(StandinMissions, AGoalMustBeReachedAndIsRewardedOnce) {
    offer(IN_THE_GREEN);
    // Brings 24 coins on 500, or 4.8 percent, and misses the goal that 5 percent reaches.
    trade(1, 104.8);
    EXPECT_THAT(activeIds(), ElementsAre(IN_THE_GREEN));
    trade(1, 105);
    EXPECT_THAT(activeIds(), IsEmpty());
    trade(1, 105);
    // The 400 is the mission's reward, paid once; the last trade adds only its own 25.
    EXPECT_EQ(coins(), 10'000 + 24 + 25 + 400 + 25);
    EXPECT_EQ(attempt(START_MISSION, {{"id", IN_THE_GREEN}}), PROCESSING_FAILED);
}

TEST_F(StandinMissions, ATimedOneCountsFromItsStartAndIsEmptiedWhenItRunsOut) {
    EXPECT_FALSE(offer(QUICK_HANDS).contains("timeLeft"));
    // Done before the start, so instrument 1 is missing from the completed ones below.
    trade(1);
    const int64_t startedAt = now;
    ask(START_MISSION, {{"id", QUICK_HANDS}});
    trade(2);
    buy(3);
    // Starting again does not restart the clock: the time still ends 3 minutes after the first
    // start.
    ask(START_MISSION, {{"id", QUICK_HANDS}});

    now = startedAt + 3 * MINUTE - 1;
    EXPECT_EQ(active()["timeLeft"], 1);
    EXPECT_EQ(active()["fullyCompletedTO"], Json::array({2}));
    now += 1;
    // Bought in time but sold when the 3 minutes are just over, so it no longer counts.
    sell(3);
    const Json row = active();
    EXPECT_EQ(row["started"], false);
    EXPECT_EQ(row["fullyCompletedTO"], Json::array());
    EXPECT_FALSE(row.contains("timeLeft"));
}

TEST_F(StandinMissions, ComeOneAfterTheOtherAndRoundAgain) {
    const auto idsAtLevel2 = [this] {
        // Sets the level anew before each look, so the trades in between cannot change which
        // missions are open.
        controls().setLevel(accountId, 2);
        return activeIds();
    };
    controls().setLevel(accountId, 1);
    EXPECT_THAT(activeIds(), IsEmpty());
    EXPECT_THAT(idsAtLevel2(), ElementsAre(FIRST_STEPS));
    for (int i = 0; i < 3; ++i)
        trade(1);
    EXPECT_THAT(idsAtLevel2(), IsEmpty());
    // The next mission comes only after a pause, here within a minute.
    now += MINUTE;
    EXPECT_THAT(idsAtLevel2(), ElementsAre(IN_THE_GREEN));
    trade(1, 110);
    now += 10 * MINUTE;
    EXPECT_THAT(idsAtLevel2(), IsEmpty());
    // After the last mission the pause is longer: 10 minutes are too few, 35 are enough, and the
    // round begins again with no actions counted.
    now += 25 * MINUTE;
    logInByDevice();
    EXPECT_THAT(idsAtLevel2(), ElementsAre(FIRST_STEPS));
    EXPECT_EQ(active()["completedActions"], 0);
}

} // namespace

} // namespace vq::standin
