/*
 * Runs the animation helpers on simple views and samples bounds, alpha and text at chosen times.
 * The completion callbacks write into a shared journal, and happened() returns their notes in
 * order, so a test sees both whether and when an animation ended. The last two tests cover the
 * blinker and the queue of effects, which shows one effect at a time.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/text/TextField.h"
#include "support/UiTest.h"
#include "ui/animation/Blinker.h"
#include "ui/animation/FXManager.h"
#include "ui/animation/SnapshotContainer.h"
#include "ui/popups/PopupBase.h"

namespace vq {

namespace {

using namespace AnimationManager;
using testing::ElementsAre;

class Animations : public UiTest {
protected:
    Ref<SpyScreen> view = place(make<SpyScreen>("view", journal), {100, 80});
};

TEST_F(Animations, APopupFliesAboutItsCentre) {
    animateViewIn(view, note("in"));
    // The popup starts at one and a half times its size of 400 by 300 around the same centre: 0 +
    // 600 / 2 = 300 and 5 + 450 / 2 = 230.
    EXPECT_EQ(view->bounds(), (Rect{0, 5, 600, 450}));
    EXPECT_EQ(view->alpha(), 0);
    advance(1050ms);
    EXPECT_EQ(view->bounds(), (Rect{100, 80, 400, 300}));
    EXPECT_EQ(view->alpha(), 1);

    // Without animations the way out ends within the call, so the final bounds and the callback
    // are there before any time passes.
    PopupBase::setEnableAnimations(false);
    animateViewOut(view, note("out"));
    EXPECT_EQ(view->bounds(), (Rect{0, 5, 600, 450}));
    EXPECT_EQ(happened(), "in out");
    EXPECT_THAT(view->steps, ElementsAre(1, 2, 4, 8));
}

TEST_F(Animations, PulsesAndFlightsEndWhereTheyBegan) {
    // The last argument is called during the pulse and checks that the centre holds still, not
    // just that the view returns to its place.
    zoomInOut(view, 1.2, 1, note("done"), detached([&] { EXPECT_EQ(view->bounds().center(), (Point{300, 230})); }));
    advance(1100ms);
    EXPECT_EQ(view->bounds(), (Rect{100, 80, 400, 300}));
    flyViewFrom(view, 800.7, 80, note("landed"));
    // The starting position loses its fraction, 800.7 becoming 800.
    EXPECT_EQ(view->x(), 800);
    advance(820ms);
    EXPECT_EQ(view->x(), 100);
    animateAlpha(view, Fade::Out, 0.8, note("faded"));
    // At 700 of 800 ms the fade has not reported yet; 120 ms later it has.
    advance(700ms);
    EXPECT_EQ(happened(), "done landed");
    advance(120ms);
    EXPECT_EQ(happened(), "faded");
}

TEST_F(Animations, ATextChangesHalfWay) {
    const auto field = make<TextField>(TextFormat{}, "old");
    changeTextScale(field, "<b>new</b>", 0.5, Markup::Html);
    advance(480ms);
    EXPECT_EQ(field->text(), "old");
    advance(600ms);
    EXPECT_EQ(field->text(), "new");
    EXPECT_EQ(field->alpha() * field->scaleY(), 1);

    // The second change begins before the first has swapped its text. It replaces the first and
    // starts its own time, so "new" still stands 400 ms later and "dropped" does not appear.
    changeTextAlpha(field, "dropped");
    advance(250ms);
    changeTextAlpha(field, "last");
    advance(400ms);
    EXPECT_EQ(field->text(), "new");
    advance(700ms);
    EXPECT_EQ(field->text(), "last");
    EXPECT_EQ(field->alpha(), 1);
}

TEST_F(Animations, ACardFlipCoversTheViewWithACopyAndRemovesIt) {
    const auto card = place(make<BaseView>(170, 40), {10, 40});
    cardRotateTo2(card, 0, 90, 1, 0.3, Ease::InCubic, MotionBlur::No, note("flipped"));
    const auto copy = find<SnapshotContainer>(*screen);
    // The copy's origin is the middle of the card's width, 10 + 170 / 2 = 95, so it turns about
    // its own axis.
    EXPECT_EQ(copy->position(), (Point{95, 40}));
    EXPECT_EQ(copy->bounds(), (Rect{10, 40, 170, 100}));
    // This view has no parent to hold a copy, yet its callback must still come.
    blurToSnapshot(make<BaseView>(), 0, 8, 0, 1, 0.2, 0, Ease::Linear, note("unparented"));
    advance(350ms);
    EXPECT_EQ(happened(), "unparented flipped");
    EXPECT_FALSE(copy->parent());

    const int children = screen->numChildren();
    cardRotateTo(card, 0, 90, Ease::Linear, note("turned"));
    advance(250ms);
    EXPECT_EQ(screen->numChildren(), children + 1);
    advance(50ms);
    EXPECT_EQ(happened(), "turned");
    EXPECT_EQ(screen->numChildren(), children);
}

TEST_F(Animations, ABlinkerSwitchesOnEverySecondTick) {
    Blinker blinker(*view, {{prop::alpha, 0.5}}, 0.5, 3, note("done"));
    blinker.start();
    std::vector<double> seen;
    for (int tick = 0; tick < 7; ++tick) {
        advance(500ms);
        seen.push_back(view->alpha());
    }
    // The value switches at ticks 2, 4 and 6, which makes the three switches asked for. After the
    // last one the alpha stays at 0.5; it is not restored.
    EXPECT_THAT(seen, ElementsAre(1, 0.5, 0.5, 1, 1, 0.5, 0.5));
    EXPECT_EQ(happened(), "done");
}

TEST_F(Animations, EffectsShowOneAtATimeAndLetTapsThrough) {
    const auto layer = FXManager::setContainer(root->addChild(make<Sprite>()), 760, 625);
    const int& taps = count(*view, PointerEvent::CLICK);
    const auto first = FXManager::add(box(10, 10));
    const auto second = FXManager::add(box(10, 10));
    FXManager::add(nullptr);
    tap(*view);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(first->stage() && !second->stage());
    FXManager::remove(first);
    EXPECT_TRUE(!first->stage() && second->stage());

    // The first effect now waits behind the second. clear() drops what is waiting but leaves the
    // effect on show, so removing the second leaves the container empty.
    FXManager::add(first);
    FXManager::clear();
    EXPECT_TRUE(second->stage() && FXManager::blocked());
    FXManager::remove(second);
    EXPECT_EQ(layer->numChildren(), 0);
}

} // namespace

} // namespace vq
