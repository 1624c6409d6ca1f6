/*
 * Keeps the players' gifts in a table and moves them from one status to the next. Asking for the
 * received gifts first delivers those of the day and then lists the inbox. An action looks the
 * gift up in the inbox, lets carryOut credit its contents and choose the new status, and stores
 * that status last. Gifts that are completed or removed keep their row but no longer show in the
 * inbox.
 */
#include "standin/content/Cast.h"
#include "standin/content/Shop.h"
#include "standin/server/rules/Dice.h"
#include "standin/server/rules/Time.h"
#include "standin/server/topics/Rows.h"
#include "standin/server/topics/Topics.h"

namespace vq::standin {
namespace {

// The numbers are stored in the table and sent to the client, so changing one changes the meaning
// of existing rows. A friend's gift can be both collected and sent back, in either order: the
// first step makes it COLLECTED or RETURNED, the second COMPLETED.
enum GiftStatus { NEW = 1, COLLECTED = 2, RETURNED = 3, COMPLETED = 4, REMOVED = 5, FROM_MASCOT = 7 };
enum GiftAction { COLLECT = 1, SEND_BACK = 2, REMOVE = 3 };

constexpr int MASCOT_ID = 0;
constexpr size_t FRIENDS_GIFTS_A_DAY = 4;
/// No more arrive while this many are waiting.
constexpr size_t FULL_INBOX = 8;

constexpr const char* SCHEMA = R"(CREATE TABLE IF NOT EXISTS gifts (
    id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER REFERENCES accounts ON DELETE CASCADE,
    sender_id INTEGER, package_id INTEGER, status INTEGER, sent_at INTEGER))";

struct Gift {
    int id;
    int senderId;
    int packageId;
    GiftStatus status;
    int64_t sentAt;
};

std::vector<Gift> inbox(const Call& call) {
    std::vector<Gift> gifts;
    for (const Row& row : call.game.database.run("SELECT id, sender_id, package_id, status, sent_at FROM gifts "
                                                 "WHERE account_id = ? AND status NOT IN (?, ?) ORDER BY id",
                                                 {call.account.id, COMPLETED, REMOVED})) {
        gifts.push_back({row[0].integer(), row[1].integer(), row[2].integer(),
                         static_cast<GiftStatus>(row[3].integer()), row[4].whole()});
    }
    return gifts;
}

// Throws for an unknown id, so callers need no check of their own.
const GiftPackage& packageOf(int id) {
    for (const GiftPackage& package : GIFT_PACKAGES) {
        if (package.id == id)
            return package;
    }
    throw Refusal(PROCESSING_FAILED, "There is no such gift.");
}

void deliver(const Call& call, int senderId, GiftPackageId packageId) {
    call.game.database.run("INSERT INTO gifts VALUES (NULL, ?, ?, ?, ?, ?)",
                           {call.account.id, senderId, packageId, senderId == MASCOT_ID ? FROM_MASCOT : NEW, call.now});
}

/// Only a player who has connected can open gifts, so nobody else gets any.
void deliverTodaysGifts(Call& call) {
    const int64_t today = dayOf(call.now);
    // The day is not marked while the inbox is full, so the gifts can still arrive later that day
    // once there is room. The size is checked only before delivery: seven waiting gifts can become
    // twelve, with one from the mascot and four from friends.
    if (call.account.kind != SOCIAL_ACCOUNT || call.account.giftDay >= today || inbox(call).size() >= FULL_INBOX)
        return;
    call.account.giftDay = today;
    deliver(call, MASCOT_ID, COIN_GIFT);

    std::vector<int> senders;
    for (const Person& person : cast()) {
        if (person.isFriend && person.plays())
            senders.push_back(person.accountId);
    }
    // The account is not part of the seed, so players draw the same senders on the same day.
    Dice dice({call.game.options.seed, static_cast<uint64_t>(today)});
    for (size_t i = 0; i < FRIENDS_GIFTS_A_DAY; ++i) {
        const int senderId = dice.pick(senders);
        // Taken out so that nobody sends twice in a day. The cast must therefore hold at least
        // four friends who play.
        std::erase(senders, senderId);
        // Coins for the first and third friend, a power play for the second and fourth.
        deliver(call, senderId, i % 2 == 0 ? COIN_GIFT : POWER_PLAY_GIFT);
    }
}

Json packageList(Call&) {
    Json rows = Json::array();
    for (const GiftPackage& package : GIFT_PACKAGES) {
        rows.push_back({
            {"entityType", GIFT_PACKAGE_ENTITY},
            {"packageId", package.id},
            {"typeId", package.id},
            {"amount", package.amount},
            {"description", package.description},
        });
    }
    return rows;
}

Json receivedGifts(Call& call) {
    deliverTodaysGifts(call);
    Json rows = Json::array();
    for (const Gift& gift : inbox(call)) {
        // A sender who is not found in the cast is listed with "0" as the external id.
        const Person* sender = findCastPlayer(gift.senderId);
        rows.push_back({
            {"entityType", GIFT_ENTITY},
            {"giftId", gift.id},
            {"packageId", gift.packageId},
            {"senderId", gift.senderId},
            {"senderExtId", sender ? sender->socialId : "0"},
            {"recipientId", call.account.id},
            {"status", gift.status},
            {"date", gift.sentAt},
        });
    }
    return rows;
}

/// The recipients are invented people, so nothing is kept.
Json sendGift(Call& call) {
    const GiftPackage& package = packageOf(call.arguments.integer("packageId"));
    Json rows = Json::array();
    for (const std::string& socialId : call.arguments.texts("recipients")) {
        const Person* recipient = findPerson(socialId);
        // One unsuitable recipient refuses the whole request, even if those before it were fine.
        if (call.account.kind != SOCIAL_ACCOUNT || !recipient || !recipient->isFriend)
            throw Refusal(PROCESSING_FAILED, "You can only send gifts to your friends.");
        rows.push_back({{"packageId", package.id}, {"recipientExtId", socialId}});
    }
    return rows;
}

// Credits the contents and answers the next status. Only a NEW gift becomes COLLECTED, since it
// can still be sent back; one that was already returned, or came from the mascot, has no step left
// and is COMPLETED.
GiftStatus collect(Call& call, const Gift& gift) {
    if (gift.status == COLLECTED)
        call.refuseAsDone(ALREADY_COLLECTED, "This gift has already been collected.");
    const GiftPackage& package = packageOf(gift.packageId);
    // The package's amount counts coins for a coin gift and power plays for the others.
    if (package.id == COIN_GIFT)
        call.changeCoins(package.amount, CoinReason::Reward);
    else
        call.account.addPowerPlay(package.amount);
    return gift.status == NEW ? COLLECTED : COMPLETED;
}

// Answers the status to store. Removing works from whatever status the inbox shows, and an unknown
// action ends in the last refusal.
GiftStatus carryOut(Call& call, const Gift& gift, int action) {
    if (action == COLLECT)
        return collect(call, gift);
    if (action == REMOVE)
        return REMOVED;
    // A gift from the mascot matches neither of the two cases for sending back and so is refused
    // at the end.
    if (action == SEND_BACK && (gift.status == NEW || gift.status == COLLECTED))
        return gift.status == NEW ? RETURNED : COMPLETED;
    if (action == SEND_BACK && gift.status == RETURNED)
        call.refuseAsDone(PROCESSING_FAILED, "This gift has already been sent back.");
    throw Refusal(PROCESSING_FAILED, "That cannot be done with this gift.");
}

Json actOnGift(Call& call) {
    const int id = call.arguments.integer("giftId");
    for (const Gift& gift : inbox(call)) {
        if (gift.id != id)
            continue;
        // Must come before the update: when carryOut throws, the row keeps its old status.
        const GiftStatus status = carryOut(call, gift, call.arguments.integer("action"));
        call.game.database.run("UPDATE gifts SET status = ? WHERE id = ?", {status, id});
        return {{"giftId", id}, {"status", status}};
    }
    // The inbox leaves out finished gifts, so this tells one of the caller's own from an id that
    // was never theirs. Somebody else's gift gets the same answer as one that does not exist.
    if (!call.game.database.run("SELECT id FROM gifts WHERE id = ? AND account_id = ?", {id, call.account.id}).empty())
        call.refuseAsDone(PROCESSING_FAILED, "This gift has already been handled.");
    throw Refusal(PROCESSING_FAILED, "There is no such gift.");
}

} // namespace

void addGiftTopic(Game& game) {
    game.database.run(SCHEMA);
    game.handlers[GIFT_PACKAGE_LIST] = packageList;
    game.handlers[RECEIVED_GIFTS] = receivedGifts;
    game.handlers[SEND_GIFT] = sendGift;
    game.handlers[GIFT_ACTION] = actOnGift;
}

} // namespace vq::standin
