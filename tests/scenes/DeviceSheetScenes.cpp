/*
 * Opens the device services' sheets one after another and pictures them before confirming. They
 * all appear in the stage's overlay, so a sheet must be gone before the next one is asked for.
 */
#include "core/bridges/RatingAndroid.h"
#include "runtime/art/Symbols.h"
#include "runtime/device/DeviceServices.h"
#include "standin/content/Cast.h"
#include "standin/services/Services.h"
#include "support/HeadlessTest.h"

namespace vq {

namespace {

class DeviceSheetScene : public HeadlessTest {
protected:
    DeviceSheetScene() {
        standin::installDeviceServices();
        stage().addChild(makeSymbol("GAME_BACKGROUND"))->setSize(stage().stageWidth(), stage().stageHeight());
    }

    void shootAndConfirm(const std::string& name) {
        advance(1s);
        shoot("device-sheet-" + name);
        tap(stage().overlay(), "confirm");
        // A sheet left behind would also show in the next picture. EXPECT lets the remaining
        // sheets run even when this check fails.
        EXPECT_EQ(stage().overlay().numChildren(), 0);
    }
};

TEST_F(DeviceSheetScene, EachServiceAsksInASheet) {
    SocialExtension& social = *deviceServices().social;
    social.login("email");
    shootAndConfirm("login");

    social.showFeedDialog({.name = "I just levelled up on Velquist!",
                           .caption = "I reached level 8 by trading the markets. Can you beat me?"});
    shootAndConfirm("share");

    social.showRequestDialog({.message = "Come play on Velquist!", .to = standin::cast().back().socialId});
    shootAndConfirm("request");

    deviceServices().billing->purchaseItem("coins_2");
    shootAndConfirm("purchase");

    make<RatingAndroid>()->showRatingDialog();
    shootAndConfirm("rating");
}

} // namespace

} // namespace vq
