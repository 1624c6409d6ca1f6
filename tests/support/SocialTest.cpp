/*
 * Drives the social popups of the running game by taps and by changes to what the server or the
 * network answers. Each choice taps something in the top popup and then lets simulated time pass,
 * so the next step finds the popups at rest.
 */
#include "support/SocialTest.h"

#include "runtime/device/DeviceServices.h"
#include "social/friends/FriendsLeaderboardSection.h"
#include "social/leaderboard/LeaderboardPodium.h"
#include "support/ScriptedDevices.h"

namespace vq {

namespace {

constexpr Milliseconds FLIGHT = 1200ms;

} // namespace

void SocialTest::choose(std::string_view name) {
    tap(top(), name);
    advance(FLIGHT);
}

void SocialTest::chooseText(std::string_view text) {
    tapText(top(), text);
    advance(FLIGHT);
}

void SocialTest::chooseLeaderboardTab(int tab) {
    // The top popup must contain a `LeaderboardPodium`, since the result of the search is used
    // unchecked.
    tap(*find<LeaderboardPodium>(top())->tabArea(tab));
    advance(FLIGHT);
}

FriendsLeaderboardSection& SocialTest::friendsBar() {
    if (!find<FriendsLeaderboardSection>(stage()))
        tap(stage(), "friendsButton");
    return *find<FriendsLeaderboardSection>(stage());
}

void SocialTest::limitPlayingFriends(int count) {
    server.rewrite(REQUEST_TYPE_GET_LEADERBOARD_FRIENDS, [count](const Value& rows) {
        std::vector<Value> kept = rows.items();
        // `count` must not exceed the number of rows, because `resize` would fill the rest with
        // default values.
        kept.resize(count);
        return Value::listOf(kept);
    });
}

ScriptedGraph& SocialTest::holdQueries() {
    const auto graph = make<ScriptedGraph>();
    // The installed service keeps the object alive, so the returned reference holds until another
    // graph service is installed.
    deviceServices().graph = graph;
    return *graph;
}

Value SocialTest::user(const std::string& id, const std::string& firstName, const std::string& lastName) {
    return Value::record({{"uid", id}, {"first_name", firstName}, {"last_name", lastName}});
}

void SocialTest::playWithPromotions(const Player& player, const Texts& names) {
    // The promotions are offered after the account exists and before the game starts, so that the
    // start already finds them.
    prepare(player);
    controls().offerPromotions(names);
    play();
    advance(3s);
}

bool SocialTest::logged(std::string_view text) const {
    return std::ranges::any_of(debugLines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

} // namespace vq
