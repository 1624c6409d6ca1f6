/*
 * Tests BaseView's size, background and mask, and then the containers that move screens in and out
 * with transitions. A move runs from a busy state through copies of both screens to a ready state,
 * and the journal shows when resign, resume and the callbacks fall within it. With a drawing
 * budget the copies are built over several frames, which the later stack tests watch by counting
 * Bitmaps and drawn pictures.
 */
#include "runtime/base/Error.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/paint/PictureCache.h"
#include "support/UiTest.h"
#include "ui/animation/BaseTransition.h"
#include "ui/containers/ControllerContainerStack.h"
#include "ui/containers/OverlayManager.h"

#include <QImage>

namespace vq {

namespace {

using Views = UiTest;

// Counts the draws, so that a test can tell one combined redraw from several.
struct CountingView : BaseView {
    using BaseView::BaseView;
    void draw() override {
        BaseView::draw();
        ++draws;
    }
    int draws = 0;
};

TEST_F(Views, SizeChangesGiveOneDrawOnTheNextFrame) {
    const auto view = make<CountingView>(100, 0);
    advance(100ms);
    EXPECT_EQ(view->draws, 0);
    // Three changes in a row only mark the view as needing a draw; the next frame then does a
    // single one with the last size.
    view->setBackgroundColor(0xFF0000, 1, 0, 6);
    view->setWidth(50);
    view->setSize(120, 40);
    EXPECT_EQ(view->draws, 0);
    advance(200ms);
    EXPECT_EQ(view->draws, 1);
    EXPECT_EQ(view->localBounds(), (Rect{0, 0, 120, 40}));

    // NOT_A_NUMBER takes the background away, and with no children left to measure, the real width
    // falls to 0.
    view->setBackgroundColor(NOT_A_NUMBER);
    view->draw();
    EXPECT_EQ(view->realWidth(), 0);
}

TEST_F(Views, IndexesSkipTheBackgroundAndTheSizeIgnoresTheChildren) {
    const auto view = make<BaseView>(10, 10);
    // With no children there is nothing to stretch to, and the background must not be counted as
    // one.
    view->stretchToSubView();
    EXPECT_EQ(view->numChildren(), 0);
    const auto upper = view->addChild(box(300, 100));
    const auto lower = box(5, 5);
    view->addChildAt(lower, 0);
    upper->setPosition(20, 80);
    EXPECT_EQ(view->getChildAt(0), lower);
    EXPECT_EQ(view->getChildIndex(upper), 1);
    EXPECT_THROW(view->getChildAt(-1), Error);
    EXPECT_EQ(view->width(), 10);
    // The child at (20, 80) measuring 300 by 100 reaches to 320 and 180. The view's own width
    // stays at 10 until it is told to stretch.
    EXPECT_EQ(view->realWidth(), 320);

    view->stretchToSubView();
    EXPECT_EQ((Size{view->width(), view->height()}), (Size{320, 180}));
    view->removeChildren();
    // allChildren() includes the background, which survives removeChildren().
    EXPECT_EQ(view->allChildren().size(), 1u);
}

TEST_F(Views, AMaskFollowsTheSizeAndKeepsTapsInside) {
    const auto view = place(make<BaseView>(50, 50), {});
    const int& taps = count(*view->addChild(box(200, 200)), PointerEvent::CLICK);
    view->setMaskToBounds(true);
    tap({100, 20});
    EXPECT_EQ(taps, 0);
    view->setWidth(150);
    pauseBetweenTaps();
    // The wider mask now takes in x = 100, but the height is still 50, so the tap at y = 100 stays
    // outside and only one counts.
    tap({100, 20});
    tap({100, 100});
    EXPECT_EQ(taps, 1);
    view->setMaskToBounds(false);
    pauseBetweenTaps();
    tap({100, 100});
    EXPECT_EQ(taps, 2);
}

class Containers : public UiTest {
protected:
    // Builds the stack a, b, c with c on top and empties the journal, so that tests see only their
    // own moves.
    void pushAll() {
        for (const auto& next : {a, b, c})
            stack->addController(next, Animate::No);
        happened();
    }

    Ref<ControllerContainerStack> stack = place(make<ControllerContainerStack>(760, 452), {});
    Ref<SpyScreen> a = make<SpyScreen>("a", journal);
    Ref<SpyScreen> b = make<SpyScreen>("b", journal);
    Ref<SpyScreen> c = make<SpyScreen>("c", journal);
};

TEST_F(Containers, APushHandsOverTheContainerAndRefusesMisuse) {
    a->addChild(c);
    stack->addEventListener(Event::CHANGE, detached([&] { note(stack->state())(); }));
    // The done callback comes before "ready", and a push from inside it is refused. To start the
    // next push, wait for the CHANGE event that reports the stack as no longer busy.
    stack->addController(a, Animate::No, detached([&] { EXPECT_THROW(stack->addController(b), Error); }));
    EXPECT_EQ(happened(), "busy a.resume ready");
    EXPECT_EQ(c->rootContainer(), stack.get());
    EXPECT_THROW(stack->addController(a), Error);
    EXPECT_THROW(stack->addController(nullptr), Error);
    // The last screen cannot be popped, so nothing moves.
    EXPECT_EQ(stack->popToPreviousControllerOnStack(), 0);
}

TEST_F(Containers, AnAnimatedPopShowsCopiesAndTakesNoInputUntilItEnds) {
    pushAll();
    const int& taps = count(*stack, PointerEvent::CLICK);
    // Removing b takes c above it along, which leaves one controller. Only c resigns, because b
    // was covered and did not have the focus.
    stack->removeController(b, Animate::Yes, note("done"));
    EXPECT_EQ(stack->numOfControllers(), 1);
    advance(950ms);
    tap({100, 100});
    EXPECT_EQ(happened(), "c.resign");
    // Copies stand in for both screens during the move, so neither a nor c is on the stage.
    EXPECT_FALSE(a->stage() || c->stage());
    EXPECT_EQ(taps, 0);

    // This pause also carries the clock past the end of the transition, so the next tap gets
    // through.
    pauseBetweenTaps();
    tap({100, 100});
    EXPECT_EQ(happened(), "a.resume done");
    EXPECT_EQ(stack->children(), std::vector<Ref<DisplayObject>>{a});
    EXPECT_EQ(taps, 1);
}

TEST_F(Containers, AZoomFromAScreenThatShowsNothingCopiesOnlyTheScreenThatComes) {
    // An alpha of 0 makes the screen fully clear, which lets its copy shrink to a single pixel.
    a->setBackgroundColor(0, 0);
    stack->addController(a, Animate::No);
    stack->addController(b, Animate::Yes);
    advance(100ms);
    const std::vector<Ref<Bitmap>> copies = findAll<Bitmap>(*stack);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->bitmapData()->image().size(), QSize(1, 1)) << "no screenful for a clear screen";
    EXPECT_EQ(copies[1]->bitmapData()->pixelAt({200, 150}), 0xFF27408B);
    advance(1000ms);
    EXPECT_TRUE(findAll<Bitmap>(*stack).empty());
    EXPECT_EQ(stack->currentController(), b.get());
}

TEST_F(Containers, WithinADrawingBudgetAZoomWaitsForThePicturesOfTheScreenThatComes) {
    // One new picture a frame: the copy of b waits for its eight, and taking it draws nothing more.
    Stage::setDrawingBudget(0ms);
    for (int index = 0; index < 8; ++index) {
        const auto spot = b->addChild(make<Shape>());
        spot->graphics().beginFill(0x203040 + index).drawCircle(0, 0, 9);
        spot->setPosition(30 + 45 * index, 40);
    }
    stack->addController(a, Animate::No);
    stack->addController(b, Animate::Yes);
    advance(50ms);
    EXPECT_EQ(findAll<Bitmap>(*stack).size(), 1u) << "only the copy of the screen that goes";
    advance(150ms);
    ASSERT_EQ(findAll<Bitmap>(*stack).size(), 2u);
    // Checks the last of the eight spots: x is 30 + 45 * 7 = 345 and the colour 0x203040 + 7, so
    // the copy was not taken too early.
    EXPECT_EQ(findAll<Bitmap>(*stack)[1]->bitmapData()->pixelAt({30 + 45 * 7, 40}), 0xFF203047);
    advance(1000ms);
    EXPECT_EQ(stack->currentController(), b.get());

    // A screen that never gets drawn in time is shown as it is after a while.
    for (int index = 0; index < 100; ++index)
        a->addChild(make<Shape>())->graphics().beginFill(0x100000 * (index % 16) + index).drawCircle(index, 9, 9);
    // The index makes the hundred colours on a differ, so no picture can serve twice. Finishing
    // them in 350 ms would take a frame every 3.5 ms, and the copy is taken without waiting for
    // them all.
    stack->addController(c, Animate::No);
    stack->removeController(c, Animate::Yes);
    advance(350ms);
    EXPECT_EQ(findAll<Bitmap>(*stack).size(), 2u);
}

// What changed on the screen that leaves since the last frame, such as a button pressed by the tap that starts the
// move, is drawn a frame's budget at a time while the screen stays on show, and not all in the turn of the tap.
TEST_F(Containers, WithinADrawingBudgetTheScreenThatLeavesShowsUntilItsCopyIsDrawn) {
    Stage::setDrawingBudget(0ms);
    stack->addController(a, Animate::No);
    // Lets the plain screen be drawn first, so that only the spots added next are new.
    advance(100ms);
    for (int index = 0; index < 8; ++index) {
        const auto spot = a->addChild(make<Shape>());
        spot->graphics().beginFill(0x402010 + index).drawCircle(0, 0, 9);
        spot->setPosition(30 + 45 * index, 60);
    }
    uint64_t drawn = pictureCache().drawnCount();
    stack->addController(b, Animate::Yes);
    EXPECT_LE(pictureCache().drawnCount() - drawn, 1u) << "The turn of the tap draws at most one picture";
    EXPECT_EQ(a->parent(), stack.get());
    EXPECT_TRUE(findAll<Bitmap>(*stack).empty());

    // Ends once the copy has replaced a. Twelve frames leave some room for eight pictures at one a
    // frame.
    for (int frame = 0; frame < 12 && a->stage(); ++frame) {
        drawn = pictureCache().drawnCount();
        advance(PAINT_FRAME);
        EXPECT_LE(pictureCache().drawnCount() - drawn, 1u) << "One picture a frame";
    }
    EXPECT_FALSE(a->stage()) << "Its copy stands in for it";
    const std::vector<Ref<Bitmap>> copies = findAll<Bitmap>(*stack);
    ASSERT_FALSE(copies.empty());
    EXPECT_EQ(copies[0]->bitmapData()->pixelAt({30 + 45 * 7, 60}), 0xFF402017);
    advance(1500ms);
    EXPECT_EQ(stack->currentController(), b.get());
    EXPECT_EQ(stack->children(), std::vector<Ref<DisplayObject>>{b});
}

TEST_F(Containers, APopDuringATransitionFinishesItFirst) {
    stack->addController(a, Animate::No);
    stack->addController(b, Animate::No);
    stack->addController(c, Animate::Yes, note("pushed"));
    happened();
    // While c is still arriving, this call only finishes that move: c resumes, "pushed" is noted
    // and c stays current. The pop itself does not happen and "wrong" is never called, so the pop
    // has to be asked for again.
    EXPECT_EQ(stack->popToPreviousControllerOnStack(Animate::No, note("wrong")), 2);
    stack->activateControllerByIndex(1, Animate::Yes, note("popped"));
    EXPECT_EQ(happened(), "c.resume pushed c.resign");
    // Finishes the running pop first, which gives b its resume and "popped", and then goes down to
    // a. The stack keeps its first screen.
    stack->clear(Animate::No);
    EXPECT_EQ(happened(), "b.resume popped b.resign a.resume");
    advance(2s);
    EXPECT_EQ(happened(), "");
    EXPECT_EQ(stack->state(), "ready");
    EXPECT_EQ(stack->currentController(), a);
}

TEST_F(Containers, TheScreenBeingLeftIsNotResumedAgain) {
    pushAll();
    stack->popToPreviousControllerOnStack(Animate::Yes, {}, note("started"));
    // Activating the stack in the middle of a move must not wake c, which has already resigned,
    // nor resume b twice.
    stack->activateStack(true);
    advance(2s);
    EXPECT_EQ(happened(), "c.resign started b.resume");
}

TEST_F(Containers, TheEndOfOneMoveMayStartTheNext) {
    stack->addController(a, Animate::No);
    stack->addEventListener(Event::CHANGE, detached([&] {
                                if (!stack->isBusy() && stack->numOfControllers() == 2 && !c->rootContainer())
                                    stack->addController(c);
                            }));
    c->onResume = detached([&] { stack->removeController(c); });
    stack->addController(b);
    // Three moves follow one another: b in, c in and, from c's own resume hook, c out. At 2500 ms
    // the third is still running, so input stays off.
    advance(2500ms);
    EXPECT_TRUE(stack->isBusy());
    EXPECT_FALSE(stack->mouseChildren());
    advance(1s);
    EXPECT_EQ(stack->currentController(), b);
    EXPECT_TRUE(stack->mouseChildren());
}

TEST_F(Containers, RetiringAStackReachesItsCoveredScreens) {
    pushAll();
    root->retire();
    // Covered screens are not children of the stack, so retiring the display tree would miss a
    // unless the stack passed it on.
    EXPECT_TRUE(a->isRetired());
}

TEST_F(Containers, ASingleContainerFadesInAndZoomsOut) {
    const auto single =
        place(make<ControllerContainerSingle>(760, 500, TransitionFactory::TRANSITION_TYPE_FADE_IN), {});
    single->addController(a, Animate::No);
    single->addController(b, Animate::Yes, note("added"));
    // The fade ends between 800 and 850 ms; a resigns early on, while b resumes only at the end.
    advance(800ms);
    EXPECT_EQ(happened(), "a.resume a.resume a.resign");
    advance(50ms);
    EXPECT_EQ(happened(), "b.resume added");
    EXPECT_THROW(single->addController(b), Error);
    single->removeController(a);
    single->clear(Animate::Yes, note("cleared"));
    advance(1050ms);
    EXPECT_EQ(happened(), "b.resign cleared");
    // Unlike the stack, which keeps its first screen, this container ends up empty after clear().
    EXPECT_EQ(single->numOfControllers(), 0);
}

TEST_F(Containers, AnOverlayIsCentredOverACoverThatGoesFirst) {
    const auto overlays = screen->addChild(&OverlayManager::shared());
    EXPECT_THROW(overlays->addController(a), Error);
    a->setHeight(400);
    b->setHeight(480);
    overlays->addOverlay(a, Animate::No);
    overlays->addOverlay(b, Animate::No);
    EXPECT_EQ(a->position(), (Point{180, 50}));
    // A height greater by 80 moves the overlay up by 20, not by the 40 that plain centring would
    // give.
    EXPECT_EQ(b->y(), 30);
    EXPECT_TRUE(overlays->hitTestPoint({5, 600}));
    overlays->removeOverlay(b);
    // The cover must be gone as soon as removeOverlay() returns, with no time advanced, so that
    // the screen beneath takes input at once.
    EXPECT_FALSE(overlays->hitTestPoint({5, 600}));
}

TEST_F(Containers, ATransitionWithNothingToCopyEndsAtOnce) {
    const auto transition = TransitionFactory::createTransition(TransitionFactory::TRANSITION_TYPE_FADE_IN);
    // With no screen leaving and an empty one coming there is nothing to animate, but the callback
    // must still run or a waiting container would stay busy.
    transition->forward(nullptr, make<BaseView>(), note("empty"));
    EXPECT_EQ(happened(), "empty");
    transition->backwards(a, b, note("back"));
    advance(820ms);
    EXPECT_EQ(happened(), "back");
    EXPECT_EQ(transition->numChildren(), 0);
    EXPECT_THROW(TransitionFactory::createTransition(TransitionFactory::TRANSITION_TYPE_NONE), Error);
}

} // namespace

} // namespace vq
