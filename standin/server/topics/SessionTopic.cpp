#include "standin/content/Cast.h"
#include "standin/server/Call.h"
#include "standin/server/rules/Time.h"
#include "standin/server/topics/Topics.h"

namespace vq::standin {
namespace {

constexpr const char* SERVER_VERSION = "stand-in 1";
constexpr size_t LONGEST_EXTERNAL_ID = 200;
/// A shorter break is not worth a welcome-back report.
constexpr int64_t SHORTEST_ABSENCE = 15 * MINUTE;

/// The cast's ids are refused, so that nobody can act in their name.
std::string checkedSocialId(const std::string& socialId) {
    const Person* person = findPerson(socialId);
    if (!isSocialId(socialId) || (person && person != &socialPlayer()))
        throw Refusal(PROCESSING_FAILED, "The social network does not know this login.");
    return socialId;
}

Json logInAs(Call& call, AccountKind kind, const std::string& externalId) {
    if (externalId.size() > LONGEST_EXTERNAL_ID)
        throw Refusal(MALFORMED_REQUEST, "The login is too long.");
    const auto known = call.game.accounts.findByLogin(kind, externalId, call.now);
    call.account = known ? *known : call.game.accounts.create(kind, externalId, call.now);

    const int64_t leftAt = call.account.seenAt;
    const int64_t valueWhenLeft = totalValue(call.game.positions.of(call.account.id, leftAt), call.game.prices, leftAt);
    return {
        {"authToken", call.game.sessions.start({call.account.id, leftAt, valueWhenLeft})},
        {"isNewPlayer", leftAt == 0 ? 1 : 0},
        {"srvTimestamp", call.now},
        {"srvVersion", SERVER_VERSION},
    };
}

Json logIn(Call& call) {
    if (call.arguments.integer("extAppId") == DEVICE_ACCOUNT)
        return logInAs(call, DEVICE_ACCOUNT, call.arguments.text("extId"));
    return logInAs(call, SOCIAL_ACCOUNT, checkedSocialId(socialIdOfToken(call.arguments.text("fbToken"))));
}

/// Nothing is checked, so test accounts are kept apart from the real ones.
Json logInForTest(Call& call) {
    return logInAs(call, TEST_ACCOUNT, call.arguments.text("extId"));
}

Json logOut(Call& call) {
    call.game.sessions.end(call.token);
    return done();
}

Json keepAlive(Call&) {
    return done();
}

// The client compares this figure with the value of the positions alone, so the coins are left out.
Json lastSession(Call& call) {
    const Session& session = *call.game.sessions.find(call.token);
    const auto& arranged = call.game.arranged.lastSessionValue;
    if (!arranged && (session.leftAt == 0 || call.now - session.leftAt < SHORTEST_ABSENCE))
        return nullptr;
    return {{"logoutTotalAssets", arranged.value_or(session.valueWhenLeft)}, {"logoutTimestamp", session.leftAt}};
}

/// Only ever adds to the heir. Positions move when they can, and are cashed when the heir holds the same instrument.
void bequeath(Call& call, Account heir) {
    int64_t coins = call.account.coins;
    for (const Position& position : call.game.positions.of(call.account.id, call.now)) {
        if (position.gameType == ORDINARY_GAME && !call.game.positions.find(heir.id, position.instrumentId, call.now))
            call.game.positions.handOver(position, heir.id);
        else
            coins += totalValue({position}, call.game.prices, call.now);
    }
    call.game.accounts.changeCoins(heir, coins, CoinReason::Merge, call.now);
    heir.xp = std::max(heir.xp, call.account.xp);
    heir.level = std::max(heir.level, call.account.level);
    heir.hasPaid = heir.hasPaid || call.account.hasPaid;
    heir.powerPlay = std::max(heir.powerPlay, call.account.powerPlay);
    heir.recharge();
    heir.seenAt = call.now;
    call.game.accounts.save(heir);
}

Json mergeAccounts(Call& call) {
    const std::string socialId = checkedSocialId(call.arguments.text("external_id"));
    if (call.arguments.integer("migrated_from") != call.account.id || call.account.kind != DEVICE_ACCOUNT)
        throw Refusal(PROCESSING_FAILED, "Only your own device account can be merged.");

    if (const auto heir = call.game.accounts.findByLogin(SOCIAL_ACCOUNT, socialId, call.now)) {
        // The client makes a device account just to merge it, and its starting coins are no gift to the heir.
        const bool wasUsed = call.game.accounts.ledger(call.account.id).size() > 1;
        if (wasUsed)
            bequeath(call, *heir);
        call.game.accounts.remove(call.account.id);
    } else {
        call.account.kind = SOCIAL_ACCOUNT;
        call.account.externalId = socialId;
    }
    call.game.sessions.endAllOf(call.account.id);
    return done();
}

} // namespace

void addSessionTopic(Game& game) {
    game.handlers[LOGIN] = logIn;
    game.handlers[TEST_LOGIN] = logInForTest;
    game.handlers[LOGOUT] = logOut;
    game.handlers[KEEP_ALIVE] = keepAlive;
    game.handlers[LAST_SESSION] = lastSession;
    game.handlers[MERGE_ACCOUNTS] = mergeAccounts;
}

} // namespace vq::standin
