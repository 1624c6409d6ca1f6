/*
 * Pictures the missions panel and its popups while missions are started, advanced, completed and
 * failed. begin() starts the game with a chosen list of missions, and the scenes then trade, move
 * prices or let time run to change their progress. The panel stays folded or open from one screen
 * to the next, so each togglePanel() depends on all the calls before it.
 */
#include "data/actions/StoreRequests.h"
#include "support/MissionsTest.h"

namespace vq {

namespace {

using namespace standin;

class MissionScenes : public MissionsTest, public testing::WithParamInterface<Layout> {
protected:
    // The list is taken by value and moved on, so callers can pass a braced list. Level 10 applies
    // unless a scene asks for another, as Beginner does.
    void begin(std::vector<int> missionIds, int level = 10) {
        playWith(std::move(missionIds), {.layout = GetParam(), .level = level});
    }
    void picture(const std::string& name) {
        shoot("missions-" + name + (GetParam() == Layout::Web ? "-web" : "-device"));
    }
    void start(int missionId) { tapOnTile(missionId, "playBtn"); }
};

TEST_P(MissionScenes, Beginner) {
    begin({FIRST_STEPS}, 2);
    picture("first-popup");
    tapInPopup("missionActionBtn");
    advance(1500ms);
    picture("panel-folded");
    togglePanel();
    // The pointer rests on the first item found, so the panel has to be unfolded before this.
    hover(*findAll<MissionsPanelItemView>(stage()).front());
    advance(1s);
    picture("panel-locked-slots");
    openBoard(TECH);
    awaitRefresh();
    picture("beginner-board-folded");
    togglePanel();
    picture("beginner-board-open");
}

TEST_P(MissionScenes, Action) {
    begin({FIRST_STEPS, QUICK_HANDS, DOUBLE_TAKE});
    openBoard(TECH);
    awaitRefresh();
    picture("board-open");
    buy(1);
    buy(2);
    sell(1);
    picture("progress");
    advance(5s);
    openMission(FIRST_STEPS);
    picture("action-details");
    // Sold while the details are still open, so that the progress notice is pictured on top of
    // them.
    sell(2);
    picture("progress-over-details");
    advance(5s);
    tapInPopup("missionCloseBtn");
    togglePanel();
    picture("board-folded");
    buy(3);
    sell(3);
    awaitRefresh(); // The sale went round the board, which catches up at its next poll.
    picture("completed");
    tap(stage(), "missionActionBtn");
    advance(700ms);
    picture("collecting");
}

TEST_P(MissionScenes, Yield) {
    begin({IN_THE_GREEN, TASTING_MENU, MOTHER_LODE});
    togglePanel();
    start(MOTHER_LODE);
    const int gold = instrumentIdsOf(10).front();
    // Set before the buy, so the position starts from a known price.
    controls().setPrice(gold, START_PRICE);
    buy(gold);
    // The gain rises from 3 to 6 to 11 through the scene, with a picture after every step.
    setGain(gold, 3);
    openMission(IN_THE_GREEN);
    advance(1s);
    picture("yield-details");
    tapInPopup("missionCloseBtn");
    setGain(gold, 6);
    picture("panel-yield");
    openMission(MOTHER_LODE);
    setGain(gold, 11);
    picture("yield-details-timed");
}

TEST_P(MissionScenes, Timed) {
    begin({BEAR_HUG, QUICK_HANDS, THE_LONG_VIEW});
    togglePanel();
    openMission(QUICK_HANDS);
    picture("new-timed");
    tapInPopup("missionActionBtn");
    // The waits from here to the failure add up to 160 + 4.5 + 15 = 179.5 s, besides any time the
    // helpers take. Changing one of them moves every later picture against the mission's clock.
    advance(160s);
    openMission(QUICK_HANDS);
    picture("action-details-timed");
    tapInPopup("missionCloseBtn");
    advance(4500ms);
    picture("panel-hurry");
    advance(15s);
    picture("failed");
    advance(5s);
    picture("panel-retry");
}

TEST_P(MissionScenes, OverOtherScreens) {
    begin({FIRST_STEPS, QUICK_HANDS, RIPE_FOR_PICKING});
    openWorld(SPEED_WORLD);
    picture("categories");
    // Opened once here and left open over the next two boards, until the last toggle folds it.
    togglePanel();
    picture("categories-open");
    openBoard(UP_DOWN_CURRENCIES);
    awaitRefresh();
    picture("up-down");
    openBoard(TECH_DERBY);
    awaitRefresh();
    picture("pair-race");
    togglePanel();
    picture("pair-race-folded");
}

TEST_P(MissionScenes, AmongBadges) {
    // The weekend and the closed market are set before the game starts, so it opens with both in
    // place.
    controls().setWeekend(true);
    controls().setMarketOpen(US, false);
    begin({FIRST_STEPS, QUICK_HANDS, DOUBLE_TAKE});
    controls().setPowerPlay(accountId(), 0);
    SrvActionGetLeverageRechargeCountdown::sendSingletoneAction();
    openBoard(LONG_TERM_TECH);
    awaitRefresh();
    picture("badges-open");
    togglePanel();
    picture("badges-folded");
}

// The empty prefix makes the full names start with MissionScenes, as in MissionScenes.Action/0,
// without the "Layouts/" that the other parameterised suites have. A name filter has to allow for
// this.
INSTANTIATE_TEST_SUITE_P(, MissionScenes, testing::Values(Layout::Device, Layout::Web));

} // namespace

} // namespace vq
