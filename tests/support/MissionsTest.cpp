/*
 * Plays the missions on top of a still Tech board: tiles and popups are tapped, while trades are
 * made directly as actions. Every step waits until its effect shows, so a test can check right
 * after the call.
 */
#include "tests/support/MissionsTest.h"

#include "data/actions/TradingRequests.h"
#include "missions/MissionsSection.h"
#include "missions/model/MissionsModel.h"

namespace vq {

namespace {

constexpr auto UNTIL_AT_REST = 1100ms;
constexpr auto UNTIL_REFRESHED = 4s;

} // namespace

void MissionsTest::playWith(std::vector<int> missionIds, Player player) {
    // Offered before the game starts, so that these missions are the ones it loads first. The
    // player is a copy, so switching missions on leaves the caller's own unchanged.
    controls().offerMissions(std::move(missionIds));
    player.missions = true;
    playWithStillPrices(player, TECH);
    advance(UNTIL_AT_REST);
}

MissionsPanelView& MissionsTest::missionsPanel() {
    return *find<MissionsPanelView>(stage());
}

MissionsPanelItemView& MissionsTest::missionTile(int missionId) {
    // The model turns the id into a mission, and the panel then finds the view that belongs to it.
    return *missionsPanel().getMissionView(MissionsModel::instance().getMission(missionId));
}

void MissionsTest::togglePanel() {
    tap(missionsPanel().expandBtn());
    advance(UNTIL_AT_REST);
}

void MissionsTest::openMission(int missionId) {
    tapOnTile(missionId, "tileBackground");
}

void MissionsTest::tapInPopup(std::string_view name) {
    tap(*find<MissionsSection>(stage()), name);
    advance(UNTIL_AT_REST);
}

void MissionsTest::tapOnTile(int missionId, std::string_view name) {
    tap(missionTile(missionId), name);
    advance(UNTIL_AT_REST);
}

void MissionsTest::buy(int instrumentId) {
    make<SrvActionBuy>(instrumentId, BID, SrvActionBuy::BUY_DIRECTOPN_UP, 100);
    advance(UNTIL_AT_REST);
}

void MissionsTest::sell(int instrumentId) {
    make<SrvActionSell>(instrumentId);
    advance(UNTIL_AT_REST);
}

void MissionsTest::setGain(int instrumentId, double percent) {
    // A gain of -2 sets the price to 98. The wait is longer than after a tap, because the price
    // has to arrive with a refresh first.
    controls().setPrice(instrumentId, START_PRICE * (1 + percent / 100));
    advance(UNTIL_REFRESHED);
}

} // namespace vq
