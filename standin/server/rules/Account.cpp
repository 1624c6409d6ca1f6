/*
 * Spends, adds and refills an account's power play while keeping rechargeAt in step with it. These
 * methods change only the object in memory; the caller has to save it.
 */
#include "standin/server/rules/Account.h"

#include "standin/content/Levels.h"
#include "standin/server/rules/Refusal.h"
#include "standin/server/rules/Time.h"

#include <algorithm>

namespace vq::standin {
namespace {

constexpr int MOST_POWER_PLAY = 1'000'000'000;

} // namespace

void Account::usePowerPlay(int amount, int64_t now) {
    if (amount > powerPlay)
        throw Refusal(NOT_ENOUGH_POWER_PLAY, "You do not have enough power play.");
    powerPlay -= amount;
    const Level rules = levelNumber(level);
    // A running recharge keeps its time. With a capacity of 100, spending 30 from 130 starts none;
    // spending 10 more leaves 90 and starts it.
    if (rechargeAt == 0 && powerPlay < rules.powerPlayCapacity)
        rechargeAt = now + rules.rechargeSeconds * SECOND;
}

void Account::addPowerPlay(int amount) {
    powerPlay = std::min(powerPlay + amount, MOST_POWER_PLAY);
    // Reaching the capacity by other means cancels the recharge.
    if (powerPlay >= levelNumber(level).powerPlayCapacity)
        rechargeAt = 0;
}

void Account::recharge() {
    powerPlay = std::max(powerPlay, levelNumber(level).powerPlayCapacity);
    rechargeAt = 0;
}

} // namespace vq::standin
