/*
 * Runs the missions model against the test server and checks which events it sends and which
 * requests it makes. The fixture gives the model four missions and writes each event it hears into
 * `notices`; pull() sets a reply, fetches it and returns the notices that came of it. Tests of the
 * timers then advance the clock and count requests in the server's log. That log is empty after
 * each pull(), so the counts cover only what follows.
 */
#include "missions/model/MissionsModel.h"
#include "MissionData.h"
#include "standin/content/Missions.h"
#include "support/StandinTest.h"

namespace vq {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int PULL = REQUEST_TYPE_GET_USER_ACTIVE_MISSIONS;
constexpr int START = REQUEST_TYPE_MISSION_START_PROGRESS;
constexpr int POSITIONS = REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST_BY_ID;

/// Missions 1 and 2 are action missions, 3 and 4 yield missions.
class MissionsModelTest : public StandinTest {
protected:
    MissionsModelTest() {
        controls().offerMissions({standin::FIRST_STEPS});
        logIn({});
        const std::vector<std::string> goal{taskJson(0, goalJson("yield", 10))};
        // The listeners are added after init(), so its own events are not noted.
        model().init(Value::list(
            {missionRecord(1, 1), missionRecord(2, 1), missionRecord(3, 2, goal), missionRecord(4, 2, goal)}));
        for (const char* type : {MissionEvent::MISSIONS_ADDED, MissionEvent::MISSIONS_REMOVED,
                                 MissionEvent::MISSIONS_UPDATED, MissionEvent::MISSIONS_UPDATED_TIME,
                                 MissionEvent::MISSIONS_UPDATED_PROGRESS, MissionEvent::MISSIONS_UPDATED_TASK_PROGRESS})
            model().addEventListener(type, detached([this](MissionEvent& event) { note(event); }));
    }

    static MissionsModel& model() { return MissionsModel::instance(); }

    /// The notices that the reply causes.
    std::vector<std::string> pull(std::initializer_list<Value> records) {
        notices.clear();
        server.reply(PULL, Value::list(records));
        model().pullActiveMissions();
        settle();
        server.clearLog();
        return notices;
    }

    // Writes the type and then the ids in the order of the event, as in "missionsAdded 2 1".
    void note(const MissionEvent& event) {
        notices.push_back(event.type());
        for (const auto& mission : event.missions)
            notices.back() += " " + std::to_string(mission->id);
    }

    std::vector<std::string> notices;
};

TEST_F(MissionsModelTest, ReportsWhatAReplyChangedInOrder) {
    // Mission 99 is not among those given to init(), and the second record of 2 is a repeat: both
    // are left out. The others keep the order of the reply.
    EXPECT_THAT(pull({liveRecord(2), liveRecord(99), liveRecord(1), liveRecord(2)}), ElementsAre("missionsAdded 2 1"));
    EXPECT_THAT(pull({liveRecord(1), liveRecord(2)}), IsEmpty());
    EXPECT_THAT(pull({liveRecord(3), liveRecord(1, R"("completedActions":1,"partiallyCompletedTO":[2])")}),
                ElementsAre("missionsUpdatedProgress 1", "missionsUptadedTradeObjects 1", "missionsUpdated 1",
                            "missionsRemoved 2", "missionsAdded 3"));
    EXPECT_THAT(pull({}), ElementsAre("missionsRemoved 1 3"));
}

TEST_F(MissionsModelTest, AFailedOrSenselessPullCompletesNothing) {
    pull({liveRecord(1)});
    // A failed pull must not be taken for an empty list, which would remove mission 1.
    server.failNext(PULL, 504);
    EXPECT_THAT(pull({}), IsEmpty());
    // An object where a list belongs is passed over in the same way.
    server.reply(PULL, json(R"({"missions":[]})"));
    model().pullActiveMissions();
    settle();
    EXPECT_EQ(model().activeMissions().size(), 1u);
    EXPECT_THAT(pull({}), ElementsAre("missionsRemoved 1"));
}

TEST_F(MissionsModelTest, CountsDownAndPullsOnceWhenTheTimeIsUp) {
    pull({liveRecord(1, R"("duration":60,"started":true,"timeLeft":3)"), liveRecord(2)});
    // The reply is held back for 10 seconds, so the pull sent when the time is up stays unanswered
    // to the end of the test and must not be sent again meanwhile.
    server.delayNext(PULL, 10s);
    notices.clear();
    advance(3500ms);
    EXPECT_THAT(notices, ElementsAre("missionsUpdatedTime 1", "missionsUpdatedTime 1", "missionsUpdatedTime 1"));
    EXPECT_EQ(server.count(PULL), 0);
    advance(5s);
    EXPECT_EQ(server.count(PULL), 1);
}

TEST_F(MissionsModelTest, FollowsThePositionsOfYieldMissionsInOneRequestDespiteAnError) {
    pull({liveRecord(1, R"("partiallyCompletedTO":[4])"), liveRecord(3, R"("partiallyCompletedTO":[2,1])"),
          liveRecord(4, R"("partiallyCompletedTO":[1,3])")});
    server.reply(POSITIONS, Value::list({positionRow(3, 200, 5)}));
    server.failNext(POSITIONS, 504);
    advance(4s);
    ASSERT_EQ(server.count(POSITIONS), 2);
    // Mission 1 is an action mission, so its 4 is not asked for; 1 belongs to both yield missions
    // but is asked for once.
    EXPECT_EQ(server.requests(POSITIONS)[1]["toIds"], json("[2,1,3]"));
    // The first request fails and the second brings the row: 5 on 200 is 2.5 percent, a quarter of
    // the goal of 10.
    EXPECT_EQ(model().getMission(4)->tasks[0]->progress, 0.25);

    pull({liveRecord(3)});
    advance(10s);
    EXPECT_EQ(server.count(POSITIONS), 0);
}

TEST_F(MissionsModelTest, StartsOnlyAnActiveMissionThatIsNotStarted) {
    pull({liveRecord(1), liveRecord(2, R"("started":true)")});
    EXPECT_FALSE(model().startActiveMission(3));
    // Already started: the answer is true, but no request goes out, as the log below shows.
    EXPECT_TRUE(model().startActiveMission(2));
    model().startActiveMission(1);
    settle();
    EXPECT_THAT(server.types(), ElementsAre(START, PULL));
}

TEST_F(MissionsModelTest, AChangeDuringAPullIsNotMissed) {
    server.delayNext(PULL, 1s);
    model().pullActiveMissions();
    // The reply on its way may have been written before the change, so another pull has to follow
    // it; the two calls share one.
    model().pullAfterChange();
    model().pullAfterChange();
    advance(500ms);
    EXPECT_EQ(server.count(PULL), 1);
    advance(5s);
    EXPECT_EQ(server.count(PULL), 2);
}

TEST_F(MissionsModelTest, DestroyEndsEveryRequestAndTimer) {
    pull({liveRecord(1), liveRecord(3, R"("duration":60,"started":true,"timeLeft":5,"partiallyCompletedTO":[1])")});
    // With this latency, requests are still open when destroy() comes, next to a countdown and the
    // polling of positions.
    server.setLatency(1500ms);
    advance(2s);
    model().startActiveMission(1);
    model().pullActiveMissions();
    model().pullAfterChange();
    settle();
    model().destroy();
    notices.clear();
    server.clearLog();
    // Longer than the five seconds of the countdown, so a timer left behind would show itself.
    advance(20s);
    EXPECT_THAT(notices, IsEmpty());
    EXPECT_EQ(server.count(PULL) + server.count(POSITIONS), 0);
}

} // namespace

} // namespace vq
