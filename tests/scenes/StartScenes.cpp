/*
 * Follows the way into the game, once per layout: from a launch without a server to a login that
 * fails, and then the popups that reach an anonymous player.
 */
#include "core/Shell.h"
#include "data/commands/PageCommands.h"
#include "runtime/base/Loop.h"
#include "support/GameTest.h"

namespace vq {
namespace {

class StartScene : public GameTest, public testing::WithParamInterface<Layout> {
protected:
    void picture(const std::string& name) { shoot("start-" + name + (GetParam() == Layout::Web ? "-web" : "-device")); }
};

INSTANTIATE_TEST_SUITE_P(Layouts, StartScene, testing::Values(Layout::Device, Layout::Web));

TEST_P(StartScene, FromLaunchToTheLogin) {
    prepare({.layout = GetParam(), .login = Login::Anonymous});
    server.setDown(true);
    launch();
    advance(2s);
    picture("no-server");
    server.setDown(false);
    tapText(stage(), "Retry");
    advance(2s);
    picture("connect");
    // The answer is held back for 60 seconds and just 22 pass, so the login is still unanswered
    // when its failure is shot.
    server.delayNext(REQUEST_TYPE_AUTH, 60s);
    tap(stage(), "laterBtn");
    picture("loading");
    advance(22s);
    picture("login-failed");
}

TEST_P(StartScene, ThePopupsOfTheRootView) {
    play({.layout = GetParam(), .login = Login::Anonymous});
    loop().runTurn(Shell::needToConnect);
    advance(2s);
    picture("need-to-connect");
    tap(stage(), "laterBtn");
    advance(2s);
    loop().runTurn([] { make<JSActionShowAdv>(); });
    advance(2s);
    picture("advert");
}

TEST_P(StartScene, AnIdlePlayerIsAsked) {
    play({.layout = GetParam(), .login = Login::Anonymous});
    // No input may come during these 605 seconds, or the player would not count as idle.
    advance(605s);
    tap(Point{5, 400}); // Closes the advert that came first.
    advance(2s);
    picture("still-there");
}

} // namespace
} // namespace vq
