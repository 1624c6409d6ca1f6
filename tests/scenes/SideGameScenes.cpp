/*
 * Plays the two side games, the pair race and up or down, and pictures them from the first offer
 * to the result. Prices are moved by hand through controls(), so the winner is settled by the
 * steps in the scene and the waits only let the game reach its end. Both layouts run the same
 * script.
 */
#include "support/BoardTest.h"

namespace vq {
namespace {

class SideGameScenes : public BoardTest, public testing::WithParamInterface<Layout> {
protected:
    void shootAs(const std::string& name) { shoot(name + (GetParam() == Layout::Web ? "-web" : "-device")); }
};

TEST_P(SideGameScenes, PairRace) {
    const std::vector<int> rivals = standin::instrumentIdsOf(TECH_DERBY);
    // Moves the rivals mostly against each other, with 2 s between steps. A step of 0.3 gives the
    // second rival 0.1 - 0.3 / 3 = 0, and a step of -0.3 gives it 0.2.
    const auto fly = [&](std::initializer_list<double> steps) {
        for (const double step : steps) {
            controls().movePrice(rivals[0], step);
            controls().movePrice(rivals[1], 0.1 - step / 3);
            advance(2s);
        }
    };
    play({.layout = GetParam()});
    openBoard(TECH_DERBY);
    advance(2s);
    shootAs("race-start");

    tap(stage(), "bid_1");
    tap(stage(), "startBtn");
    // The steps add up to 1.3 for the first rival against about 0.27 for the second. Seven steps
    // take 14 s, and with the waits of 1.5 and 21 s the result is pictured after 36.5 s.
    fly({0.3, -0.1, 0.4, 0.2, -0.3, 0.5, 0.3});
    advance(1500ms);
    shootAs("race-leading");
    advance(21s);
    shootAs("race-won");

    tap(stage(), "replayBtn");
    advance(2s);
    // Backs the second rival this time, although the steps below again favour the first, so the
    // race is lost.
    tap(stage(), "selectTradeObject_1");
    tap(stage(), "btn_2");
    advance(2s);
    shootAs("race-second-pick");
    tap(stage(), "startBtn");
    fly({-0.2, 0.3, 0.4, -0.1, 0.5, 0.2, 0.3, -0.2, 0.4});
    advance(1500ms);
    shootAs("race-behind");
    // Nine steps take 18 s, so this wait is 4 s shorter than in the first race and the total is
    // again 36.5 s.
    advance(17s);
    shootAs("race-lost");

    tap(stage(), "nextBtn");
    advance(750ms);
    shootAs("race-swap");
    advance(3s);
    shootAs("race-next");
}

TEST_P(SideGameScenes, UpDown) {
    play({.layout = GetParam()});
    openBoard(UP_DOWN_CURRENCIES);
    advance(2500ms);
    shootAs("updown-proposals");

    const std::vector<int> instruments = standin::instrumentIdsOf(UP_DOWN_CURRENCIES);
    for (int index = 0; index < 4; ++index) {
        tap(panel(index), index % 2 == 0 ? "buyUpBtn" : "buyDownBtn");
        // Every price moves by the same 1, so the even panels, which bet on up, and the odd ones,
        // which bet on down, end differently.
        controls().movePrice(instruments[index], 1);
    }
    advance(51s);
    shootAs("updown-games");

    tap(panel(0), "collectBtn");
    advance(2s);
    server.failNext(REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_BUY, RESPONSE_ERROR_NOT_ENOUGH_COINS);
    tap(panel(0), "buyUpBtn");
    // The 5 s delay outlasts the wait before the picture, which therefore shows panel 0 after its
    // refusal and panel 1 still waiting for its reply.
    server.delayNext(REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_SELL, 5s);
    tap(panel(1), "backBtn");
    advance(1s);
    shootAs("updown-waiting");
}

TEST_P(SideGameScenes, UpDownWithPresets) {
    play({.layout = GetParam(), .level = 4});
    openBoard(UP_DOWN_CURRENCIES);
    // Only panels 1 and 2 are changed, so the first panel keeps its usual choice for comparison.
    tap(panel(1), "preset2");
    tap(panel(2), "preset3");
    advance(2500ms);
    shootAs("updown-presets");
}

INSTANTIATE_TEST_SUITE_P(Layouts, SideGameScenes, testing::Values(Layout::Device, Layout::Web));

} // namespace
} // namespace vq
