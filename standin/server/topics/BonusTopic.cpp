#include "standin/content/Shop.h"
#include "standin/server/rules/Time.h"
#include "standin/server/topics/Rows.h"
#include "standin/server/topics/Topics.h"

namespace vq::standin {
namespace {

enum HourlyBonusAction { COLLECT = 1, ASK = 2 };
enum HourlyBonusStatus { READY = 1, WAITING = 2 };

constexpr int64_t HOURLY_BONUS_COINS = 500;
constexpr int LADDER_DAYS = std::size(DAILY_BONUSES);
/// Up to this experience the client shows no popups at login, and a bonus would pass unseen.
constexpr int64_t BEGINNER_XP = 31;
constexpr int FIRST_PROMOTED_LEVEL = 4;

Json hourlyBonus(Call& call) {
    const int action = call.arguments.integer("type");
    if (action != COLLECT && action != ASK)
        throw Refusal(MALFORMED_REQUEST, "The hourly bonus can be collected or asked for.");
    if (action == COLLECT) {
        if (call.now < call.account.hourlyBonusAt)
            call.refuseAsDone(ALREADY_COLLECTED, "The bonus has already been collected.");
        call.changeCoins(HOURLY_BONUS_COINS, CoinReason::Reward);
        call.account.hourlyBonusAt = call.now + HOUR;
    }
    const int64_t timeLeft = secondsUntil(call.account.hourlyBonusAt, call.now);
    return {{"status", timeLeft == 0 ? READY : WAITING}, {"timeLeft", timeLeft}, {"amount", HOURLY_BONUS_COINS}};
}

/// Today's step on the ladder, or -1 when no bonus is due.
int dailyBonusStep(const Account& account, int64_t today) {
    if (account.xp <= BEGINNER_XP || account.dailyBonusDay >= today)
        return -1;
    return account.dailyBonusDay == today - 1 ? account.dailyBonusStep + 1 : 0;
}

// The client never asks to collect it, so it is credited as it is announced.
Json dailyBonus(Call& call) {
    const int64_t today = dayOf(call.now);
    const int step = call.game.arranged.dailyBonusDay.value_or(dailyBonusStep(call.account, today)) % LADDER_DAYS;
    if (step < 0)
        return Json::array();
    call.account.dailyBonusDay = today;
    call.account.dailyBonusStep = step;
    call.changeCoins(DAILY_BONUSES[step], CoinReason::Reward);

    Json rewards = Json::array();
    for (int day = 0; day < LADDER_DAYS; ++day)
        rewards.push_back({{"order", day}, {"amount", DAILY_BONUSES[day]}});
    Json event;
    event["eventData"] = {{"entityType", DAILY_BONUS_ENTITY}, {"order", step}, {"rewards", rewards}};
    return Json::array({event});
}

/// One message a day, in turn. Those that need the social network are kept from anonymous players.
std::vector<std::string> promotionsDue(Account& account, int64_t today) {
    if (account.level < FIRST_PROMOTED_LEVEL || account.promotionDay >= today)
        return {};
    account.promotionDay = today;
    std::vector<std::string> names = {"buy_coins_promo", "like", "buy_coins"};
    if (account.kind == SOCIAL_ACCOUNT)
        names.insert(names.end(), {"invite_friends", "leads_popup", "send_gifts"});
    return {names[static_cast<size_t>(today) % names.size()]};
}

Json promotions(Call& call) {
    const auto& arranged = call.game.arranged.promotions;
    Json rows = Json::array();
    for (const std::string& name : arranged ? *arranged : promotionsDue(call.account, dayOf(call.now)))
        rows.push_back({{"entityType", PROMOTION_ENTITY},
                        {"messageId", rows.size() + 1},
                        {"messageName", name},
                        {"reccurence", 1}});
    return rows;
}

} // namespace

void addBonusTopic(Game& game) {
    game.handlers[HOURLY_BONUS] = hourlyBonus;
    game.handlers[DAILY_BONUS] = dailyBonus;
    game.handlers[PROMOTIONS] = promotions;
}

} // namespace vq::standin
