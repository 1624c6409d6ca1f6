/*
 * Plays through the trading board and pictures it at chosen moments, with every scene run in both
 * the device and the web layout. A scene prepares the account, market and prices through
 * controls() and server, opens a board, taps buttons on its numbered panels and moves time on with
 * advance() before shootBoard() takes the picture. Later pictures in a scene build on the trades
 * and waits before them, so changing an early step also shifts what the later ones show.
 */
#include "core/protocol/Protocol.h"
#include "data/actions/StoreRequests.h"
#include "data/model/SideGamesModel.h"
#include "standin/content/World.h"
#include "support/BoardTest.h"
#include "ui/popups/PopupManager.h"

namespace vq {

namespace {

// In a panel's own coordinates, so it has to go through that panel's localToGlobal() before it can
// be hovered.
constexpr Point INFO_ICON{156, 43};

class BoardScenes : public BoardTest, public testing::WithParamInterface<Layout> {
protected:
    // Set in the constructor so that the size is in place before a test body starts the game.
    BoardScenes() { setScreenSize(GetParam() == Layout::Web ? Size{1140, 938} : Size{1280, 960}); }

    // The suffix keeps the two runs of a scene from sharing a picture name: "gains" becomes
    // board-gains-web or board-gains-device.
    void shootBoard(const std::string& name) {
        shoot("board-" + name + (GetParam() == Layout::Web ? "-web" : "-device"));
    }

    // Gives the first instruments a position each, then sets their changes by the same index: {10,
    // 30, 60} puts 10 on instrument 0 and 60 on instrument 2. The board opens last, so its first
    // view already has these figures.
    void openWithPositions(const std::vector<double>& changes) {
        playWithStillPrices({.layout = GetParam(), .level = 12}, LONG_TERM_TECH);
        for (int index = 0; index < std::ssize(changes); ++index)
            controls().givePosition(accountId(), instrumentAt(index), 90'000);
        advance(1s);
        for (int index = 0; index < std::ssize(changes); ++index)
            setChange(index, changes[index]);
        openBoard(LONG_TERM_TECH);
    }

    // The failure is armed before the tap because it applies to the next buy request. Every
    // refusal therefore needs its own call.
    void refuseBuy(int index, int code) {
        server.failNext(REQUEST_TYPE_BUY_TA, code);
        tap(panel(index), "buyUpBtn");
        advance(1s);
    }
};

TEST_P(BoardScenes, SpeedTrading) {
    playOn(TECH, {.layout = GetParam()});
    shootBoard("speed-buy");

    tap(panel(1), "buyUpBtn");
    tap(panel(2), "buyDownBtn");
    tap(panel(3), "buyUpBtn");
    advance(450ms);
    shootBoard("speed-flip");

    setChange(1, 6);
    setChange(2, 2.4);
    setChange(3, -30);
    // Waits for the state itself, so the pictures that follow are timed from the bomb's start: the
    // fuse at 1600 ms and the explosion at 1600 + 1750 = 3350 ms.
    advanceUntil([&] { return panel(3).tradeState() == TradeObjectView::TRADE_STATE_BOMB; });
    advance(1600ms);
    shootBoard("speed-fuse");
    advance(1750ms);
    shootBoard("speed-explosion");
    advance(46s);
    shootBoard("speed-hurry");

    tap(panel(1), "sellBtn");
    advance(800ms);
    shootBoard("speed-sold");
}

TEST_P(BoardScenes, LongTerm) {
    play({.layout = GetParam(), .level = 30, .coins = 250000});
    const std::vector<int> ids = standin::instrumentIdsOf(LONG_TERM_TECH);
    controls().givePosition(accountId(), ids[1], 150000, 300);
    controls().givePosition(accountId(), ids[2], 2500, 1000, standin::DOWN);
    advance(3min);
    // Three minutes have gone by since the start, so popups opened meanwhile are cleared before
    // the panels are tapped.
    PopupManager::clear();
    openBoard(LONG_TERM_TECH);
    tap(panel(1), "tab2");
    tap(panel(3), "tab4");
    advance(1200ms);
    shootBoard("long-reveal");
    awaitRefresh();
    shootBoard("long");
    // The tooltip comes from resting a mouse on the icon, so only the web run goes on to picture
    // it.
    if (GetParam() == Layout::Device)
        return;
    hover(panel(3).localToGlobal(INFO_ICON));
    advance(1500ms);
    shootBoard("tooltip");
}

TEST_P(BoardScenes, Gains) {
    openWithPositions({10, 30, 60});
    shootBoard("gains");
}

TEST_P(BoardScenes, Losses) {
    openWithPositions({-10, -30, -60});
    shootBoard("losses");
}

TEST_P(BoardScenes, WaitingForPrices) {
    play({.layout = GetParam()});
    // Slowed only after play(), so that starting the game is not held up and the board's own
    // requests are the ones left waiting.
    server.setLatency(3s);
    openBoard(TECH);
    shootBoard("waiting");
}

TEST_P(BoardScenes, Beginner) {
    playOn(TECH, {.layout = GetParam(), .level = 1, .settings = {R"(DISABLE_TUTORIAL="1")"}});
    shootBoard("first-level");
    advance(22s);
    shootBoard("clue-call");
    advance(30s);
    shootBoard("clue-help");

    tap(panel(3), "tab2");
    // Armed after the tab is chosen and right before the buy, so the refusal meets this tap.
    server.failNext(REQUEST_TYPE_BUY_TA, 707);
    tap(panel(3), "buyBtn");
    advance(3s);
    shootBoard("clue-power-play");
}

TEST_P(BoardScenes, RefusalsAndClosedMarket) {
    controls().setMarketOpen(US, false);
    playWithStillPrices({.layout = GetParam(), .level = 4}, LONG_TERM_TECH);
    controls().setPowerPlay(accountId(), 0);
    // Sent after the value is set to 0, so that the reply can tell the game about it.
    SrvActionGetLeverageRechargeCountdown::sendSingletoneAction();
    openBoard(LONG_TERM_TECH);
    refuseBuy(0, 700);
    refuseBuy(1, 707);
    // This state is put on the panel directly, while the two before it come from refused requests.
    panel(2).updateTradeState(TradeObjectView::TRADE_STATE_ERROR_COINS_SELL_TO);
    advance(1s);
    shootBoard("refusals");
}

/// A new speed position shows its whole time before the automatic sale has listed it, and a refusal says why.
TEST_P(BoardScenes, NewSpeedPositionAndRefusal) {
    playOn(TECH, {.layout = GetParam()});
    // The 10 s delay outlasts the 2 s wait, so the picture is taken while the list is still on its
    // way.
    server.delayNext(REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST, 10s);
    tap(panel(0), "buyUpBtn");
    advance(2s);
    shootBoard("speed-unlisted");
    refuseBuy(1, 721);
    shootBoard("refusal-alert");
}

/// Figures far too wide for their boxes take a shorter form, or shrink, and never run off their cards.
TEST_P(BoardScenes, HugeFigures) {
    playWithStillPrices({.layout = GetParam(), .level = 30, .coins = 1e12}, LONG_TERM_TECH);
    controls().givePosition(accountId(), instrumentAt(0), 1'000'000'000'000, 1000);
    controls().givePosition(accountId(), instrumentAt(1), 999'999'999, 300, standin::DOWN);
    advance(1s);
    setChange(0, 40);
    setChange(1, 30);
    // Instrument 2 has no position here, so this change tests the width of the panel's figures
    // without a holding.
    setChange(2, 1e300);
    openBoard(LONG_TERM_TECH);
    tap(panel(2), "tab1");
    awaitRefresh();
    shootBoard("huge-figures");
}

/// The device shows the bonus game's figures without the fireworks.
TEST_P(BoardScenes, WonBonusGame) {
    playOn(TECH, {.layout = GetParam()});
    // No time left and a win make this a finished game. It goes straight into the model, without a
    // server reply.
    const auto game = Value::record({{"toId", instrumentAt(2)}, {"timeLeft", 0}, {"win", true}, {"change", 7}});
    SideGamesModel::instance().updateActiveGamesData(Value::list({game}));
    awaitRefresh();
    advance(1200ms);
    shootBoard("bonus-won");
}

INSTANTIATE_TEST_SUITE_P(Layouts, BoardScenes, testing::Values(Layout::Device, Layout::Web));

} // namespace

} // namespace vq
