/*
 * Checks which taps the tutorial layer lets through and how its dimming and widgets come and go.
 * The fixture lays the layer over a box that reports "screen", so a test taps a point and reads
 * back who heard it: the box, the stage, a widget, the focus callback or nobody. Taps and
 * rectangles are given in the layer's units, while hit tests of the dimming take screen positions,
 * which are those numbers times SCALE.
 */
#include "support/UiTest.h"
#include "tutorial/layer/TutorialBG.h"
#include "tutorial/layer/TutorialLayerView.h"
#include "ui/widgets/TutorialPointer.h"
#include "ui/widgets/TutorialWidgetsFactory.h"

namespace vq {
namespace {

// Spans x from 10 to 180 and y from 105 to 565 in the layer's units.
constexpr Rect FOCUS{10, 105, 170, 460};

/// At half size, so that the screen of 1024 by 768 is 2048 by 1536 of the layer's units.
class TutorialLayer : public UiTest {
protected:
    static constexpr double SCALE = 0.5;

    TutorialLayer() : UiTest(SCALE) {
        setScreenSize({1024, 768});
        screen->addChild(box(2048, 1536))->addEventListener(PointerEvent::CLICK, detached(note("screen")));
        layer = screen->addChild(make<TutorialLayerView>());
    }

    std::string tapAt(Point local) {
        tap(local * SCALE);
        return happened();
    }

    Ref<TutorialLayerView> layer;
};

TEST_F(TutorialLayer, LetsOnlyTheSafeZoneAndTheWidgetsBeClicked) {
    layer->showBackground();
    EXPECT_EQ(tapAt({300, 300}), "screen");

    // With the stage listening too, an empty answer means that the click was stopped altogether,
    // not merely kept from the box.
    stage().addEventListener(PointerEvent::CLICK, detached(note("stage")));
    layer->setMouseSafezone(Rect{100, 100, 50, 50});
    EXPECT_EQ(tapAt({120, 120}), "screen stage");
    EXPECT_EQ(tapAt({60, 60}), "");
    EXPECT_EQ(tapAt({2040, 1530}), "");

    // A zone without width still counts as a zone and blocks everything, even a tap on its left
    // edge at x = 100. Passing nullopt is what lifts the block.
    layer->setMouseSafezone(Rect{100, 100, 0, 50});
    EXPECT_EQ(tapAt({100, 120}), "");
    const auto bubble = TutorialWidgetsFactory::getSpeechBubble("Hello", note("bubble"));
    bubble->setPosition(200, 300);
    layer->addWidget(bubble);
    advance(20ms);
    EXPECT_EQ(tapAt({300, 280}), "bubble");

    layer->setMouseSafezone(std::nullopt);
    EXPECT_EQ(tapAt({60, 60}), "screen stage");
}

TEST_F(TutorialLayer, FindsAFocusClickInItsOwnUnits) {
    layer->showBackground(FOCUS);
    layer->onFocusRectangleClickCallback = note("focus");
    layer->setMouseSafezone(TutorialLayerView::BLOCK_EVERYTHING);

    EXPECT_EQ(tapAt({20, 120}), "focus");
    // The first four points lie exactly on the edges (10 + 170 = 180, 105 + 460 = 565), which
    // count as outside.
    for (const Point outside : {Point{10, 300}, {180, 300}, {100, 105}, {100, 565}, {300, 600}})
        EXPECT_EQ(tapAt(outside), "") << outside.x << ", " << outside.y;

    // Hiding the background keeps the focus rectangle, whereas showing it again without one clears
    // it.
    layer->hideBackground();
    EXPECT_EQ(tapAt({20, 120}), "focus");
    layer->showBackground();
    EXPECT_EQ(tapAt({20, 120}), "");
}

TEST_F(TutorialLayer, DimsTheWholeScreenAndThenOpensTheHole) {
    TutorialBG& dimming = layer->background();
    layer->showBackground(FOCUS);
    EXPECT_EQ(dimming.bgAlpha(), 0);
    advance(990ms);
    EXPECT_NEAR(dimming.bgAlpha(), 0.7, 0.01);
    // The hole is still shut while the dimming fades in, so even its centre, (47.5, 167.5) on the
    // screen, is hit.
    EXPECT_TRUE(dimming.hitTestPoint({1023, 767}));
    EXPECT_TRUE(dimming.hitTestPoint(FOCUS.center() * SCALE));

    advance(900ms);
    EXPECT_FALSE(dimming.hitTestPoint(FOCUS.center() * SCALE));
    EXPECT_TRUE(dimming.hitTestPoint(Point{12, 107} * SCALE)) << "the corners are round";

    // The new centre is (450, 450) in the layer, thus (225, 225) on the screen. Resizing during
    // the move must not leave the new far corner uncovered.
    dimming.moveHighlightTo({400, 400, 100, 100});
    setScreenSize({1200, 900});
    advance(1100ms);
    EXPECT_TRUE(dimming.hitTestPoint(FOCUS.center() * SCALE));
    EXPECT_FALSE(dimming.hitTestPoint({225, 225}));
    EXPECT_TRUE(dimming.hitTestPoint({1199, 899}));

    dimming.hideHighlight();
    advance(800ms);
    EXPECT_TRUE(dimming.hitTestPoint({225, 225}));
}

TEST_F(TutorialLayer, FadesOutUnlessItIsShownAgain) {
    layer->showBackground();
    advance(1s);
    layer->hideBackground(Animate::Yes);
    // The fade-out is still running here. If it were not cancelled, it would take the background
    // off the stage during the next three seconds.
    advance(1500ms);
    layer->showBackground();
    advance(3s);
    EXPECT_TRUE(layer->background().stage());
    EXPECT_EQ(layer->background().bgAlpha(), 0.7);

    layer->hideBackground(Animate::Yes);
    advance(2100ms);
    EXPECT_FALSE(layer->background().stage());
}

TEST_F(TutorialLayer, ClearsWidgetsByKind) {
    const auto pointer = make<TutorialPointer>(0);
    layer->addWidget(TutorialWidgetsFactory::getSpeechBubble("One", {}));
    layer->addWidget(pointer);
    layer->addWidget(TutorialWidgetsFactory::getSpeechBubble("Two", {}));
    // Adding the same pointer again does not make a second entry, hence three widgets from four
    // calls.
    layer->addWidget(pointer);
    ASSERT_EQ(layer->getWidgets().size(), 3u);

    layer->clear<TutorialSB>();
    EXPECT_THAT(layer->getWidgets(), testing::ElementsAre(pointer.get()));
    EXPECT_FALSE(find<TutorialSB>(*layer));
    layer->clear();
    EXPECT_FALSE(pointer->parent());
}

} // namespace
} // namespace vq
