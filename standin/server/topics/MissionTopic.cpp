/*
 * Hands out missions, follows the progress of their tasks and pays for the finished ones. Asking
 * for the active missions first fills the free slots and then lists the attempts. A sale reaches
 * countSale as an observer, which may complete a task and, with the last one, the mission. One
 * table has a row for each account and mission, active while done_at is 0, and the other has the
 * completed tasks. Reading attempts can also write, because a timed one that has run out is reset
 * on the way.
 */
#include "standin/content/Missions.h"
#include "standin/content/World.h"
#include "standin/server/rules/Time.h"
#include "standin/server/topics/Rows.h"
#include "standin/server/topics/Topics.h"

#include <algorithm>

namespace vq::standin {

namespace {

/// A slot stays empty this long after its mission is done, and that mission rests before it comes round again.
constexpr int64_t SLOT_PAUSE = MINUTE;
// Longer than the pause of a slot: after a mission done at 12:00, the slot can be filled from
// 12:01, but the same mission is not due before 12:30.
constexpr int64_t MISSION_REST = 30 * MINUTE;

// A mission that is done keeps its row, with the time. `since` is when trades began to count.
constexpr const char* MISSIONS_SCHEMA = R"(CREATE TABLE IF NOT EXISTS missions (
    account_id INTEGER REFERENCES accounts ON DELETE CASCADE, mission_id INTEGER,
    started INTEGER, since INTEGER, done_at INTEGER, PRIMARY KEY (account_id, mission_id)))";
// The task is stored as its index in the mission's list, so reordering the tasks of a mission
// makes stored progress point at the wrong ones.
constexpr const char* TASKS_SCHEMA = R"(CREATE TABLE IF NOT EXISTS completed_tasks (
    id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER REFERENCES accounts ON DELETE CASCADE,
    mission_id INTEGER, task INTEGER, instrument_id INTEGER))";

/// An active mission of the caller.
struct Attempt {
    // Not owned: the mission must outlive the attempt.
    const Mission* mission;
    bool started;
    int64_t since;
    // Runs in step with completedInstruments: the same position in both belongs to the same
    // completed task.
    std::vector<int> completedTasks{};
    std::vector<int> completedInstruments{};

    bool isTimed() const { return mission->seconds > 0; }
    // Means something only for a timed attempt that has started. An untimed one would end at the
    // moment it began, so callers ask isTimed first.
    int64_t endsAt() const { return since + mission->seconds * SECOND; }
};

Json pair(const char* key, Json value) {
    return {{"key", key}, {"value", std::move(value)}};
}

// A list of pairs rather than an object, because a key can occur twice: a task with both a world
// and a category has two filters. A value of 0 means no such condition, and its pair is left out.
Json taskRecord(const MissionTask& task) {
    Json pairs = Json::array({pair("action", task.isDown ? "buy_down" : "buy"), pair("object", task.instrumentId)});
    if (task.worldId)
        pairs.push_back(pair("filter", Json::array({"world", task.worldId})));
    if (task.categoryId)
        pairs.push_back(pair("filter", Json::array({"category", task.categoryId})));
    if (task.gainPercent)
        pairs.push_back(pair("quantifier", Json::array({"yield", "ge", task.gainPercent})));
    if (task.gainCoins)
        pairs.push_back(pair("quantifier", Json::array({"earned_coins", "ge", task.gainCoins})));
    return pairs;
}

Json allMissions(Call&) {
    Json rows = Json::array();
    for (const Mission& mission : missions()) {
        Json tasks = Json::array();
        for (const MissionTask& task : mission.tasks)
            tasks.push_back(taskRecord(task));
        rows.push_back({
            {"entityType", MISSION_ENTITY},
            {"id", mission.id},
            {"type", mission.type()},
            {"titleText", mission.title},
            {"mainText", mission.text},
            {"imgRegular", mission.picture},
            {"bonusCoins", mission.coins},
            {"bonusXp", mission.xp},
            {"actionMetadata", Json::array({tasks})},
        });
    }
    return rows;
}

void forgetTasks(const Call& call, const Mission& mission) {
    call.game.database.run("DELETE FROM completed_tasks WHERE account_id = ? AND mission_id = ?",
                           {call.account.id, mission.id});
}

/// Makes the mission active, not started and without progress.
Attempt beginAfresh(const Call& call, const Mission& mission) {
    // Without this, tasks from an earlier round would count as done in the new one.
    forgetTasks(call, mission);
    // A mission that comes round again already has a row, which is then reset in place. It keeps
    // its rowid, and with it its old position in the order of activeAttempts.
    call.game.database.run("INSERT INTO missions VALUES (?1, ?2, 0, ?3, 0) "
                           "ON CONFLICT DO UPDATE SET started = 0, since = ?3, done_at = 0",
                           {call.account.id, mission.id, call.now});
    return {&mission, false, call.now};
}

// Expects the columns of the query in activeAttempts: mission_id, started, since.
Attempt readAttempt(const Call& call, const Mission& mission, const Row& row) {
    Attempt attempt{&mission, row[1].whole() != 0, row[2].whole()};
    // The end itself counts as too late. The attempt comes back not started, so its trades count
    // again only after another start.
    if (attempt.isTimed() && attempt.started && attempt.endsAt() <= call.now)
        return beginAfresh(call, mission);
    for (const Row& task : call.game.database.run(
             "SELECT task, instrument_id FROM completed_tasks WHERE account_id = ? AND mission_id = ? ORDER BY id",
             {call.account.id, mission.id})) {
        attempt.completedTasks.push_back(task[0].integer());
        attempt.completedInstruments.push_back(task[1].integer());
    }
    return attempt;
}

/// A timed one that has run out is back at its start.
std::vector<Attempt> activeAttempts(const Call& call) {
    std::vector<Attempt> attempts;
    for (const Row& row : call.game.database.run(
             "SELECT mission_id, started, since FROM missions WHERE account_id = ? AND done_at = 0 ORDER BY rowid",
             {call.account.id})) {
        // A row whose mission is not found in the content is passed over.
        if (const Mission* mission = findMission(row[0].integer()))
            attempts.push_back(readAttempt(call, *mission, row));
    }
    return attempts;
}

/// The missions that the caller has had: when each was done, or 0 while it is active.
using History = std::map<int, int64_t>;

History historyOf(const Call& call) {
    History history;
    for (const Row& row :
         call.game.database.run("SELECT mission_id, done_at FROM missions WHERE account_id = ?", {call.account.id}))
        history[row[0].integer()] = row[1].whole();
    return history;
}

/// Those that the caller has never had come first, and then those that have rested longest.
std::vector<int> missionsDue(const Call& call, const History& history) {
    // Answers 0 both for an active mission and for one never had, so the checks below need
    // contains to tell them apart.
    const auto doneAt = [&](int id) { return history.contains(id) ? history.at(id) : 0; };
    std::vector<int> due;
    for (const Mission& mission : missions()) {
        const bool hasRested = doneAt(mission.id) != 0 && doneAt(mission.id) + MISSION_REST <= call.now;
        if (mission.level <= call.account.level && (hasRested || !history.contains(mission.id)))
            due.push_back(mission.id);
    }
    // Missions never had all have 0 here and, as the sort is stable, stay in the order of the
    // content.
    std::stable_sort(due.begin(), due.end(), [&](int a, int b) { return doneAt(a) < doneAt(b); });

    // With three slots, one active mission, one done 30 seconds ago and one done ten minutes ago,
    // two slots are held and one is free.
    const auto holdsSlot = [&](const auto& entry) { return entry.second == 0 || entry.second + SLOT_PAUSE > call.now; };
    const auto free = missionSlotsAt(call.account.level) - std::count_if(history.begin(), history.end(), holdsSlot);
    // More slots can be held than the level has, as arranged missions ignore the limit. The clamp
    // turns a negative count into 0 and keeps resize from adding missions with id 0.
    due.resize(std::clamp<ptrdiff_t>(free, 0, std::ssize(due)));
    return due;
}

void handOutMissions(const Call& call) {
    const History history = historyOf(call);
    const auto& arranged = call.game.arranged.missions;
    // An arranged list replaces the rules on levels, slots and rest. Its missions are handed out
    // once: after that they are in the history, even when done. Ids from missionsDue may be in the
    // history too, and those begin again. The ids must exist in the content, since the result of
    // findMission is dereferenced.
    for (const int id : arranged ? *arranged : missionsDue(call, history)) {
        if (!arranged || !history.contains(id))
            beginAfresh(call, *findMission(id));
    }
}

// A 0 in the task allows anything. A task that does not ask for down accepts both directions.
bool suits(const MissionTask& task, const Position& position) {
    const auto allows = [](int wanted, int actual) { return wanted == 0 || wanted == actual; };
    const Instrument& instrument = position.instrument();
    return allows(task.instrumentId, instrument.id) && allows(task.categoryId, instrument.categoryId) &&
           allows(task.worldId, instrument.worldId) && (!task.isDown || position.direction == DOWN);
}

// Both goals must be met where both are set. A task without goals is served by a sale at a loss
// too.
bool reachesGoal(const MissionTask& task, const Position& position, int64_t payout) {
    const int64_t gain = payout - position.bid;
    // Multiplied out to avoid the rounding of a division. At 20 percent on a bid of 200, a gain of
    // 40 gives 4000 against 4000 and passes, while 39 gives 3900 and does not.
    return (task.gainCoins == 0 || gain >= task.gainCoins) &&
           (task.gainPercent == 0 || gain * 100 >= task.gainPercent * position.bid);
}

/// The indexes of the open tasks that the position counts toward.
std::vector<int> tasksServedBy(const Position& position, const Attempt& attempt) {
    // Goals are left to reachesGoal, because an open position has no payout yet and attemptRow
    // asks about those as well.
    std::vector<int> served;
    // For a timed mission the purchase must fall after the start, not just the sale. An untimed
    // one also counts positions bought before it was handed out.
    const bool isInTime = !attempt.isTimed() || (attempt.started && position.boughtAt >= attempt.since);
    if (position.gameType != ORDINARY_GAME || !isInTime)
        return served;
    for (int i = 0; i < std::ssize(attempt.mission->tasks); ++i) {
        const bool isOpen = std::count(attempt.completedTasks.begin(), attempt.completedTasks.end(), i) == 0;
        if (isOpen && suits(attempt.mission->tasks[i], position))
            served.push_back(i);
    }
    return served;
}

Json attemptRow(const Call& call, const Attempt& attempt) {
    Json row = {
        {"entityType", ACTIVE_MISSION_ENTITY},
        {"missionId", attempt.mission->id},
        {"started", attempt.started},
        {"duration", attempt.mission->seconds},
        {"totalActions", attempt.mission->tasks.size()},
        {"completedActions", attempt.completedTasks.size()},
        {"fullyCompletedTO", attempt.completedInstruments},
        {"partiallyCompletedTO", Json::array()},
    };
    // Open positions that could still complete a task. An instrument is listed once for each such
    // position, so it can appear more than once.
    for (const Position& position : call.positionsOf(call.account)) {
        if (!tasksServedBy(position, attempt).empty())
            row["partiallyCompletedTO"].push_back(position.instrumentId);
    }
    if (attempt.isTimed() && attempt.started)
        row["timeLeft"] = secondsUntil(attempt.endsAt(), call.now);
    return row;
}

Json activeMissions(Call& call) {
    // Comes first so that missions handed out now are already in this answer.
    handOutMissions(call);
    Json rows = Json::array();
    for (const Attempt& attempt : activeAttempts(call))
        rows.push_back(attemptRow(call, attempt));
    return rows;
}

// An untimed mission has counted sales ever since it was handed out, and a second start restarts no clock.
Json startMission(Call& call) {
    const int id = call.arguments.integer("id");
    for (const Attempt& attempt : activeAttempts(call)) {
        if (attempt.mission->id != id)
            continue;
        // The first start of a timed mission replaces the time of the hand-out, so the full
        // duration runs from here.
        const int64_t since = attempt.isTimed() && !attempt.started ? call.now : attempt.since;
        call.game.database.run("UPDATE missions SET started = 1, since = ? WHERE account_id = ? AND mission_id = ?",
                               {since, call.account.id, id});
        return done();
    }
    throw Refusal(PROCESSING_FAILED, "You have no such mission.");
}

// The row stays, with its time: missionsDue needs it for the pause of the slot and the rest of the
// mission.
void reward(Call& call, const Mission& mission) {
    forgetTasks(call, mission);
    call.game.database.run("UPDATE missions SET done_at = ? WHERE account_id = ? AND mission_id = ?",
                           {call.now, call.account.id, mission.id});
    call.changeCoins(mission.coins, CoinReason::Reward);
    call.addXp(mission.xp);
}

void completeTask(Call& call, const Attempt& attempt, int task, const Position& position) {
    // The last task is never stored. With two of three tasks recorded, the third goes straight to
    // the reward, which clears the other two.
    if (attempt.completedTasks.size() + 1 == attempt.mission->tasks.size())
        return reward(call, *attempt.mission);
    call.game.database.run("INSERT INTO completed_tasks VALUES (NULL, ?, ?, ?, ?)",
                           {call.account.id, attempt.mission->id, task, position.instrumentId});
}

/// A sale completes at most one task of each mission.
void countSale(Call& call, const Position& position, int64_t payout) {
    // The attempts are read once, before the changes below, so one sale can advance several
    // missions.
    for (const Attempt& attempt : activeAttempts(call)) {
        for (const int task : tasksServedBy(position, attempt)) {
            if (reachesGoal(attempt.mission->tasks[task], position, payout)) {
                completeTask(call, attempt, task, position);
                // Needed for more than the limit of one task: the attempt does not know of the
                // task just completed, so a second one would be judged by an outdated count.
                break;
            }
        }
    }
}

} // namespace

// Both tables are created before the handlers and the observer that use them are registered.
void addMissionTopic(Game& game) {
    game.database.run(MISSIONS_SCHEMA);
    game.database.run(TASKS_SCHEMA);
    game.handlers[ALL_MISSIONS] = allMissions;
    game.handlers[ACTIVE_MISSIONS] = activeMissions;
    game.handlers[START_MISSION] = startMission;
    game.saleObservers.push_back(countSale);
}

} // namespace vq::standin
