/*
 * Exercises drawing, from sharing work between threads to caching pictures, by building small
 * scenes on a headless 200 by 150 screen and looking at what reaches an image. A test edits the
 * scene, moves time on with advance(), and renders into an image that survives from one render to
 * the next, so that a partial repaint lies over older pixels. The result is then compared with a
 * frame painted whole after invalidateAll(), probed at single pixels, or judged by how many
 * pictures were drawn. The stage, the picture cache and the drawing budget are shared by the steps
 * of a test, so the order of edits, waits and renders is part of what is tested. Views in motion
 * may be shown approximately, and settle() is called where the exact resting picture is wanted.
 */
#include "runtime/base/Numbers.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/PixelWork.h"
#include "runtime/display/ScaleBitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/paint/Parallel.h"
#include "runtime/display/paint/PictureCache.h"
#include "support/Boxes.h"
#include "support/HeadlessTest.h"

#include <QBuffer>
#include <QPainter>
#include <QRegion>
#include <numeric>

namespace vq {
namespace {

// Colours carry no alpha byte, as graphics take alpha apart from colour. Snapshots do hold it, so
// an opaque RED reads there as 0xFFFF0000.
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t BLUE = 0x0000FF;
constexpr uint32_t WHITE = 0xFFFFFF;

class Painter : public HeadlessTest {
protected:
    Painter() { setScreenSize({200, 150}); }

    QRegion render() { return stage().render(frame); }

    // Renders before it reads, so a probe also uses up pending damage and counts as a paint. Tests
    // that need the damaged region or a spent budget must call render() themselves first. The mask
    // drops the alpha byte that QImage::pixel adds, which lets the result be compared with the
    // plain colours above.
    uint32_t colorAt(int x, int y) {
        render();
        return frame.pixel(x, y) & WHITE;
    }

    // The circle is drawn around the view's own origin, so scaling or turning the disc leaves its
    // centre in place. It starts in the middle of the 200 by 150 frame.
    static Ref<Sprite> makeDisc(double radius, uint32_t color = WHITE) {
        const auto disc = make<Sprite>();
        disc->graphics().beginFill(color).drawCircle(0, 0, radius);
        disc->setPosition(100, 75);
        return disc;
    }

    // Must keep its pixels between renders, because render() repaints only the damaged region over
    // them. A test that swaps or clears it has to see that the stage paints it whole again.
    QImage frame{200, 150, QImage::Format_RGB32};
};

/// Changes a scene at random in every way that the painter knows.
class RandomEditor {
public:
    // The root takes index 0, which anyView() skips, so the root serves as a parent but is not
    // itself edited. At least one addView() must come before change(), or there is no view to
    // pick.
    explicit RandomEditor(Sprite& root) : m_views{&root} {}

    void addView() {
        const auto view = make<Sprite>();
        redraw(*view);
        view->setPosition(between(-20, 90), between(-20, 70));
        // Parents come from the first six entries only, the root included. That gives a few
        // crowded containers nested up to six deep, instead of one flat list or one long chain.
        m_views[pick(std::min<size_t>(m_views.size(), 6))]->addChild(view);
        m_views.push_back(view);
    }

    void change() {
        Sprite& view = anyView();
        // Only the chosen entry runs, so random numbers for the other edits are not drawn. Two
        // editors fed the same random sequence and the same calls therefore make the same edits,
        // which the comparison of two runs with and without a budget relies on. Adding, removing
        // or reordering an entry changes the scenes that follow.
        const std::function<void()> changes[] = {
            [&] { view.setPosition(between(-20, 120), between(-20, 90)); },
            [&] { view.setX(view.x() + between(-1, 1)); },
            [&] { view.setScaleX(between(-2, 2)); },
            [&] { view.setScale(between(0.5, 1.5)); },
            [&] { view.setRotation(pick(2) * between(0, 360)); },
            [&] { view.setRotationY(pick(2) * between(0, 360)); },
            [&] { view.setAlpha(between(0, 2)); },
            [&] { view.setVisible(pick(4) > 0); },
            [&] { view.setBlendMode(BlendMode(pick(3))); },
            [&] { view.setColorTransform(pick(2) ? ColorTransform::tint(anyColor(), 0.5) : ColorTransform{}); },
            [&] { view.setFilters(anyFilters()); },
            [&] {
                // Two picks in three clear the grid. The grid's 4 by 4 middle starts at 5, 5, and
                // fits even the smallest view that redraw() makes, which is at least 10 by 10.
                view.setScale9Grid(pick(3) ? std::nullopt : std::optional(Rect{5, 5, 4, 4}));
            },
            [&] { view.parent()->setChildIndex(&view, pick(view.parent()->numChildren())); },
            [&] { reparent(view); },
            [&] { remask(view); },
            [&] { redraw(view); },
        };
        changes[pick(std::size(changes))]();
    }

private:
    // The result is a valid index only while randomFraction() stays below 1 and count is above 0.
    // With a count of 6 and a fraction of 0.99 the product is 5.94, which stands for the last
    // index, 5.
    static int pick(size_t count) { return toInt(randomFraction() * count); }
    static double between(double low, double high) { return low + randomFraction() * (high - low); }
    static uint32_t anyColor() { return pick(0x1000000); }
    Sprite& anyView() { return *m_views[1 + pick(m_views.size() - 1)]; }

    static Filters anyFilters() {
        // The empty list stands here twice, so a third of the picks take filters away. Without
        // that, long runs of edits would leave nearly every view filtered.
        const Filters choices[] = {{},
                                   {GlowFilter{.color = anyColor(), .strength = 12}, DropShadowFilter{}},
                                   {},
                                   {BlurFilter{}},
                                   {GlowFilter{.inner = true}},
                                   {DropShadowFilter{}}};
        return choices[pick(std::size(choices))];
    }

    static void redraw(Sprite& view) {
        // Half of the shapes are fully opaque and half are partly see-through, so both a view that
        // hides what lies behind it and one that must blend with it turn up. The corners are
        // likewise square in half of the cases and rounded by 20 in the others.
        view.graphics().clear().beginFill(anyColor(), pick(2) ? 1 : between(0.2, 1));
        view.graphics().drawRoundRect(0, 0, between(10, 100), between(10, 90), pick(2) * 20);
    }

    void reparent(Sprite& view) {
        // Needs three entries in the list, thus at least two added views. Only the root and the
        // first two views take in moved ones, which keeps the tree shallow over many edits.
        Sprite& parent = *m_views[pick(3)];
        // A view must not move into its own descendant, as that would close the tree into a ring.
        if (!view.contains(&parent))
            parent.addChild(&view);
    }

    void remask(Sprite& view) {
        Sprite& mask = anyView();
        // A mask that contains the view is refused, so a view is not masked by its own ancestor.
        // Together with the coin toss, which also gives nullptr, well over half of the calls may
        // take a mask away. The cache flag on the next line is drawn on its own, so masks meet
        // both cached and uncached views.
        view.setMask(pick(2) || mask.contains(&view) ? nullptr : &mask);
        view.setCacheAsBitmap(pick(2));
    }

    // Holding references keeps a view usable for later edits whatever happens to its place in the
    // tree.
    std::vector<Ref<Sprite>> m_views;
};

TEST(SharedWork, JobsThatShareTheirOwnWorkDoEachPartOnce) {
    // The first job shares its parts again, as a large picture among small ones does with its bands.
    constexpr int JOBS = 12;
    constexpr int PARTS = 40;
    for (const Caller caller : {Caller::Helps, Caller::Waits}) {
        // One counter for each of the 12 outer jobs, then three for each of the 40 parts: 132 in
        // all. Part 39, piece 2 lands on 12 + 117 + 2 = 131, the last one. The counters are atomic
        // because pieces may run on several threads at once.
        std::vector<std::atomic<int>> done(JOBS + PARTS * 3);
        inParallel(
            JOBS,
            [&](int job) {
                if (job == 0) {
                    inParallel(
                        PARTS,
                        [&](int part) {
                            inParallel(
                                3, [&](int piece) { ++done[JOBS + part * 3 + piece]; }, caller);
                        },
                        caller);
                }
                ++done[job];
            },
            caller);
        // Reading the counters here relies on inParallel() returning only when its jobs, and those
        // they started in turn, are done. A count of 0 means a lost job and 2 a repeated one.
        EXPECT_TRUE(std::ranges::all_of(done, [](const std::atomic<int>& count) { return count == 1; }));
    }
}

TEST_F(Painter, APartialRepaintEqualsAFullOne) {
    // The uneven scale and the offset put the edges of views between pixels, where a damaged
    // region that is rounded too tightly would leave old pixels behind.
    stage().setViewport(0.93, {7, 5});
    int partialRepaints = 0;
    for (int round = 0; round < 8; ++round) {
        stage().removeChildren();
        RandomEditor editor(*stage().addChild(make<Sprite>()));
        for (int count = 0; count < 25; ++count)
            editor.addView();
        for (int step = 0; step < 60; ++step) {
            // Every tenth step makes twelve edits at once, so that changes in one frame also meet
            // each other. Every seventh waits 200 ms instead of a frame, which gives moving views
            // time to come to rest.
            for (int count = step % 10 == 0 ? 12 : 1; count > 0; --count)
                editor.change();
            advance(step % 7 == 0 ? 200ms : PAINT_FRAME);
            // As a host does, so that a change that asks for no paint is caught too.
            const QRegion damage = stage().needsPaint() ? render() : QRegion();
            partialRepaints += !damage.isEmpty() && damage != frame.rect();

            QImage whole(frame.size(), frame.format());
            // Magenta makes any pixel that the whole repaint fails to cover stand out as a
            // difference.
            whole.fill(Qt::magenta);
            stage().invalidateAll();
            // This render uses up the stage's damage although it goes to another image. The next
            // partial repaint of the kept frame still starts from the right pixels only because
            // the two images are equal, so the check below must end the test at the first
            // difference.
            stage().render(whole);
            ASSERT_TRUE(frame == whole) << "round " << round << ", step " << step;
        }
    }
    // Guards against a test that proves nothing: if the painter repainted the whole frame each
    // time, the comparisons would hold trivially. There are 8 times 60, or 480 steps, and more
    // than 200 of them must have repainted just a part.
    EXPECT_GT(partialRepaints, 200);
}

TEST_F(Painter, AFrameOutOfTimeLeavesPicturesToTheNextAndEndsEqualToAWholeOne) {
    const auto wholeFrame = [this] {
        QImage whole(frame.size(), frame.format());
        stage().invalidateAll();
        stage().settle(); // As for a screenshot.
        stage().render(whole);
        return whole;
    };
    const auto renderUntilComplete = [this] {
        int frames = 0;
        // The limit of 100 frames turns a stage that keeps asking for paint into a failed
        // comparison instead of an endless loop.
        for (; stage().needsPaint() && frames < 100; ++frames) {
            render();
            advance(PAINT_FRAME);
        }
        return frames;
    };
    render();
    Stage::setDrawingBudget(0ms); // One new picture a frame.

    const auto discs = stage().addChild(make<Sprite>());
    // Each disc has a colour of its own, from 0x102030 up to 0x60C120, because equal views share a
    // picture and would then cost the budget only once. The discs are spaced so that none covers
    // another, and each can be probed at its centre.
    for (int index = 0; index < 6; ++index)
        discs->addChild(makeDisc(8, 0x102030 * (index + 1)))->setPosition(15 + 30 * index, 20);
    // Large ones are drawn side by side, and none is begun once the time is up.
    for (int index = 0; index < 4; ++index)
        discs->addChild(makeDisc(20, 0x302010 * (index + 1)))->setPosition(25 + 50 * index, 100);
    render();
    EXPECT_TRUE(stage().needsPaint());
    EXPECT_EQ(colorAt(15 + 30 * 5, 20), 0u) << "the last small disc waits";
    EXPECT_EQ(colorAt(25 + 50 * 3, 100), 0u) << "and the last large one";
    // Ten discs were added and three renders have run since, counting the two probes. At one
    // picture a render, seven would still be owed, which is the limit here.
    EXPECT_LE(renderUntilComplete(), 7);
    EXPECT_TRUE(frame == wholeFrame());

    // Filters, masks and zooms with parts still missing must not keep an unfinished picture. The same edits are
    // played in a new process without a budget, whose cache holds no picture of the first.
    const auto play = [&](std::optional<Milliseconds> budget) {
        restartProcess();
        frame.fill(0);
        render();
        Stage::setDrawingBudget(budget);
        std::vector<QImage> frames;
        for (int round = 0; round < 4; ++round) {
            stage().removeChildren();
            const auto root = stage().addChild(make<Sprite>());
            root->setScale(0.4); // Small pictures are drawn one by one, and so many go to the next frame.
            RandomEditor editor(*root);
            for (int count = 0; count < 40; ++count)
                editor.addView();
            for (int step = 0; step < 30; ++step) {
                for (int count = step % 10 == 0 ? 12 : 1; count > 0; --count)
                    editor.change();
                // Frames are compared only once nothing is owed any more. In between, a run
                // without time rightly shows less than one with time.
                renderUntilComplete();
                frames.push_back(frame.copy());
            }
        }
        return frames;
    };
    const std::vector<QImage> outOfTime = play(0ms);
    const std::vector<QImage> whole = play(std::nullopt);
    ASSERT_EQ(outOfTime.size(), whole.size());
    // The index runs on over the rounds of 30 steps, so a reported step 45 is step 15 of the
    // second round.
    for (size_t step = 0; step < whole.size(); ++step)
        ASSERT_TRUE(outOfTime[step] == whole[step]) << "step " << step;
}

TEST_F(Painter, APreparedSnapshotDrawsNothingAnew) {
    Stage::setDrawingBudget(0ms);
    const auto discs = make<Sprite>();
    // Colours differ by one, so that the five discs cannot share a picture and five must be drawn.
    for (int index = 0; index < 5; ++index)
        discs->addChild(makeDisc(8, RED + index))->setPosition(10 + 20 * index, 10);
    int frames = 1;
    // Asking again within the same frame must neither draw another picture nor make the copy. Five
    // frames draw a disc each and the sixth makes the copy, hence the 6 expected below. The limit
    // of 10 ends the loop if the snapshot never gets ready.
    while (!BitmapData::prepareSnapshot(*discs, 100, 20) && frames < 10) {
        EXPECT_FALSE(BitmapData::prepareSnapshot(*discs, 100, 20)) << "one picture a frame, however often it asks";
        advance(PAINT_FRAME);
        ++frames;
    }
    EXPECT_EQ(frames, 6) << "a picture a frame, and the copy in a frame of its own";
    const uint64_t drawn = pictureCache().drawnCount();
    const auto copy = BitmapData::snapshot(*discs, 100, 20);
    // The count must stand still, as the snapshot is put together from what the preparation left.
    // The pixel probed next is the centre of the fifth disc, at 10 + 20 * 4 = 90, whose colour is
    // RED + 4.
    EXPECT_EQ(pictureCache().drawnCount(), drawn);
    EXPECT_EQ(copy->pixelAt({90, 10}), 0xFFFF0004u);
}

// A timer of one frame runs at the next beat, before that beat's frame is painted: what it draws counts for that frame,
// together with what was drawn just after the last one.
TEST_F(Painter, DrawingAtABeatCountsForTheFrameOfThatBeat) {
    Stage::setDrawingBudget(0ms);
    // The discs are not put on the stage, so the frames rendered below draw none of them, and the
    // count rises only through prepareSnapshot().
    const auto discs = make<Sprite>();
    for (int index = 0; index < 5; ++index)
        discs->addChild(makeDisc(8, RED + index))->setPosition(10 + 20 * index, 10);
    for (int frame = 0; frame < 200; ++frame) // Far from the start, where frames no longer fall on whole numbers.
        advance(PAINT_FRAME);
    render();
    const uint64_t drawn = pictureCache().drawnCount();
    EXPECT_FALSE(BitmapData::prepareSnapshot(*discs, 100, 20));
    EXPECT_EQ(pictureCache().drawnCount(), drawn + 1);
    advance(PAINT_FRAME);
    // Time has moved on a frame but nothing was painted since the last picture was drawn. Both
    // requests thus fall to the same coming frame, and the second draws nothing. The render below
    // ends that frame and frees the next picture.
    EXPECT_FALSE(BitmapData::prepareSnapshot(*discs, 100, 20));
    EXPECT_EQ(pictureCache().drawnCount(), drawn + 1) << "the frame to come has spent its budget";
    render();
    EXPECT_FALSE(BitmapData::prepareSnapshot(*discs, 100, 20));
    EXPECT_EQ(pictureCache().drawnCount(), drawn + 2);

    // So too after a frame that had nothing to paint.
    advance(PAINT_FRAME);
    host().paint();
    advance(PAINT_FRAME);
    EXPECT_FALSE(host().paint());
    // From here to the end two requests are made, yet the count may rise by only one, from drawn +
    // 2 to drawn + 3. An idle frame must neither leave the budget spent for good nor open a new
    // one for each request.
    EXPECT_FALSE(BitmapData::prepareSnapshot(*discs, 100, 20));
    advance(PAINT_FRAME);
    EXPECT_FALSE(BitmapData::prepareSnapshot(*discs, 100, 20));
    EXPECT_EQ(pictureCache().drawnCount(), drawn + 3);
}

TEST_F(Painter, OnlyWhatChangedIsRepainted) {
    stage().addChild(makeBox({0, 0, 200, 150}, BLUE));
    const auto box = stage().addChild(makeBox({10, 10, 20, 20}, RED));
    const auto hidden = stage().addChild(make<Sprite>());
    const auto spinner = hidden->addChild(makeDisc(10));
    hidden->setVisible(false);
    render();

    // Setting the value that is already there, and turning something inside a hidden container,
    // must not even ask for a paint.
    box->setX(10);
    spinner->setRotation(30);
    EXPECT_FALSE(stage().needsPaint());
    box->graphics().clear().beginFill(RED).drawRect(0, 0, 20, 20);
    // Clearing and drawing the same rectangle again counts as a change when it is made, but the
    // new frame turns out equal to the old, so nothing is repainted.
    EXPECT_TRUE(render().isEmpty());
    box->setX(100);
    // Both the place that was left and the one that was taken are damaged, and nothing between
    // them: 10 to 30 and 100 to 120 across.
    EXPECT_EQ(render(), QRegion(10, 10, 20, 20) + QRegion(100, 10, 20, 20));
}

/// A frame copies from the last one's list what lies in a part of the scene where nothing has changed. Each case
/// changes something deep in such a part, or around it, after frames that copied it.
TEST_F(Painter, AChangeDeepInACopiedPartShows) {
    // Members are initialised in the order written, so a container has to stand above its
    // children. On screen the cell covers 40 to 70 both ways and its neighbour starts at 55, 45.
    // They overlap, which is what makes a change of order show.
    struct Scene {
        Ref<Sprite> panel = makeBox({20, 20, 120, 100}, 0x203040);
        Ref<Sprite> row = panel->addChild(makeBox({10, 10, 90, 60}, 0x405060));
        Ref<Sprite> cell = row->addChild(makeBox({10, 10, 30, 30}, RED));
        Ref<Sprite> neighbour = row->addChild(makeBox({25, 15, 30, 30}, GREEN, 0.8));
        // Masks, which show nothing of their own.
        Ref<Sprite> nearMask = row->addChild(makeBox({15, 0, 20, 60}, WHITE, 0));
        Ref<Sprite> farHolder = makeBox({0, 0, 1, 1});
        // Lies in a container outside the panel, at 40 to 65 across and 30 to 55 down, so it cuts
        // the cell. Moving that container changes the cell's look although nothing inside the
        // panel was touched.
        Ref<Sprite> farMask = farHolder->addChild(makeBox({40, 30, 25, 25}, WHITE, 0));
        Ref<Sprite> ticker = makeBox({150, 130, 10, 10}, BLUE);
    };
    using Change = std::function<void(Scene&)>;
    const struct {
        const char* name;
        // An empty prepare means that the case starts from the plain scene. A state that must
        // already be part of the copied frames, such as a mask whose place changes later, belongs
        // in prepare and not in change.
        Change prepare;
        Change change;
    } cases[] = {
        {"its place", {}, [](Scene& s) { s.cell->setX(s.cell->x() + 7.4); }},
        {"its alpha", {}, [](Scene& s) { s.cell->setAlpha(0.4); }},
        {"its visibility", {}, [](Scene& s) { s.cell->setVisible(false); }},
        {"its content", {}, [](Scene& s) { s.cell->graphics().clear().beginFill(BLUE).drawCircle(5, 5, 8); }},
        {"its order", {}, [](Scene& s) { s.row->setChildIndex(s.cell, 1); }},
        {"its removal", {}, [](Scene& s) { s.cell->removeFromParent(); }},
        {"a new sibling",
         {},
         [](Scene& s) {
             s.row->addChild(makeBox({0, 0, 12, 12}, WHITE));
         }},
        {"a new mask", {}, [](Scene& s) { s.cell->setMask(s.nearMask); }},
        {"its mask's place", [](Scene& s) { s.cell->setMask(s.nearMask); }, [](Scene& s) { s.nearMask->setX(20); }},
        {"its mask's content", [](Scene& s) { s.cell->setMask(s.nearMask); },
         [](Scene& s) { s.nearMask->graphics().clear().beginFill(WHITE, 0).drawCircle(20, 20, 12); }},
        {"a sibling of a view under a round mask",
         [](Scene& s) {
             s.nearMask->graphics().clear().beginFill(WHITE, 0).drawCircle(20, 20, 12);
             s.cell->setMask(s.nearMask);
         },
         [](Scene& s) { s.neighbour->setX(30); }},
        {"the place of a far mask's container", [](Scene& s) { s.cell->setMask(s.farMask); },
         [](Scene& s) { s.farHolder->setX(-8); }},
        {"an ancestor's filter", {}, [](Scene& s) { s.row->setFilters({GlowFilter{.color = WHITE}}); }},
        {"a filtered ancestor's child", [](Scene& s) { s.row->setFilters({DropShadowFilter{}}); },
         [](Scene& s) { s.cell->setY(3); }},
        {"an ancestor's colour", {}, [](Scene& s) { s.panel->setColorTransform(ColorTransform::tint(GREEN, 0.5)); }},
        {"an ancestor's blend", {}, [](Scene& s) { s.row->setBlendMode(BlendMode::Add); }},
        {"an ancestor's place", {}, [](Scene& s) { s.panel->setX(s.panel->x() + 3.6); }},
        {"an ancestor's scale, which rests after a while", {}, [](Scene& s) { s.row->setScale(1.37); }},
        {"an ancestor's turn", {}, [](Scene& s) { s.row->setRotationY(40); }},
        {"an ancestor's grid",
         {},
         [](Scene& s) {
             s.row->setScale9Grid(Rect{20, 20, 40, 20});
             s.row->setScaleX(1.3);
         }},
    };
    for (const auto& [name, prepare, change] : cases) {
        SCOPED_TRACE(name);
        stage().removeChildren();
        // A new scene for each case, so that one case's change does not leak into the next.
        Scene scene;
        stage().addChild(scene.panel);
        stage().addChild(scene.farHolder);
        stage().addChild(scene.ticker);
        if (prepare)
            prepare(scene);
        render();
        // These frames copy the panel whole, and then the row's children but the one that moves.
        for (const double shift : {0, 1, 0}) {
            scene.ticker->setX(scene.ticker->x() - 1);
            scene.neighbour->setY(15 + shift);
            advance(PAINT_FRAME);
            render();
        }
        scene.ticker->setX(scene.ticker->x() - 1);
        change(scene);
        // The first wait shows the frame right after the change, when a scaled view may still
        // count as moving. The second gives it time to rest, when its picture may be replaced.
        // Both must equal a whole repaint.
        for (const Milliseconds wait : {PAINT_FRAME, Milliseconds(200)}) {
            advance(wait);
            EXPECT_FALSE(render().isEmpty());
            const QImage copied = frame;
            QImage whole(frame.size(), frame.format());
            whole.fill(Qt::magenta);
            stage().invalidateAll();
            stage().render(whole);
            EXPECT_TRUE(copied == whole);
            // Without this step the second wait could find nothing to paint, and the check that a
            // region was repainted would fail for cases that change nothing at rest.
            scene.ticker->setX(scene.ticker->x() - 1);
        }
    }
}

TEST_F(Painter, FramesThatCopyAPartKeepItsPictures) {
    const auto card = stage().addChild(makeBox({20, 20, 80, 60}, RED));
    card->setFilters({GlowFilter{}});
    // Its turned picture is kept only while frames use it.
    card->setRotationY(40);
    const auto ticker = stage().addChild(makeBox({150, 130, 10, 10}, BLUE));
    render();
    const uint64_t drawn = pictureCache().drawnCount();
    for (int frame = 0; frame < 4; ++frame) {
        ticker->setX(ticker->x() - 1);
        advance(PAINT_FRAME);
        EXPECT_FALSE(render().isEmpty());
    }
    // Copying the card's part of the frame must still count as using its pictures. Otherwise the
    // turned one would be dropped as unused and drawn again, which would raise the count.
    EXPECT_EQ(pictureCache().drawnCount(), drawn);
}

TEST_F(Painter, EqualViewsShareAPictureAndMovingDrawsNothingAnew) {
    const auto addGlowingDisc = [this] {
        const auto disc = stage().addChild(makeDisc(10));
        disc->setFilters({GlowFilter{}});
        return disc;
    };
    addGlowingDisc();
    render();
    const uint64_t drawn = pictureCache().drawnCount();
    const auto twin = addGlowingDisc();
    // The places cover a fraction of a pixel and both edges of the screen: at 195 the disc of
    // radius 10 reaches past the right edge, at -4.6 past the left. None of this, nor the alpha,
    // may need a picture other than the first disc's.
    for (const double x : {30.3, 195.0, -4.6}) {
        twin->setX(x);
        twin->setAlpha(0.5);
        EXPECT_FALSE(render().isEmpty());
    }
    EXPECT_EQ(pictureCache().drawnCount(), drawn);
}

TEST_F(Painter, AZoomingViewIsDrawnExactlyOnceItRests) {
    struct CountingShape : Shape {
        mutable int paints = 0;
        void paintContent(QPainter& painter) const override {
            ++paints;
            Shape::paintContent(painter);
        }
    };
    const auto view = stage().addChild(make<CountingShape>());
    view->graphics().beginFill(WHITE).drawCircle(20, 20, 20);
    for (int step = 0; step <= 60; ++step) {
        // The division is between whole numbers, so steps 0 and 1 share a scale, as do 2 and 3.
        // The scale climbs from 1 to 3.1 over 31 values, for which at most three paints are
        // allowed below. The shape must be shown from resampled pictures in between.
        view->setScale(1 + step / 2 * 0.07); // Every other frame, as a clip would.
        advance(PAINT_FRAME);
        render();
    }
    EXPECT_LE(view->paints, 3);

    const QImage moving = frame.copy();
    for (int frames = 0; frames < 20 && stage().needsPaint(); ++frames) {
        advance(PAINT_FRAME);
        render();
    }
    EXPECT_FALSE(stage().needsPaint());
    // The last moving frame has to differ from the resting one, or the exact redraw was not put to
    // the test.
    EXPECT_FALSE(frame == moving);
    const auto fresh = make<Shape>();
    fresh->graphics().beginFill(WHITE).drawCircle(20, 20, 20);
    fresh->setScale(view->scaleX());
    view->removeFromParent();
    stage().addChild(fresh);
    // The old view and a new one that was never zoomed change places in one frame. An empty region
    // shows that the rested picture is the same as one drawn directly at that scale, with no trace
    // of the zoom.
    EXPECT_TRUE(render().isEmpty());
}

TEST_F(Painter, AMovingViewShowsWhereItWillRest) {
    const auto view = stage().addChild(makeDisc(30, RED));
    view->addChild(makeBox({0, -40, 50, 30}, BLUE));
    render();
    for (const Matrix& placement : {Matrix{1.1, 0, 0, 0.7, 100, 75}, Matrix{-1, 0, 0, -1.1, 10, 140},
                                    Matrix::rotation(33).then(Matrix::translation(90, 20))}) {
        view->setMatrix(placement);
        render();
        const QImage moving = frame.copy();
        stage().settle();
        render();
        const auto isFar = [](uchar a, uchar b) { return std::abs(a - b) > 150; };
        EXPECT_FALSE(frame == moving);
        // Pairs up the bytes of the two frames and counts those that differ by more than 150. The
        // bytes become int before they are subtracted, so the difference can be negative and abs()
        // works. Soft edges may differ slightly, but a view shown a pixel or more out of place
        // would push the count past 20.
        EXPECT_LT(std::inner_product(moving.bits(), moving.bits() + moving.sizeInBytes(), frame.constBits(), 0,
                                     std::plus(), isFar),
                  20);
    }
}

/// A popup flies in at one and a half times its size while it fades in, inside a view that is stretched unevenly, as
/// the whole game is on a wide screen. Its parts note the largest scale that they are drawn at.
class FlyingPopup : public Painter {
protected:
    struct NotingShape : Shape {
        mutable int paints = 0;
        mutable Point largestScale;
        // Reads the scale from the diagonal of the painter's transform, which equals the scale as
        // long as nothing is turned. The fixture only scales and moves, so that holds here.
        void paintContent(QPainter& painter) const override {
            ++paints;
            largestScale = {std::max(largestScale.x, painter.transform().m11()),
                            std::max(largestScale.y, painter.transform().m22())};
            Shape::paintContent(painter);
        }
    };

    static constexpr Point STRETCH{2, 1.25};
    static constexpr double FLIGHT_SCALE = 1.5;
    static constexpr int FLIGHT_FRAMES = 60;

    FlyingPopup() {
        stage().setStageSize({400, 300});
        frame = QImage(400, 300, QImage::Format_RGB32);
        stage().setContentScale(STRETCH.x, STRETCH.y);
        const auto game = stage().addChild(make<Sprite>());
        game->setScaleX(STRETCH.x);
        game->setScaleY(STRETCH.y);
        popup = game->addChild(make<Sprite>());
        // The stretch takes 100, 120 to 200, 150, the middle of the 400 by 300 frame.
        popup->setPosition(100, 120);
        body = addPart(*popup, {-70, -50, 140, 100}, RED);
        // Evenly stretched on screen, unlike the game, by what holds it.
        const auto banner = popup->addChild(make<Sprite>());
        // 1.6 times the game's 1.25 gives 2, the same as across. The ribbon thus rests at 2 by 2
        // and the body at 2 by 1.25, so that both an evenly and an unevenly scaled part are
        // covered.
        banner->setScaleY(1.6);
        ribbon = addPart(*banner, {-70, -45, 140, 80}, BLUE);
    }

    static Ref<NotingShape> addPart(Sprite& holder, const Rect& place, uint32_t color) {
        const auto part = holder.addChild(make<NotingShape>());
        part->graphics().beginFill(color).drawRoundRect(place.x, place.y, place.width, place.height, 12);
        part->graphics().beginFill(WHITE).drawCircle(place.center().x, place.center().y, 10);
        return part;
    }

    void placeAt(int step) {
        // Step 30 of 60 gives a scale of 1.25 and an alpha of 0.5. Step 60 gives 1 and 1, the
        // state at rest.
        const double done = double(step) / FLIGHT_FRAMES;
        popup->setScale(FLIGHT_SCALE - (FLIGHT_SCALE - 1) * done);
        popup->setAlpha(done);
    }

    /// Flies it in, waiting `slowness` after its first frame as a slow frame would. Returns the frame of mid-flight.
    QImage flyIn(Milliseconds slowness) {
        QImage midFlight;
        for (int step = 1; step <= FLIGHT_FRAMES; ++step) {
            placeAt(step);
            advance(PAINT_FRAME);
            render();
            if (step == 1) {
                // Renders a second time with the popup still where step 1 put it, at almost one
                // and a half times its size. Taking this pause for rest would keep an enlarged
                // picture, which the notes of the parts would reveal.
                advance(slowness);
                render();
            }
            if (step == FLIGHT_FRAMES / 2)
                midFlight = frame.copy();
        }
        for (int frames = 0; frames < 20 && stage().needsPaint(); ++frames) {
            advance(PAINT_FRAME);
            render();
        }
        return midFlight;
    }

    /// Each part was drawn once, and never larger than at rest.
    void expectDrawnOnceAtRestingSize() {
        for (const NotingShape* part : {body.get(), ribbon.get()}) {
            const Point resting{STRETCH.x * part->parent()->scaleX(), STRETCH.y * part->parent()->scaleY()};
            EXPECT_EQ(part->paints, 1);
            EXPECT_LE(part->largestScale.x, resting.x * 1.01);
            EXPECT_LE(part->largestScale.y, resting.y * 1.01);
        }
    }

    /// At rest the frame is exactly what a fresh one shows, and in mid-flight nearly.
    void expectRightAtRestAndNearlyInFlight(const QImage& midFlight) {
        EXPECT_FALSE(stage().needsPaint());
        QImage fresh(frame.size(), frame.format());
        stage().invalidateAll();
        stage().settle();
        stage().render(fresh);
        EXPECT_TRUE(frame == fresh);

        // Puts the popup back at step 30, the one whose frame flyIn() returned, and settles it.
        // This gives the exact picture for the approximate one to be measured against.
        placeAt(FLIGHT_FRAMES / 2);
        stage().settle();
        render();
        int farPixels = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb one = frame.pixel(x, y);
                const QRgb other = midFlight.pixel(x, y);
                // A pixel is far off if any one of its channels differs by more than 100. Fewer
                // than 100 of the 120,000 pixels may be, which leaves room for soft edges but not
                // for a misplaced part.
                farPixels += std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                                       std::abs(qBlue(one) - qBlue(other))}) > 100;
            }
        }
        EXPECT_FALSE(frame == midFlight);
        EXPECT_LT(farPixels, 100);
    }

    Ref<Sprite> popup;
    Ref<NotingShape> body;
    Ref<NotingShape> ribbon;
};

TEST_F(FlyingPopup, IsNotKeptEnlargedWhereTheScreenIsStretchedUnevenly) {
    const QImage midFlight = flyIn(PAINT_FRAME);
    expectDrawnOnceAtRestingSize();
    expectRightAtRestAndNearlyInFlight(midFlight);
}

// A paint may come before the flight's next step, as after a slow frame. That is no rest.
TEST_F(FlyingPopup, IsNotKeptEnlargedAfterASlowFrame) {
    const QImage midFlight = flyIn(200ms);
    expectDrawnOnceAtRestingSize();
    expectRightAtRestAndNearlyInFlight(midFlight);
}

// Large pictures are drawn, filtered and painted in bands, around whatever is opaque.
TEST_F(Painter, LargePicturesShowNoSeams) {
    constexpr int SIDE = 900;
    stage().setStageSize({SIDE, SIDE});
    frame = QImage(SIDE, SIDE, QImage::Format_RGB32);
    const auto bar = stage().addChild(make<Shape>());
    // The bar reaches 60 beyond the frame at top and bottom, which keeps its rounded ends and the
    // ends of its shadow out of sight. What is left looks the same in each row, so a seam between
    // bands shows as a row that differs from row 0.
    bar->graphics().lineStyle(3, RED).beginFill(BLUE).drawRoundRect(200.3, -60, 400, SIDE + 120, 10);
    bar->setFilters({DropShadowFilter{.distance = 9, .color = WHITE, .blurX = 8, .blurY = 8, .quality = 2},
                     GlowFilter{.color = RED, .blurX = 6, .blurY = 6, .strength = 12}});
    stage().addChild(makeBox({300, 0, 500, SIDE}, WHITE))->setAlpha(0.5);
    const auto expectEqualRows = [&] {
        render();
        // The first pixel lies left of the bar and the second inside it. A blank frame, whose rows
        // are equal too, fails here.
        EXPECT_NE(frame.pixel(100, 0), frame.pixel(250, 0));
        // The assertion leaves only this lambda at the first bad row. The test then goes on with
        // its next state.
        for (int y = 1; y < SIDE; ++y)
            ASSERT_EQ(frame.copy(0, y, SIDE, 1), frame.copy(0, 0, SIDE, 1)) << "row " << y;
    };
    expectEqualRows();
    bar->setScaleX(1.1); // Now it is resampled.
    expectEqualRows();
    bar->setScaleX(1);
    render();
    const QRgb plain = frame.pixel(250, 0);
    bar->setColorTransform({.redMultiplier = 0, .blueOffset = -128}); // Recoloured in bands of rows, as is the blank.
    expectEqualRows();
    EXPECT_NE(frame.pixel(250, 0), plain);
}

TEST_F(Painter, KeptPicturesStayWithinTheirBudget) {
    const auto box = stage().addChild(make<Sprite>());
    for (uint32_t color = 1; color <= 16; ++color) {
        // Each colour needs a new picture. At four bytes a pixel one of 1500 by 1500 takes
        // 9,000,000 bytes, so sixteen kept whole would come to 144 million.
        box->graphics().clear().beginFill(color).drawRoundRect(0, 0, 1500, 1500, 2);
        EXPECT_EQ(colorAt(5, 5), color);
        EXPECT_LE(pictureCache().bytes(), PictureCache::BUDGET_BYTES);
    }
}

// The old screen's pictures go while the new one is drawn, rather than after it, so that the two are never all kept.
TEST(PictureCacheTest, ANewScreenTakesTheRoomOfTheOld) {
    constexpr uint64_t PICTURES = 8;
    // 1024 by 2048 pixels of four bytes are 8,388,608 bytes, or 8 << 20.
    constexpr size_t PICTURE_BYTES = 8 << 20;
    const auto picture = [] { return KeptPicture{QImage(1024, 2048, QImage::Format_ARGB32_Premultiplied)}; };
    PictureCache cache;
    // Weak pointers let the test see when a picture is gone without keeping it alive itself. The
    // new screen is held by strong ones, as a frame would hold what it shows.
    std::vector<std::weak_ptr<const KeptPicture>> oldScreen;
    for (uint64_t key = 0; key < PICTURES; ++key)
        oldScreen.push_back(cache.keep(key, PictureCache::Life::Lasting, picture()));
    cache.endFrame();

    std::vector<SharedPicture> newScreen;
    for (uint64_t key = PICTURES; key < 2 * PICTURES; ++key) {
        newScreen.push_back(cache.keep(key, PictureCache::Life::Lasting, picture()));
        // Checked after each new picture and not once at the end: one picture above a full screen
        // is allowed at any moment, so an old one must go for nearly each new one.
        EXPECT_LE(cache.bytes(), (PICTURES + 1) * PICTURE_BYTES);
    }
    EXPECT_TRUE(std::ranges::all_of(oldScreen, &std::weak_ptr<const KeptPicture>::expired));
    EXPECT_TRUE(std::ranges::all_of(newScreen, [&cache](const SharedPicture& kept) { return cache.has(kept->key); }));
}

// A screen a little heavier than the room, with something new in every frame, such as a store over a portfolio: the
// oldest pictures are those that the frame needs next, so dropping them would have each frame draw the screen anew.
TEST(PictureCacheTest, AScreenThatNeedsMoreThanTheRoomIsNotDrawnAnewEveryFrame) {
    constexpr uint64_t PICTURES = 7;
    const auto picture = [] { return KeptPicture{QImage(1024, 2048, QImage::Format_ARGB32_Premultiplied)}; };
    PictureCache cache;
    uint64_t drawnLastFrame = 0;
    for (uint64_t frame = 0; frame < 10; ++frame) {
        const uint64_t drawnBefore = cache.drawnCount();
        // Keys from 100 on do not meet the lasting keys 0 to 6, so this picture is new in each
        // frame. Holding the results in this list until after endFrame() means that the whole
        // screen is in use at once.
        std::vector<SharedPicture> shown{cache.get(100 + frame, PictureCache::Life::Fleeting, picture)};
        for (uint64_t key = 0; key < PICTURES; ++key)
            shown.push_back(cache.get(key, PictureCache::Life::Lasting, picture));
        cache.endFrame();
        drawnLastFrame = cache.drawnCount() - drawnBefore;
    }
    // Only the tenth frame counts, as the first has to draw all eight pictures. If the lasting
    // ones were dropped in the order of their age, this would be 8 instead of 1.
    EXPECT_EQ(drawnLastFrame, 1);
    // Nine pictures and one spare mebibyte, 73 MiB in all: the screen of eight may be kept
    // together with one picture of an earlier frame, but pictures of past frames must not pile up.
    EXPECT_LE(cache.bytes(), (PICTURES + 2) * (8 << 20) + (1 << 20));
}

TEST_F(Painter, AbsurdMeasuresDoNoHarm) {
    const auto view = stage().addChild(makeDisc(10));
    // Covers zero, a negative, a value next to zero, large ones, one whose square overflows a
    // double, and not-a-number. No pixel is checked here: the test passes if the drawing returns.
    // The figures pile up over the loop, so later measures are drawn on top of earlier ones.
    for (const double measure : {0.0, -1.0, 1e-300, 900.0, 1e9, 1e300, NOT_A_NUMBER}) {
        view->graphics().lineStyle(measure).drawRect(0, 0, measure, 5).lineTo(measure, 3).drawWedge({}, 5, 0, measure);
        render();
        view->setScale(measure);
        stage().settle();
        render();
        view->setZ(-measure);
        render();
        // Back to a plain scale and depth, so that the next figures are rendered visibly and not
        // hidden by a leftover scale.
        view->setScale(1);
        view->setZ(0);
    }
    view->graphics().clear().beginFill(WHITE).drawCircle(0, 0, 10);
    for (const double measure : {-1.0, 1e300, NOT_A_NUMBER}) {
        view->setFilters({DropShadowFilter{measure, measure, 0, measure, measure, measure, measure, -3},
                          ColorMatrixFilter{ColorMatrix().adjustHue(measure).adjustContrast(measure)}});
        view->setColorTransform({.redMultiplier = measure, .greenOffset = measure});
        render();
        // Even with a width that is negative, huge or not a number, a snapshot must give an object
        // and not null.
        EXPECT_TRUE(BitmapData::snapshot(*view, measure, 1));
    }
}

TEST_F(Painter, FiguresLieWhereTheirMeasuresSay) {
    QImage halves(20, 10, QImage::Format_ARGB32_Premultiplied);
    halves.fill(0xFFFF0000);
    // The pointer is cast before 10 is added, so it moves by ten pixels and not ten bytes. The
    // right half of each row turns green.
    for (int y = 0; y < 10; ++y)
        std::fill_n(reinterpret_cast<uint32_t*>(halves.scanLine(y)) + 10, 10, 0xFF00FF00);
    const auto tile = make<BitmapData>(halves, Size{20, 10});

    const auto shape = stage().addChild(make<Shape>());
    Graphics& pen = shape->graphics();
    const std::function<void()> figures[] = {
        [&] { pen.beginFill(WHITE).drawRoundRect(0, 0, 100, 100, 40); },
        [&] { pen.beginFill(WHITE).drawRect(0, 0, 100, 100).drawRect(25, 25, 50, 50); },
        [&] {
            // Angles are in degrees from the positive x axis and grow clockwise, as y points down.
            // The wedge starts at -90, straight up, and sweeps 90 to the right.
            pen.beginFill(WHITE).drawWedge({100, 75}, 50, -90, 90);
        },
        [&] {
            // Five points between the radii 10 and 40, the first one straight up. The probe at
            // 100, 50 lies inside that point, while 118, 51 falls in the gap beside it.
            pen.beginFill(WHITE).drawStar({100, 75}, 5, 10, 40, -90);
        },
        [&] { pen.beginBitmapFill(*tile).drawRect(0, 0, 200, 150); },
    };
    // Row n belongs to figure n above, so the two lists must change together. For the rounded
    // corner, pixel 8, 8 is about 16 from the centre of a corner of radius 20, hence inside. With
    // a radius of 40 it would be about 45 from the centre and outside.
    const std::vector<std::pair<Point, uint32_t>> pixels[] = {
        {{{8, 8}, WHITE}, {{4, 4}, 0}, {{50, 1}, WHITE}}, // The corner's 40 is a diameter.
        {{{10, 10}, WHITE}, {{50, 50}, 0}},
        {{{120, 55}, WHITE}, {{80, 55}, 0}, {{120, 95}, 0}}, // From 12 o'clock, a quarter clockwise.
        {{{100, 50}, WHITE}, {{118, 51}, 0}, {{100, 75}, WHITE}},
        {{{5, 5}, RED}, {{15, 5}, GREEN}, {{25, 145}, RED}, {{135, 75}, GREEN}},
    };
    for (size_t index = 0; index < std::size(figures); ++index) {
        pen.clear();
        figures[index]();
        for (const auto& [point, color] : pixels[index])
            EXPECT_EQ(colorAt(toInt(point.x), toInt(point.y)), color)
                << "figure " << index << " at " << point.x << ", " << point.y;
    }
}

TEST_F(Painter, AlphaBlendsAndColours) {
    stage().setColor(0x404040);
    const auto holder = stage().addChild(make<Sprite>());
    const auto box = holder->addChild(makeBox({0, 0, 50, 50}, 0x800000));
    box->setAlpha(3);
    holder->setAlpha(0.5);
    // The box's alpha of 3 is cut to 1 before the holder's 0.5 is applied: red is 0x80 / 2 + 0x40
    // / 2 = 0x60. Multiplying first would give 1.5, and the box would cover the ground fully.
    EXPECT_EQ(colorAt(5, 5), 0x602020u);
    EXPECT_EQ(box->alpha(), 3) << "clamped only when painted";
    holder->setAlpha(1);
    holder->setBlendMode(BlendMode::Add);
    // Add gives 0x80 + 0x40 = 0xC0 in red and leaves the ground's 0x40 in the others. Screen,
    // checked next, gives 255 - 127 * 191 / 255, about 160 or 0xA0.
    EXPECT_EQ(colorAt(5, 5), 0xC04040u);
    holder->setBlendMode(BlendMode::Screen);
    EXPECT_NEAR(colorAt(5, 5) >> 16, 0xA0, 1);
    holder->setBlendMode(BlendMode::Normal);
    holder->setColorTransform({.greenMultiplier = 0});
    box->setColorTransform(ColorTransform::tint(0x11FF33));
    // The child's tint is applied before the holder's transform: the box becomes 0x11FF33, then
    // loses its green. In the other order the green would come back.
    EXPECT_EQ(colorAt(5, 5), 0x110033u);
    holder->setColorTransform({});
    holder->setFilters({ColorMatrixFilter{ColorMatrix().adjustSaturation(-100).adjustBrightness(10)}});
    EXPECT_EQ(colorAt(5, 5), 0xC8C8C8u);
}

TEST_F(Painter, ScaledColoursAreCappedAsTheirUnpremultipliedChannels) {
    stage().setColor(0x404040);
    const auto box = stage().addChild(makeBox({0, 0, 50, 50}, 0xC08040, 0.5));
    // The channels follow from box colours 192, 128 and 64 at half alpha over a ground of 64. In
    // the last case red doubles to 384 and is capped at 255. At an alpha of 0.25 that gives 63.75
    // + 48 = 111.75, where an uncapped red would give 144.
    const struct {
        ColorTransform transform;
        std::array<double, 3> channels;
    } cases[] = {
        {{.redMultiplier = 0.3, .greenMultiplier = 0.3, .blueMultiplier = 0.3}, {61, 51, 41.5}},
        {{.redMultiplier = 1.2, .greenMultiplier = 1.2, .blueMultiplier = 1.2}, {147, 109, 70.5}},
        {{.redMultiplier = 2, .greenMultiplier = 2, .blueMultiplier = 2, .alphaMultiplier = 0.5}, {111.75, 111.75, 80}},
    };
    for (const auto& [transform, channels] : cases) {
        box->setColorTransform(transform);
        const uint32_t color = colorAt(5, 5);
        EXPECT_NEAR(color >> 16, channels[0], 1.5) << transform.redMultiplier;
        EXPECT_NEAR((color >> 8) & 0xFF, channels[1], 1.5) << transform.redMultiplier;
        EXPECT_NEAR(color & 0xFF, channels[2], 1.5) << transform.redMultiplier;
    }
}

TEST_F(Painter, AMaskClipsByShapeUnlessBothAreCached) {
    const auto box = stage().addChild(makeBox({0, 0, 200, 150}, RED));
    const auto mask = stage().addChild(make<Shape>());
    // The mask's fill has an alpha of 0 and still lets the box through, as only its outline
    // matters here. Pixel 15, 15 is about 49 from the centre, outside the radius of 40.
    mask->graphics().beginFill(GREEN, 0).drawCircle(50, 50, 40);
    box->setMask(mask);
    EXPECT_EQ(colorAt(50, 50), RED);
    EXPECT_EQ(colorAt(15, 15), 0u);

    mask->graphics().clear().beginFill(GREEN, 0.5).drawRect(0, 0, 30, 30);
    EXPECT_EQ(colorAt(15, 15), RED);
    EXPECT_EQ(colorAt(50, 50), 0u);
    box->setCacheAsBitmap(true);
    mask->setCacheAsBitmap(true);
    // With both views cached the mask's own alpha counts: half of 0xFF over black is 0x80. Before,
    // the same half-transparent fill let the full red through.
    EXPECT_EQ(colorAt(15, 15), 0x800000u);
}

TEST_F(Painter, AStrongGlowIsARoundOutlineThatGrowsWithTheView) {
    const auto disc = stage().addChild(makeDisc(10));
    disc->setFilters({GlowFilter{.color = RED, .blurX = 10, .blurY = 10, .strength = 1000}});
    disc->setScale(3);
    render();
    for (int degrees = 0; degrees < 360; degrees += 15) {
        // The scaled disc ends at radius 30. The outline must still be solid at 44.5 and gone at
        // 47.5, in 24 directions, so a glow that spread as a square, or one that ignored the scale
        // of 3, would fail.
        const auto colorAtRadius = [&](double radius) {
            const Point point = disc->position() + Matrix::rotation(degrees).map(Point{radius, 0});
            return colorAt(toInt(point.x), toInt(point.y));
        };
        EXPECT_EQ(colorAtRadius(28), WHITE) << degrees;
        EXPECT_EQ(colorAtRadius(44.5), RED) << degrees;
        EXPECT_EQ(colorAtRadius(47.5), 0u) << degrees;
    }
}

TEST_F(Painter, ShadowsFallOutsideOrInsideAndEmptyFiltersDoNothing) {
    const auto box = stage().addChild(makeBox({50, 50, 40, 40}));
    render();
    const QImage plain = frame.copy();
    box->setFilters(
        {GlowFilter{.strength = 0}, GlowFilter{.blurX = 0, .blurY = 0}, BlurFilter{.blurX = 0, .blurY = 0}});
    render();
    EXPECT_TRUE(frame == plain);

    // An angle of 90 points down, so the unblurred shadow of the box at 50 to 90 covers 60 to 100.
    // Row 99 is its last. As an inner shadow it fills the box's top ten rows instead, hence blue
    // at 55 and white at 65.
    DropShadowFilter shadow{.distance = 10, .angle = 90, .color = BLUE, .blurX = 0, .blurY = 0};
    box->setFilters({shadow});
    EXPECT_EQ(colorAt(60, 55), WHITE);
    EXPECT_EQ(colorAt(60, 99), BLUE);
    shadow.inner = true;
    box->setFilters({shadow});
    EXPECT_EQ(colorAt(60, 55), BLUE);
    EXPECT_EQ(colorAt(60, 65), WHITE);
    EXPECT_EQ(colorAt(60, 99), 0u);

    box->setFilters({BlurFilter{.blurX = 9, .blurY = 0}});
    // A window of nine pixels around column 49 spans 45 to 53, and the box fills columns 50 to 53
    // of it. That is 255 * 4 / 9 = 113, or 0x71. The vertical blur is 0, so nothing spreads to the
    // row above the box.
    EXPECT_EQ(colorAt(49, 60), 0x717171u) << "four ninths";
    EXPECT_EQ(colorAt(60, 49), 0u);
}

TEST_F(Painter, AChangeOnAShadowedPanelLeavesTheShadowAlone) {
    const auto panel = stage().addChild(make<Sprite>());
    panel->setPosition(20, 10);
    panel->graphics().beginFill(WHITE).drawRoundRect(0, 0, 150, 110, 30);
    // Sticks out of the panel by 10 on the left and is half transparent, so the shadow follows
    // more than the panel's own shape.
    panel->addChild(makeBox({-10, 20, 30, 10}, GREEN, 0.5));
    const auto needle = panel->addChild(makeBox({50, 50, 10, 10}, RED));
    const auto masked = panel->addChild(makeBox({90, 50, 40, 40}, RED));
    masked->setMask(panel->addChild(makeDisc(20)));
    const DropShadowFilter shadow{.distance = 6, .color = BLUE, .blurX = 9, .blurY = 9};
    panel->setFilters({shadow});
    render();
    needle->setX(60);
    // The needle goes from 70 to 80 across on screen, and only the two places side by side are
    // repainted. It stays within the panel's opaque area, so the outline that casts the shadow is
    // the same and the shadow need not be drawn again.
    EXPECT_EQ(render(), QRegion(70, 60, 20, 10));

    // A second filter, even an idle one, makes the panel one picture, which must look the same.
    const QImage apart = frame.copy();
    panel->setFilters({shadow, BlurFilter{.blurX = 0, .blurY = 0}});
    render();
    const auto isNear = [](uchar a, uchar b) { return std::abs(a - b) <= 2; };
    EXPECT_TRUE(std::equal(apart.bits(), apart.bits() + apart.sizeInBytes(), frame.constBits(), isNear));
}

TEST_F(Painter, SlicesKeepTheirCornersAlsoMirrored) {
    const auto source = makeBox({0, 0, 30, 30}, BLUE);
    source->addChild(makeBox({0, 0, 10, 10}, RED));
    const auto sliced = stage().addChild(make<ScaleBitmap>(source, Rect{10, 10, 10, 10}));
    for (const Ref<DisplayObject>& view : {Ref<DisplayObject>(sliced), Ref<DisplayObject>(source)}) {
        stage().removeChildren();
        stage().addChild(view);
        if (view != sliced)
            view->setScale9Grid(Rect{10, 10, 10, 10});
        view->setSize(150, 90);
        // Comes after setSize(), so that the mirrored view keeps the size of 150 by 90. Mirroring
        // turns it to the left of its origin, and x = 150 brings it back to cover 0 to 150.
        view->setScaleX(-view->scaleX());
        view->setX(150);
        // The red corner must stay 10 by 10 and now lies at 140 to 149 across and 0 to 9 down.
        // Stretched with the rest it would measure 50 by 30, and the two blue probes just beyond
        // it would be red.
        EXPECT_EQ(colorAt(140, 9), RED);
        EXPECT_EQ(colorAt(139, 9), BLUE);
        EXPECT_EQ(colorAt(140, 10), BLUE);
        EXPECT_EQ(colorAt(0, 89), BLUE);
    }
}

TEST_F(Painter, PiecesSideBySideShowNoSeamAtAnyScale) {
    const auto strip = stage().addChild(make<Sprite>());
    // Thirty pieces of 7 make 210, enough to fill the 200 pixels of the row at the smallest scale.
    // At 1.229 a piece is 8.603 pixels wide, so joints fall inside pixels. Two edges that each
    // cover half of a pixel and are blended one after the other would leave it at three quarters.
    for (int index = 0; index < 30; ++index)
        strip->addChild(makeBox({7.0 * index, 0, 7, 10}));
    for (const double scale : {1.0, 1.229, 1.5, 1.728}) {
        strip->setScale(scale);
        for (const bool isMoving : {true, false}) {
            if (!isMoving)
                stage().settle();
            render();
            for (int x = 0; x < frame.width(); ++x)
                ASSERT_EQ(frame.pixel(x, 5) & WHITE, WHITE) << scale << " at " << x << (isMoving ? ", moving" : "");
        }
    }
}

TEST_F(Painter, ATurnedCardIsTallerAtItsNearEdge) {
    const auto card = stage().addChild(make<Sprite>());
    card->addChild(makeBox({-100, -50, 200, 100}));
    card->setPosition(100, 75);
    // With the focal length of 730 that the next test uses, the right edge comes nearer and grows
    // to about 1.13 times its height, while the left shrinks to about 0.89. Near column 150 the
    // card starts at row 19, so row 22 is filled. Near column 60 it starts at about row 30, so row
    // 26 is empty.
    card->setRotationY(60);
    EXPECT_EQ(colorAt(150, 22), WHITE);
    EXPECT_EQ(colorAt(60, 26), 0u);
    EXPECT_EQ(colorAt(60, 75), WHITE);
    EXPECT_EQ(colorAt(30, 75), 0u);
    card->setRotationY(90);
    EXPECT_EQ(colorAt(103, 75), 0u);
}

TEST_F(Painter, DepthShrinksAViewTowardItsContainersPerspectiveCentre) {
    const auto holder = stage().addChild(make<Sprite>());
    const auto card = holder->addChild(make<Sprite>());
    card->graphics().beginFill(WHITE).drawRect(-20, -20, 40, 40);
    card->setPosition(100, 75);
    card->setZ(730); // One focal length away: half the size.
    EXPECT_EQ(colorAt(100, 75), WHITE);
    EXPECT_EQ(colorAt(108, 75), WHITE);
    EXPECT_EQ(colorAt(112, 75), 0u);

    // The card now shrinks toward the corner: its place halves to 50, 37.5 and its half width to
    // 10, so it spans 40 to 60 across and its old place is empty.
    holder->setPerspectiveCenter(Point{0, 0});
    EXPECT_EQ(colorAt(50, 37), WHITE);
    EXPECT_EQ(colorAt(58, 45), WHITE);
    EXPECT_EQ(colorAt(62, 37), 0u);
    EXPECT_EQ(colorAt(100, 75), 0u);
}

TEST_F(Painter, ASnapshotIsTakenFromTheOriginAtScreenResolution) {
    stage().setViewport(2);
    stage().setContentScale(1.5, 1.5);
    const auto view = makeBox({500, 500, 10, 10}, RED);
    view->addChild(makeBox({10, 0, 10, 10}, GREEN))->setVisible(false);
    view->setScale(4);
    view->setAlpha(0);
    view->setVisible(false);
    const auto copy = BitmapData::snapshot(*view, 20, 10);
    // The viewport's 2 times the content scale's 1.5 gives three pixels a unit: 20 by 10 becomes
    // 60 by 30. The view's own place, scale, alpha and visibility play no part, but a hidden child
    // stays hidden.
    EXPECT_EQ(copy->image().size(), QSize(60, 30));
    EXPECT_EQ(make<Bitmap>(copy)->width(), 20);
    EXPECT_EQ(copy->pixelAt({9.9, 5}), 0xFFFF0000);
    EXPECT_EQ(copy->pixelAt({10.1, 5}), 0u);
}

TEST_F(Painter, ASnapshotOfNothingIsFlatAndOneOfSomethingShowsIt) {
    stage().setViewport(2);
    const auto screen = make<Sprite>();
    screen->addChild(makeBox({70, 35, 10, 10}, RED))->setVisible(false);
    const auto empty = BitmapData::snapshot(*screen, 100, 50);
    // With nothing visible, one pixel stands for the whole area while the measures still say 100
    // by 50. Given a ground colour there is something to show, so the image has its full size.
    EXPECT_EQ(empty->image().size(), QSize(1, 1));
    EXPECT_EQ((Size{empty->width(), empty->height()}), (Size{100, 50}));
    EXPECT_EQ(empty->pixelAt({75, 40}), 0u);
    const auto ground = BitmapData::snapshot(*screen, 100, 50, {}, 0);
    EXPECT_EQ(ground->image().size(), QSize(200, 100));
    EXPECT_EQ(ground->pixelAt({75, 40}), 0xFF000000);

    screen->addChild(makeBox({3, 20, 10, 10}, GREEN));
    const auto copy = BitmapData::snapshot(*screen, 100, 50);
    EXPECT_EQ(copy->image().size(), QSize(200, 100));
    EXPECT_EQ(copy->pixelAt({8, 25}), 0xFF00FF00);
    EXPECT_EQ(copy->pixelAt({75, 40}), 0u);

    // Shown, the copy of nothing costs no picture of its size, as a transition's copy of a screen that shows nothing.
    stage().setColor(0x0000FF);
    stage().addChild(make<Bitmap>(empty))->setScale(2);
    const uint64_t drawn = pictureCache().drawnCount();
    EXPECT_EQ(colorAt(150, 75), 0x0000FFu);
    EXPECT_EQ(pictureCache().drawnCount(), drawn);
}

TEST_F(Painter, DecodingHonoursDensityAndRefusesBadFiles) {
    const auto encode = [](QSize size, const char* format, int dotsPerInch = 96) {
        QImage image(size, QImage::Format_Mono);
        image.fill(1);
        // QImage stores density per metre, and an inch is 0.0254 metres.
        image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        QBuffer buffer;
        image.save(&buffer, format);
        return buffer.data().toStdString();
    };
    // 216 dots per inch are three times 72, and the 90 pixels count as 30 units. 300 is no whole
    // multiple of 72 and leaves the width at 90, as does the density in a JPEG.
    EXPECT_EQ(BitmapData::decode(encode({90, 30}, "png", 216))->width(), 30);
    EXPECT_EQ(BitmapData::decode(encode({90, 30}, "png", 300))->width(), 90);
    EXPECT_EQ(BitmapData::decode(encode({90, 30}, "jpeg", 216))->width(), 90);
    EXPECT_FALSE(BitmapData::decode(encode({90, 30}, "bmp")));
    EXPECT_FALSE(BitmapData::decode(encode({90, 30}, "png").substr(0, 60)));
    EXPECT_FALSE(BitmapData::decode(encode({5000, 5000}, "png")));
    EXPECT_FALSE(BitmapData::decode(""));
}

TEST_F(Painter, APictureUnpackedLaterShowsFromItsSecondFrameAsIfUnpackedInPlace) {
    const std::string file = freshPngFile({40, 20}, GREEN);
    const auto bitmap = make<Bitmap>();
    stage().addChild(bitmap);
    BitmapData::decodeLater(file,
                            detached([bitmap](const Ref<BitmapData>& picture) { bitmap->setBitmapData(picture); }));
    EXPECT_NE(colorAt(5, 5), GREEN);
    advance(PAINT_FRAME);
    EXPECT_NE(colorAt(5, 5), GREEN);
    // Makes the total wait exactly BACKGROUND_WORK_TIME, as one frame of it has passed already.
    advance(BACKGROUND_WORK_TIME - PAINT_FRAME);
    EXPECT_EQ(colorAt(5, 5), GREEN);
    EXPECT_EQ(bitmap->bitmapData()->image(), BitmapData::decode(file)->image());

    // One that was unpacked of late shows at once, as the same picture.
    Ref<BitmapData> again;
    BitmapData::decodeLater(file, detached([&again](const Ref<BitmapData>& picture) { again = picture; }));
    // No time has passed since the request, so the callback must have run before decodeLater()
    // returned. Equal keys show that it got the picture already in use and not a second copy.
    ASSERT_TRUE(again);
    EXPECT_EQ(again->key(), bitmap->bitmapData()->key());
}

TEST_F(Painter, APictureUnpackedLaterIsNoDenserThanTheScreen) {
    stage().setViewport(1.5);
    const auto unpack = [this](const std::string& file) {
        Ref<BitmapData> picture;
        // Tells a callback that brought no picture from one that did not come at all. The last
        // check needs this: bytes that are no picture must still be answered, with null.
        bool isDone = false;
        BitmapData::decodeLater(file, detached([&](const Ref<BitmapData>& made) {
                                    picture = made;
                                    isDone = true;
                                }));
        advance(BACKGROUND_WORK_TIME);
        EXPECT_TRUE(isDone);
        return picture;
    };
    struct Case {
        int density;
        QSize pixels;
    };
    // At 1.5 pixels a unit the screen can show 60 by 30 of a picture measuring 40 by 20. The file
    // of density 3 is reduced to that, while the one of density 1 keeps its pixels and is not
    // enlarged. Both still measure 40 across.
    for (const auto& [density, pixels] : {Case{3, {60, 30}}, Case{1, {40, 20}}}) {
        const Ref<BitmapData> picture = unpack(freshPngFile({40, 20}, BLUE, density));
        ASSERT_TRUE(picture) << density;
        EXPECT_EQ(picture->image().size(), pixels) << density;
        EXPECT_EQ(picture->width(), 40) << density;
        EXPECT_EQ(picture->pixelAt({20, 10}) & WHITE, BLUE) << density;
    }
    EXPECT_FALSE(unpack("no picture"));
}

} // namespace
} // namespace vq
