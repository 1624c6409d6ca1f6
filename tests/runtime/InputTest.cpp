#include "runtime/display/FocusEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "support/Boxes.h"
#include "support/HeadlessTest.h"

namespace vq {
namespace {

using testing::ElementsAre;

constexpr Point INSIDE{20, 20};
constexpr Point OUTSIDE{500, 500};

class Input : public HeadlessTest {
protected:
    void watch(const Ref<Sprite>& view, const std::string& name, std::initializer_list<const char*> types) {
        for (const char* type : types)
            view->addEventListener(type,
                                   {view, [this, name](Event& event) { log.push_back(name + " " + event.type()); }});
    }

    Ref<Sprite> ground = stage().addChild(makeBox({0, 0, 200, 200}));
    Ref<Sprite> panel = stage().addChild(make<Sprite>());
    Ref<Sprite> box = panel->addChild(makeBox({10, 10, 50, 50}));
    std::vector<std::string> log;
};

TEST_F(Input, ATouchRollsOverFirstAndOutLast) {
    watch(box, "box", {"rollOver", "mouseOver", "mouseDown", "mouseUp", "click", "mouseOut", "rollOut"});
    stage().pointerPress(INSIDE, PointerKind::Touch);
    stage().pointerRelease(INSIDE, PointerKind::Touch);
    EXPECT_THAT(log, ElementsAre("box rollOver", "box mouseOver", "box mouseDown", "box mouseUp", "box click",
                                 "box mouseOut", "box rollOut"));
}

TEST_F(Input, RollEventsIgnoreMovesBetweenChildren) {
    panel->addChild(makeBox({60, 10, 50, 50}));
    watch(panel, "panel", {"rollOver", "mouseOver", "mouseOut", "rollOut"});
    hover(INSIDE);
    hover({70, 20});
    panel->setY(300);
    stage().refreshHover();
    EXPECT_THAT(log, ElementsAre("panel rollOver", "panel mouseOver", "panel mouseOut", "panel mouseOver",
                                 "panel mouseOut", "panel rollOut"));
}

TEST_F(Input, AReleaseClicksOnlyWhatWasPressed) {
    watch(box, "box", {"click", "doubleClick"});
    watch(ground, "ground", {"click"});
    drag(INSIDE, {150, 150});
    drag({150, 150}, INSIDE);
    EXPECT_THAT(log, ElementsAre());

    tap(INSIDE);
    tap(INSIDE);
    box->setDoubleClickEnabled(true);
    advance(1s);
    tap(INSIDE);
    tap(INSIDE);
    EXPECT_THAT(log, ElementsAre("box click", "box click", "box click", "box doubleClick"));
}

// The first tap of each pair takes its box away; the second comes so many ms later at that distance.
TEST_F(Input, TheSecondTapOfADoubleTapGoesOnlyWhereTheFirstWent) {
    struct Case {
        Milliseconds gap;
        double distance;
        bool reachesTheNewBox;
    };
    for (const Case& each : {Case{20ms, 0, false}, Case{200ms, 10, false}, Case{400ms, 30, false}, Case{401ms, 0, true},
                             Case{20ms, 60, true}}) {
        const Ref<Sprite> first = stage().addChild(makeBox({0, 0, 100, 100}));
        const Ref<Sprite> second = make<Sprite>();
        second->addChild(makeBox({0, 0, 100, 100}));
        first->addEventListener(PointerEvent::MOUSE_DOWN, {first, [&] {
                                                               first->removeFromParent();
                                                               stage().addChild(second);
                                                           }});
        watch(second, "second", {"mouseDown", "click"});
        tap(INSIDE);
        advance(each.gap);
        tap(INSIDE + Point{each.distance, 0});
        tap(INSIDE + Point{each.distance, 0});
        EXPECT_EQ(log.size(), each.reachesTheNewBox ? 4u : 0u) << each.gap.count() << " ms, " << each.distance;
        log.clear();
        second->removeFromParent();
        pauseBetweenTaps();
    }
}

TEST_F(Input, ADoubleTapOnAViewThatStaysClicksItTwice) {
    watch(box, "box", {"click"});
    tap(INSIDE);
    advance(80ms);
    tap(INSIDE);
    EXPECT_THAT(log, ElementsAre("box click", "box click"));
}

TEST_F(Input, EventsBubbleWithTheirTargetAndPlace) {
    stage().addEventListener(PointerEvent::MOUSE_WHEEL, {box, [this](PointerEvent& event) {
                                                             EXPECT_EQ(event.target(), box.get());
                                                             EXPECT_EQ(event.localPosition(), (Point{10, 10}));
                                                             EXPECT_EQ(event.delta(), -3);
                                                             log.push_back("wheel");
                                                         }});
    stage().pointerWheel(INSIDE, -3);
    EXPECT_THAT(log, ElementsAre("wheel"));
}

TEST_F(Input, AViewAndItsChildrenTakeThePointerApart) {
    panel->setMouseEnabled(false);
    EXPECT_EQ(stage().viewAt(INSIDE), box.get());
    panel->setMouseChildren(false);
    EXPECT_EQ(stage().viewAt(INSIDE), ground.get());
    panel->setMouseEnabled(true);
    EXPECT_EQ(stage().viewAt(INSIDE), panel.get());

    panel->setMouseChildren(true);
    box->ignorePointer();
    EXPECT_EQ(stage().viewAt(INSIDE), ground.get());
    watch(panel, "panel", {"click"});
    EXPECT_EQ(stage().viewAt(INSIDE), panel.get()) << "a container that listens is hit through its deaf children";
}

TEST_F(Input, APlainShapeCountsForItsContainerButHidesNoSibling) {
    panel->addChild(make<Shape>())->graphics().beginFill(0).drawRect(0, 0, 100, 100);
    EXPECT_EQ(stage().viewAt(INSIDE), box.get());
    EXPECT_EQ(stage().viewAt({80, 80}), panel.get());
}

TEST_F(Input, HitsFollowTheShapeNotThePaint) {
    box->setAlpha(0);
    box->graphics().clear().beginFill(0, 0).drawRect(0, 0, 50, 50).drawCircle(35, 35, 10);
    EXPECT_EQ(stage().viewAt(INSIDE), box.get());
    EXPECT_EQ(stage().viewAt({45, 45}), ground.get()) << "the hole";

    box->setMask(panel->addChild(makeBox({30, 0, 100, 100}, 0, 0)));
    EXPECT_EQ(stage().viewAt(INSIDE), ground.get());
    EXPECT_EQ(stage().viewAt({100, 20}), ground.get()) << "a mask is no target";
    EXPECT_EQ(stage().viewAt({40, 20}), box.get());
    EXPECT_TRUE(panel->hitTestPoint({40, 20}));
    EXPECT_FALSE(panel->hitTestPoint(INSIDE));
    box->setVisible(false);
    EXPECT_EQ(stage().viewAt({40, 20}), ground.get());
}

TEST_F(Input, AHiddenHitAreaReplacesTheShape) {
    const auto area = panel->addChild(makeBox({100, 100, 20, 20}));
    area->setVisible(false);
    box->setHitArea(area);
    EXPECT_EQ(stage().viewAt(INSIDE), ground.get());
    EXPECT_EQ(stage().viewAt({110, 110}), box.get());
}

TEST_F(Input, AButtonShowsItsStatesAndIsHitByItsHitArt) {
    const auto up = makeBox({0, 0, 10, 10});
    const auto over = makeBox({0, 0, 10, 10});
    const auto button = stage().addChild(make<SimpleButton>(up, over, up, box));
    EXPECT_EQ(stage().viewAt({5, 5}), ground.get());
    hover(INSIDE);
    EXPECT_THAT(button->children(), ElementsAre(over.get()));
    EXPECT_EQ(stage().cursor(), Cursor::Hand);
    press(INSIDE);
    EXPECT_EQ(button->state(), SimpleButton::State::Down);
    EXPECT_THAT(button->children(), ElementsAre(up.get()));
    release(OUTSIDE);
    EXPECT_EQ(button->state(), SimpleButton::State::Up);

    button->setEnabled(false);
    hover(INSIDE);
    EXPECT_EQ(button->state(), SimpleButton::State::Up);
    EXPECT_EQ(stage().cursor(), Cursor::Arrow);
}

TEST_F(Input, AViewMayDropItselfInAnyOfItsHandlers) {
    for (const char* type : {"rollOver", "mouseOver", "mouseMove", "mouseDown", "mouseUp", "click", "mouseOut"}) {
        const Weak<Sprite> view = stage().addChild(makeBox({0, 0, 50, 50}));
        view->addEventListener(type, {view.get(), [self = view.get()] {
                                          self->removeFromParent();
                                          self->setX(1);
                                      }});
        tap(INSIDE);
        hover(OUTSIDE);
        pauseBetweenTaps();
        EXPECT_FALSE(view) << type;
    }
}

TEST_F(Input, KeysGoToTheFocusWhichEndsWithAPressElsewhereOrWithLeaving) {
    watch(panel, "panel", {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT, KeyboardEvent::KEY_DOWN});
    stage().setFocus(box);
    pressKey(Key::Enter);
    tap(OUTSIDE);
    pressKey(Key::Enter);
    stage().setFocus(box);
    panel->removeFromParent();
    EXPECT_FALSE(stage().focus());
    EXPECT_THAT(log,
                ElementsAre("panel focusIn", "panel keyDown", "panel focusOut", "panel focusIn", "panel focusOut"));
}

} // namespace
} // namespace vq
