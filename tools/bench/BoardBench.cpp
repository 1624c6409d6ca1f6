#include "standin/content/World.h"
#include "support/BoardTest.h"
#include "tools/bench/Bench.h"

namespace vq {

namespace {

constexpr int FRAMES = 120;

/// A board with four open positions at live prices, in the web layout.
class LiveBoard : public BoardTest {
protected:
    LiveBoard() {
        setScreenSize(BENCH_SCREEN);
        play({.layout = Layout::Web, .level = 10});
        standin::Direction direction = standin::UP;
        for (const int id : standin::instrumentIdsOf(LONG_TERM_TECH)) {
            controls().givePosition(accountId(), id, 1000, 500, direction);
            direction = direction == standin::UP ? standin::DOWN : standin::UP;
        }
        openBoard(LONG_TERM_TECH);
        awaitRefresh();
    }

    ~LiveBoard() override {
        for (int index = 0; index < board().numOfTradeObjects(); ++index)
            EXPECT_EQ(panel(index).tradeState(), TradeObjectView::TRADE_STATE_SELL);
    }
};

TEST_F(LiveBoard, FullRepaint) {
    FrameTimer frames(host());
    for (int frame = 0; frame < FRAMES; ++frame)
        frames.step([&] { stage().invalidateAll(); });
    report("board_full_repaint_vs_frame_copy", frames.mean() / frameCopyTime());
}

TEST_F(LiveBoard, AMinuteOfPlay) {
    FrameTimer frames(host());
    advance(1min);
    report("board_mean_frame_vs_frame_copy", frames.mean() / frameCopyTime());
    report("board_p99_frame_ms", frames.percentile(99).count());
}

TEST_F(LiveBoard, FourBannersAtOnce) {
    for (const int id : standin::instrumentIdsOf(LONG_TERM_TECH))
        controls().movePrice(id, +8);
    FrameTimer frames(host());
    advance(1min);
    report("board_banners_mean_frame_vs_frame_copy", frames.mean() / frameCopyTime());
    report("board_banners_p99_frame_ms", frames.percentile(99).count());
}

} // namespace

} // namespace vq
