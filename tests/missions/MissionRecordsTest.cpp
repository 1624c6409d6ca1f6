/*
 * Builds missions, tasks and live data from server records and checks what they make of them, with
 * no missions model or view in between. Several tests feed a mission through apply(), which puts
 * in a fresh live record and then brings tasks and status up to date, and read back status,
 * assigned trade objects and progress. Where a result depends on time, the test moves the clock
 * itself with advance().
 */
#include "MissionData.h"
#include "core/config/Config.h"
#include "support/StandinTest.h"

#include <cmath>

namespace vq {

namespace {

using testing::ElementsAre;

constexpr int ACTION = MissionVO::MISSION_TYPE_ACTION;
constexpr int YIELD = MissionVO::MISSION_TYPE_YIELD;
constexpr int NOBODY = 0;

/// The instruments 1 to 4 are of category 2, and 5 to 8 of category 7.
class MissionRecords : public StandinTest {
protected:
    MissionRecords() { logIn({}); }

    // Each call writes a whole new record, so a key left out of `changes` falls back to its value
    // in liveRecord() instead of keeping what the call before set.
    static void apply(MissionVO& mission, const std::string& changes) {
        mission.updateVolytileData(liveRecord(mission.id, changes));
        mission.updateCompletedTasks();
        mission.updateInProgressTasks();
        mission.updateStatus();
    }

    static std::vector<int> assignedIds(const MissionVO& mission) {
        std::vector<int> ids;
        for (const auto& task : mission.tasks)
            ids.push_back(task->assignedTradeObject ? task->assignedTradeObject->id() : NOBODY);
        return ids;
    }
};

TEST_F(MissionRecords, AreReadAsFarAsTheyMakeSense) {
    const Value record = missionRecord(
        4, YIELD, {taskJson(9, goalJson("yield", 2.5)), taskJson(0, R"(,{"key":"filter","value":["world"]})")});
    record.set("imgRegular", "a.png");
    const auto mission = make<MissionVO>(record);
    EXPECT_EQ(mission->iconPath, Config::assetUrl("a.png"));
    ASSERT_EQ(mission->tasks.size(), 2u);
    EXPECT_EQ(mission->tasks[0]->tradeObjectId, 9);
    // The fraction is dropped: a goal of 2.5 is read as 2.
    EXPECT_EQ(mission->tasks[0]->quantifier->value, 2);
    // The filter has a type but no second entry, and its type is then not taken over.
    EXPECT_EQ(mission->tasks[1]->filter->type, "");

    record.set("iconPath", "http://elsewhere/b.png");
    record.set("actionMetadata", "nonsense");
    mission->update(record);
    // iconPath is taken as it stands and wins over imgRegular, which the record still holds.
    EXPECT_EQ(mission->iconPath, "http://elsewhere/b.png");
    EXPECT_TRUE(mission->tasks.empty());

    record.set("entityType", 5);
    // The record still has the id 4, but with entity type 5 instead of 6 it is not read.
    EXPECT_EQ(make<MissionVO>(record)->id, -1);
}

TEST_F(MissionRecords, ATimedStatusFollowsTheClientsClock) {
    const auto mission = make<MissionVO>(missionRecord(1, ACTION));
    apply(*mission, R"("duration":600)");
    EXPECT_EQ(mission->status, MissionVO::MISSION_STATUS_NEW);

    // After 999 ms more than 60 of the 61 seconds are left; one millisecond later it is exactly
    // 60, and the hurry begins.
    apply(*mission, R"("duration":600,"started":true,"timeLeft":61)");
    advance(999ms);
    mission->updateStatus();
    EXPECT_EQ(mission->status, MissionVO::MISSION_STATUS_INPROGRESS);
    advance(1ms);
    mission->updateStatus();
    EXPECT_EQ(mission->status, MissionVO::MISSION_STATUS_HURRY);
    advance(63s);
    // 61 - 1 - 63 = -3: the time left runs on below zero.
    EXPECT_EQ(mission->volytileData->timeLeft(), -3);

    apply(*mission, R"("duration":600)");
    // The same record gave NEW at the start; now that the mission has run, it gives RETRY.
    EXPECT_EQ(mission->status, MissionVO::MISSION_STATUS_RETRY);
}

TEST_F(MissionRecords, AnUntimedOneIsNewUntilItHasHadAPosition) {
    const auto mission = make<MissionVO>(missionRecord(1, ACTION));
    apply(*mission, R"("started":true)");
    EXPECT_EQ(mission->status, MissionVO::MISSION_STATUS_NEW);
    apply(*mission, R"("partiallyCompletedTO":[1])");
    // The position is gone again from this record, yet the mission does not fall back to NEW.
    apply(*mission, "");
    EXPECT_EQ(mission->status, MissionVO::MISSION_STATUS_INPROGRESS);
}

TEST_F(MissionRecords, TheCompletedListIsComparedByLengthAndNamesWhatItGained) {
    const auto live = make<MissionVolytileDataVO>(liveRecord(1, R"("fullyCompletedTO":[1])"));
    EXPECT_FALSE(live->update(liveRecord(1, R"("fullyCompletedTO":[2])")));
    EXPECT_EQ(live->lastCompletedTradeObject->name, "Pluckbot");

    EXPECT_TRUE(live->update(liveRecord(1, R"("fullyCompletedTO":[1,3,4])")));
    // Of the two entries gained, 3 and 4, the first is named.
    EXPECT_EQ(live->lastCompletedTradeObject->id(), 3);
    live->update(liveRecord(1, R"("fullyCompletedTO":[1,3,4,1])"));
    // An id that was in the list before counts as gained when it is added again.
    EXPECT_EQ(live->lastCompletedTradeObject->id(), 1);
    live->update(liveRecord(1));
    EXPECT_FALSE(live->lastCompletedTradeObject);
}

TEST_F(MissionRecords, ATaskForAGivenTradeObjectChoosesBeforeThoseWithAFilter) {
    const std::string food = R"(,{"key":"filter","value":["category",7]})";
    const std::string longTerm = R"(,{"key":"filter","value":["world",1]})";
    const auto mission =
        make<MissionVO>(missionRecord(1, ACTION, {taskJson(0, food), taskJson(5), taskJson(0, longTerm), taskJson()}));
    // Trade object 5 would also pass the food filter, but goes to the task that names it. Food
    // then takes 6, and 1, which the world filter turns away, is left for the task without a
    // filter.
    apply(*mission, R"("fullyCompletedTO":[5],"partiallyCompletedTO":[1,6])");
    EXPECT_THAT(assignedIds(*mission), ElementsAre(6, 5, NOBODY, 1));
    EXPECT_EQ(mission->tasks[0]->state(), TaskState::InProgress);
    EXPECT_EQ(mission->tasks[1]->state(), TaskState::Completed);
    EXPECT_EQ(mission->tasks[2]->state(), TaskState::Empty);
}

TEST_F(MissionRecords, TheBestPositionsServeTheGoalsAndKeepTheirFiguresAcrossReplies) {
    const std::string task = taskJson(0, goalJson("earned_coins", 100));
    const auto mission = make<MissionVO>(missionRecord(1, YIELD, {task, task}));
    apply(*mission, R"("partiallyCompletedTO":[1,2,3])");
    mission->updateTradeObjects(
        Value::list({positionRow(1, 500, 50), positionRow(2, 500, 80), positionRow(3, 500, -9)}));
    EXPECT_THAT(assignedIds(*mission), ElementsAre(2, 1));
    EXPECT_EQ(mission->tasks[0]->progress, 0.8);

    // No new rows come with this reply: 1 still has its profit of 50, so 50 / 100 = 0.5, while the
    // loss of 3 counts as 0.
    apply(*mission, R"("partiallyCompletedTO":[3,1])");
    EXPECT_THAT(assignedIds(*mission), ElementsAre(1, 3));
    EXPECT_EQ(mission->tasks[0]->progress, 0.5);
    EXPECT_EQ(mission->tasks[1]->progress, 0);
}

TEST_F(MissionRecords, ProgressGoesByTheKindOfGoal) {
    // 10 earned on 100 is a yield of 10 percent: 10 / 5 = 2 against the first yield goal, and 10 /
    // 40 = 0.25 in coins.
    const auto position = make<MissionTradeObjectVO>(positionRow(1, 100, 10));
    const std::pair<std::string, double> cases[] = {
        {"", 1},
        {goalJson("yield", 5), 2},
        {goalJson("earned_coins", 40), 0.25},
        {goalJson("leverage", 1), 0},
        {goalJson("yield", 0), INFINITY},
    };
    for (const auto& [goal, progress] : cases)
        EXPECT_EQ(make<MissionTaskVO>(json(taskJson(0, goal)))->getProgressFor(*position), progress) << goal;
}

} // namespace

} // namespace vq
