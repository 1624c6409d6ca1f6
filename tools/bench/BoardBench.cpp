/*
 * Measures how fast a trading board repaints and plays. The fixture opens a board with positions
 * in both directions, and each test times frames on it and reports them against a frame copy,
 * against Qt's scene graph or in milliseconds. For the comparison with Qt, the renderer's own draw
 * list is handed to a peer, whose picture must first nearly match. The fixture's destructor then
 * confirms that the positions stayed open throughout.
 */
#include "runtime/display/paint/LeafCanvas.h"
#include "runtime/display/paint/SceneWalker.h"
#include "standin/content/World.h"
#include "support/BoardTest.h"
#include "tools/bench/Bench.h"
#include "tools/bench/SceneGraphPeer.h"

namespace vq {

namespace {

constexpr int FRAMES = 120;
/// The peer draws items under masks and in other blend modes plainly, so a few pixels may differ.
constexpr double MOST_DIFFERING_SHARE = 0.02;

/// What the renderer would copy for the stage as it stands, its pictures all kept.
DrawList listOf(Stage& stage) {
    const double scale = stage.pixelScale();
    const Point origin = stage.pixelToStage({0, 0});
    // Maps a stage point p to (p - origin) * scale. At scale 2 with the origin at -10, the stage's
    // 0 lands on pixel 20.
    const Matrix toPixels{scale, 0, 0, scale, -origin.x * scale, -origin.y * scale};
    const QRect area(nearestPixel(toPixels.map(Point{})),
                     QSize(pixelsFor(stage.stageWidth() * scale), pixelsFor(stage.stageHeight() * scale)));
    SceneWalker::Motion motion{.now = loop().now().count(),
                               .usualShape =
                                   shapeOf(Matrix::scaling(stage.contentDensity().x, stage.contentDensity().y))};
    return SceneWalker::listScene(stage, toPixels, area, motion, {}).items;
}

double shareOfDifferentPixels(const QImage& one, const QImage& other) {
    // One common format without alpha lets both pictures be read as rows of QRgb below.
    const QImage first = one.convertToFormat(QImage::Format_RGB32);
    const QImage second = other.convertToFormat(QImage::Format_RGB32);
    // Pictures of different sizes count as wholly different, which also keeps the loops within
    // both.
    if (first.size() != second.size())
        return 1;
    int64_t differing = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            // A pixel is judged by its worst channel, and differences up to 2 are let pass: (1, 2,
            // 2) counts as equal, (0, 3, 0) as different.
            const int most = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                       std::abs(qBlue(a[x]) - qBlue(b[x]))});
            differing += most > 2;
        }
    }
    return double(differing) / (first.width() * first.height());
}

/// A board with four open positions at live prices, in the web layout.
class LiveBoard : public BoardTest {
protected:
    LiveBoard() {
        setScreenSize(BENCH_SCREEN);
        play({.layout = Layout::Web, .level = 10});
        // Alternating directions give the board both kinds of position.
        standin::Direction direction = standin::UP;
        for (const int id : standin::instrumentIdsOf(LONG_TERM_TECH)) {
            controls().givePosition(accountId(), id, 1000, 500, direction);
            direction = direction == standin::UP ? standin::DOWN : standin::UP;
        }
        openBoard(LONG_TERM_TECH);
        awaitRefresh();
    }

    // Runs after each test. Had a position closed on the way, the times would belong to a
    // different board from the one described.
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

TEST_F(LiveBoard, BesideQtsSceneGraph) {
    // Brings the frame up to date with the stage, since the peer is built from the stage's list
    // and then compared with this very frame.
    host().paint();
    SceneGraphPeer peer(listOf(stage()), host().frame().size(), stage().color());
    // A peer that drew something else would make the timing meaningless. The limit allows about
    // 41,000 of the 2,073,600 pixels of a 1920x1080 frame.
    EXPECT_LE(shareOfDifferentPixels(peer.grab(), host().frame()), MOST_DIFFERING_SHARE);

    // Medians, since the two are timed one after the other on a machine that others may share.
    FrameTimes ours;
    FrameTimes theirs;
    // The two take turns, so a slow spell of the machine affects both. Time is not advanced here,
    // so the peer's list still fits the stage.
    for (int frame = 0; frame < FRAMES; ++frame) {
        ours.add(timeOf([&] {
            stage().invalidateAll();
            host().paint();
        }));
        theirs.add(timeOf([&] { peer.repaint(); }));
    }
    // Below 1 means that this renderer is the faster one.
    report("board_full_repaint_vs_qgraphicsview", ours.percentile(50) / theirs.percentile(50));
}

TEST_F(LiveBoard, AMinuteOfPlay) {
    FrameTimer frames(host());
    advance(1min);
    report("board_mean_frame_vs_frame_copy", frames.mean() / frameCopyTime());
    // The 99th percentile shows rare slow frames that the mean hides. Frames without a paint are
    // in neither figure.
    report("board_p99_frame_ms", frames.percentile(99).count());
}

TEST_F(LiveBoard, FourBannersAtOnce) {
    // Moves the price of each instrument on the board before the timer starts, so the minute
    // measured begins with the changes already made.
    for (const int id : standin::instrumentIdsOf(LONG_TERM_TECH))
        controls().movePrice(id, +8);
    FrameTimer frames(host());
    advance(1min);
    report("board_banners_mean_frame_vs_frame_copy", frames.mean() / frameCopyTime());
    report("board_banners_p99_frame_ms", frames.percentile(99).count());
}

} // namespace

} // namespace vq
