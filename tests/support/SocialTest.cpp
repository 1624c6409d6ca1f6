#include "support/SocialTest.h"

#include "runtime/base/Loop.h"
#include "runtime/display/SimpleButton.h"
#include "social/friends/FriendsLeaderboardSection.h"
#include "social/leaderboard/LeaderboardPodium.h"
#include "ui/popups/PopupManager.h"

namespace vq {

namespace {

constexpr Milliseconds FLIGHT = 1200ms;

} // namespace

void SocialTest::run(const std::function<void()>& step) {
    loop().runTurn(step);
    advance(FLIGHT);
}

void SocialTest::tapAndWait(DisplayObject& root, std::string_view name) {
    tap(root, name);
    advance(FLIGHT);
}

void SocialTest::tapTextAndWait(DisplayObject& root, std::string_view text) {
    tapText(root, text);
    advance(FLIGHT);
}

void SocialTest::answerSheet(std::string_view choice) {
    tapAndWait(stage().overlay(), choice);
}

DisplayObject& SocialTest::topPopup() {
    return *Ref<DisplayObject>(PopupManager::getItemAt(PopupManager::count() - 1));
}

void SocialTest::closeTopPopup() {
    for (const Ref<SimpleButton>& button : findAll<SimpleButton>(topPopup())) {
        if (button->parent() != &topPopup())
            continue;
        tap(*button);
        advance(FLIGHT);
        return;
    }
    ADD_FAILURE() << "The popup has no close button";
}

void SocialTest::chooseLeaderboardTab(int tab) {
    tap(*find<LeaderboardPodium>(topPopup())->tabArea(tab));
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
        kept.resize(count);
        return Value::listOf(kept);
    });
}

} // namespace vq
