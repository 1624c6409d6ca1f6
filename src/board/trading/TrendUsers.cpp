/*
 * Draws random profiles to show as an instrument's traders, and lets the number of traders creep
 * up at random. Both functions keep no state: the caller holds the count and passes it in again.
 */
#include "board/trading/TrendUsers.h"

#include "core/config/Config.h"
#include "data/model/UserModel.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Numbers.h"

#include <algorithm>

namespace vq {

namespace {

constexpr int FACES = 3;
// A count of 993 can still rise, by 6 at most, which gives 999.
constexpr int COUNT_CEILING = 994;
constexpr int REFRESHES_PER_RISE = 5;
constexpr int LARGEST_EXTRA_RISE = 5;

Ref<UserProfile> copyOf(const UserProfile& profile) {
    const auto copy = make<UserProfile>();
    copy->profileImg = profile.profileImg;
    copy->firstName = profile.firstName;
    copy->lastName = profile.lastName;
    copy->intId = profile.intId;
    copy->extId = profile.extId;
    return copy;
}

/// Each profile is drawn once at most, so a short list ends the draw.
void drawFrom(std::vector<Value> pool, int wanted, std::vector<Ref<UserProfile>>& chosen) {
    const Ref<UserModel> player = UserModel::current();
    while (std::ssize(chosen) < wanted && !pool.empty()) {
        // The loop condition keeps the pool from being empty, so the size less one cannot wrap.
        // Four entries give an index from 0 to 3.
        const auto drawn = pool.begin() + toInt(roundHalfUp(randomFraction() * (pool.size() - 1)));
        const auto profile = drawn->as<UserProfile>();
        pool.erase(drawn);
        if (!profile || (player && profile->intId == player->intId))
            continue;
        if (std::none_of(chosen.begin(), chosen.end(),
                         [&](const auto& other) { return other->intId == profile->intId; }))
            chosen.push_back(copyOf(*profile));
    }
}

} // namespace

std::vector<Ref<UserProfile>> getRandomFriends() {
    const Value friends = Config::Instance().getValueFor("userFriends");
    std::vector<Ref<UserProfile>> chosen;
    // Three friends yield two faces at most, and no friends give -1, which draws none. The next
    // draw then fills the same list up to three in total.
    drawFrom(friends.items(), std::min(FACES, friends.size() - 1), chosen);
    drawFrom(Config::Instance().getValueFor("randomUsers").items(), FACES, chosen);
    return chosen;
}

int nextTrendsCount(int count) {
    // The product is cut to a whole number, so only fractions below 0.2 pass: about one refresh in
    // five.
    if (count >= COUNT_CEILING || toInt(REFRESHES_PER_RISE * randomFraction()) != 0)
        return count;
    // The rise is 1 to 6; a fraction of 0.5 gives 3.5, rounded to 4.
    return count + toInt(roundHalfUp(1 + LARGEST_EXTRA_RISE * randomFraction()));
}

} // namespace vq
