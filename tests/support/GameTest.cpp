/*
 * Takes the whole program from its entry to a lobby at rest, and from there to a board or the
 * background. The account and the stored logins must be in place before the launch, and waiting is
 * done in simulated time.
 */
#include "support/GameTest.h"

#include "app/Velquist.h"
#include "app/VelquistBackground.h"
#include "app/Velquist_Mobile_Android.h"
#include "core/ActivityManager.h"
#include "core/Shell.h"
#include "runtime/base/Loop.h"
#include "runtime/storage/LocalStore.h"
#include "standin/services/LocalSocial.h"
#include "ui/containers/ControllerContainerStack.h"
#include "ui/navigation/NavigationCommands.h"

namespace vq {

void GameTest::launch() {
    loop().runTurn([&] { stage().addChild(make<Velquist_Mobile_Android>(StandinLink::URL, standin::CLIENTS_PATH)); });
    settle();
}

void GameTest::play(const Player& player) {
    prepare(player);
    play();
}

void GameTest::play() {
    // A test that has prepared its own account keeps it; otherwise a default player is made.
    if (accountId() == 0)
        prepare({});
    const bool isSocial = account().kind == standin::SOCIAL_ACCOUNT;
    if (isSocial)
        standin::LocalSocial::storeLogin();
    LocalStore("mergeAccounts").set("hasMerge", true);
    LocalStore("lastConnectType").set("appType", isSocial ? 1 : 3);
    launch();
    awaitLobby();
}

bool GameTest::isGameAtRest() const {
    return Shell::gameScreen() && !find<VelquistBackground>(stage()) && !Velquist::instance()->sectionStack()->isBusy();
}

void GameTest::awaitLobby() {
    // Throwing ends the test body too, where a failed expectation would let it go on without a
    // lobby.
    if (!advanceUntil([&] { return isGameAtRest(); }))
        throw Error("The lobby did not open; the screen shows " + testing::PrintToString(shownTexts(stage())));
}

void GameTest::openBoard(int categoryId) {
    loop().runTurn([&] { make<LocalActionNavigateToGameBoard>(categoryId); });
    advance(1s);
}

void GameTest::waitPlaying(Milliseconds time) {
    constexpr Milliseconds STEP = 15s;
    // A wait of 40 seconds runs as 15, 15 and 10. The pointer alternates between two places,
    // because a hover over the same point would be no movement.
    for (bool isAside = false; time > 0ms; time -= STEP, isAside = !isAside) {
        advance(std::min(time, STEP));
        hover({isAside ? 1.0 : 0.0, 0});
        ActivityManager::reset();
    }
}

void GameTest::goToBackground() {
    loop().runTurn([&] { host().setInBackground(true); });
    settle();
}

void GameTest::returnToForeground() {
    loop().runTurn([&] { host().setInBackground(false); });
    settle();
}

} // namespace vq
