/*
 * Answers requests about a player's profile, balance, recent trading record and recharge, and
 * accepts the tutorial's completion and social activity reports. The first three handlers work on
 * the account that the request names, which need not be the caller's, so accountDetails blanks or
 * falsifies the private fields of a stranger. The recharge and tutorial handlers work on the
 * caller's own account. Only the tutorial handler changes anything, and it does so through the
 * call's xp.
 */
#include "standin/content/Levels.h"
#include "standin/server/Call.h"
#include "standin/server/rules/CastPlay.h"
#include "standin/server/rules/Time.h"
#include "standin/server/topics/Topics.h"

namespace vq::standin {
namespace {

// Both spans are fixed lengths counted back from the current moment, so a month is 30 days
// whatever the calendar says.
constexpr int64_t WEEK = 7 * DAY;
constexpr int64_t MONTH = 30 * DAY;

// The result is a reference, so the guest is static and outlives the call. Device and test
// accounts get the guest, and so does a social account whose id matches no known person.
const Person& personOf(const Account& account) {
    static const Person guest{"", "Trader", "", "avatar_guest.png"};
    const Person* person = account.kind == SOCIAL_ACCOUNT ? findPerson(account.externalId) : nullptr;
    return person ? *person : guest;
}

Json accountDetails(Call& call) {
    const Account account = call.namedAccount();
    const Person& person = personOf(account);
    const bool isOwn = account.id == call.account.id;
    const bool isSocial = account.kind == SOCIAL_ACCOUNT;
    return {
        {"id", account.id},
        // A device's id is all that it takes to log in, so only its owner is told.
        {"extId", isOwn || isSocial ? account.externalId : ""},
        {"firstname", person.firstName},
        {"lastname", person.lastName},
        {"avatar", call.game.pictureUrl(person.avatar)},
        {"email", isOwn && isSocial ? "player@velquist.example" : ""},
        {"locale", "en_US"},
        {"hasDeposited", isOwn && account.hasPaid},
    };
}

Json figures(Call& call) {
    const Account account = call.namedAccount();
    return {
        {"id", account.id},
        {"currentXp", account.xp},
        {"levelId", account.level},
        {"coins", account.coins},
        {"totalValue", call.positionsValueOf(account)},
        {"currentLeverage", account.powerPlay},
    };
}

Json statistics(Call& call) {
    const int id = call.namedAccount().id;
    // A member of the cast has a record worked out from the game's seed, while other players have
    // theirs read from the stored accounts. Both spans go through this one choice, so the week and
    // the month come from the same source.
    const auto recordOfLast = [&](int64_t span) {
        if (const Person* person = findCastPlayer(id))
            return castRecordBetween(*person, call.game.options.seed, call.now - span, call.now);
        return call.game.accounts.recordBetween(id, call.now - span, call.now + 1);
    };
    const Record week = recordOfLast(WEEK);
    const Record month = recordOfLast(MONTH);
    return {
        {"lastWeekProfit", week.profit},
        {"lastWeekInvestment", week.invested},
        {"lastMonthProfit", month.profit},
        {"lastMonthInvestment", month.invested},
    };
}

// The client takes a countdown of 0 for a failure, so a full balance has none at all.
Json rechargeTime(Call& call) {
    if (call.account.rechargeAt == 0)
        return done();
    return {{"rechargeTime", secondsUntil(call.account.rechargeAt, call.now)}};
}

Json completeTutorial(Call& call) {
    // Only level 1 is topped up, by just the xp that is missing: if level 2 began at 100 xp, an
    // account with 30 would get 70. A repeated request from a higher level changes nothing.
    if (call.account.level == 1)
        call.addXp(startXpOf(2) - call.account.xp);
    return done();
}

Json acceptSocialActivity(Call& call) {
    // The value is read and then dropped, so the reply is the same for each activity type that can
    // be read.
    call.arguments.integer("activityType");
    return done();
}

} // namespace

void addPlayerTopic(Game& game) {
    game.handlers[ACCOUNT_DETAILS] = accountDetails;
    game.handlers[FIGURES] = figures;
    game.handlers[STATISTICS] = statistics;
    game.handlers[RECHARGE_TIME] = rechargeTime;
    game.handlers[TUTORIAL_COMPLETE] = completeTutorial;
    game.handlers[SOCIAL_ACTIVITY] = acceptSocialActivity;
}

} // namespace vq::standin
