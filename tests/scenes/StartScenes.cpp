#include "core/Shell.h"
#include "data/commands/PageCommands.h"
#include "runtime/base/Loop.h"
#include "support/GameTest.h"

namespace vq {
namespace {

using StartScene = GameTest;

TEST_F(StartScene, FromLaunchToTheLogin) {
    server.setDown(true);
    launch();
    advance(2s);
    shoot("start-no-server");
    server.setDown(false);
    tapText(stage(), "Retry");
    advance(2s);
    shoot("start-connect");
    server.delayNext(REQUEST_TYPE_AUTH, 60s);
    tap(stage(), "laterBtn");
    shoot("start-loading");
    advance(22s);
    shoot("start-login-failed");
}

TEST_F(StartScene, ThePopupsOfTheRootView) {
    for (const auto& [layout, name] : {std::pair{Layout::Device, "device"}, {Layout::Web, "web"}}) {
        restartClient();
        play({.layout = layout, .login = Login::Anonymous});
        loop().runTurn(Shell::needToConnect);
        advance(2s);
        shoot(fmt::format("start-need-to-connect-{}", name));
        tap(stage(), "laterBtn");
        advance(2s);
        loop().runTurn([] { make<JSActionShowAdv>(); });
        advance(2s);
        shoot(fmt::format("start-advert-{}", name));
    }
}

} // namespace
} // namespace vq
