/*
 * Ranks the invented players and the social accounts in one list, by all their experience or by
 * what they gained in a span of time. socialPlayers gathers them with their full experience,
 * rankedBetween replaces that with the gain in the span, and ranked sorts and numbers the rows.
 * Days and weeks begin at midnight in a fixed zone five hours behind UTC, without daylight saving.
 */
#include "standin/server/Call.h"
#include "standin/server/rules/CastPlay.h"
#include "standin/server/rules/Time.h"
#include "standin/server/topics/Topics.h"
#include <algorithm>

namespace vq::standin {
namespace {

/// The client's tabs speak of midnight EST.
constexpr int64_t LEADERBOARD_ZONE = -5 * HOUR;

struct Standing {
    Account account;
    int64_t xpGained;
};

// Shifts into the zone, cuts to the day and shifts back. Tuesday 03:00 UTC is Monday 22:00 there,
// so the day began on Monday at 05:00 UTC.
int64_t startOfLeaderboardDay(int64_t now) {
    return startOfDay(now + LEADERBOARD_ZONE) - LEADERBOARD_ZONE;
}

/// Everybody whom the social network can name, with all the experience they have.
std::vector<Standing> socialPlayers(const Call& call) {
    std::vector<Standing> standings;
    for (const Person& person : cast()) {
        if (person.plays())
            standings.push_back({castAccount(person, call.game.options.seed), 0});
    }
    for (const Account& account : call.game.accounts.allOfKind(SOCIAL_ACCOUNT, call.now))
        standings.push_back({account, 0});
    for (Standing& standing : standings)
        standing.xpGained = standing.account.xp;
    return standings;
}

Json ranked(const Call& call, std::vector<Standing> standings) {
    // Stable, so that players with equal experience keep the order of socialPlayers, cast first.
    // They still get different places.
    std::stable_sort(standings.begin(), standings.end(),
                     [](const Standing& a, const Standing& b) { return a.xpGained > b.xpGained; });
    Json rows = Json::array();
    for (const auto& [account, xpGained] : standings) {
        rows.push_back({
            {"place", rows.size() + 1},
            {"accountId", account.id},
            {"extId", account.externalId},
            {"extAppId", account.kind},
            {"level", account.level},
            {"currentXp", account.xp},
            {"xpAccumulated", xpGained},
            {"totalAssets", account.coins + call.positionsValueOf(account)},
        });
    }
    return rows;
}

Json rankedBetween(const Call& call, int64_t from, int64_t until) {
    std::vector<Standing> standings = socialPlayers(call);
    for (Standing& standing : standings) {
        // The records of the cast are computed from the seed, those of real accounts come from the
        // accounts store.
        const Person* person = findCastPlayer(standing.account.id);
        const Record record = person ? castRecordBetween(*person, call.game.options.seed, from, until)
                                     : call.game.accounts.recordBetween(standing.account.id, from, until);
        // Nobody can have gained more in a span than they have in all.
        standing.xpGained = std::min(record.xp, standing.account.xp);
    }
    return ranked(call, std::move(standings));
}

Json overall(Call& call) {
    return ranked(call, socialPlayers(call));
}

Json today(Call& call) {
    return rankedBetween(call, startOfLeaderboardDay(call.now), call.now + 1);
}

Json yesterday(Call& call) {
    const int64_t midnight = startOfLeaderboardDay(call.now);
    return rankedBetween(call, midnight - DAY, midnight);
}

Json thisWeek(Call& call) {
    // The weekday has to be taken in the zone as well. Monday 03:00 UTC is still Sunday there, so
    // this goes back six days to the Monday before.
    const int64_t monday = startOfLeaderboardDay(call.now) - weekdayOf(call.now + LEADERBOARD_ZONE) * DAY;
    return rankedBetween(call, monday, call.now + 1);
}

/// The player stands among the friends. An anonymous player has none.
Json friends(Call& call) {
    if (call.account.kind != SOCIAL_ACCOUNT)
        return Json::array();
    std::vector<Standing> standings = socialPlayers(call);
    // Cast players stay if they are friends. Of the real accounts only the caller's stays.
    std::erase_if(standings, [&](const Standing& standing) {
        const Person* person = findCastPlayer(standing.account.id);
        return person ? !person->isFriend : standing.account.id != call.account.id;
    });
    return ranked(call, std::move(standings));
}

} // namespace

void addLeaderboardTopic(Game& game) {
    game.handlers[OVERALL_LEADERBOARD] = overall;
    game.handlers[TODAYS_LEADERBOARD] = today;
    game.handlers[YESTERDAYS_LEADERBOARD] = yesterday;
    game.handlers[WEEKLY_LEADERBOARD] = thisWeek;
    game.handlers[FRIENDS_LEADERBOARD] = friends;
}

} // namespace vq::standin
