/*
 * Drives the buttons, boxes, radio groups, lists and sliders with simulated taps, hovers and
 * drags, and checks their geometry and the events they send. A recurring question is who caused a
 * change: several tests count events to tell a tap from a value set by code, or a real change from
 * a repeated choice. The list tests read the cells by name, since a row is named after its data,
 * and keep the provider in order to alter it under the list. The last test looks up the skin's
 * pictures.
 */
#include "runtime/base/Error.h"
#include "runtime/display/BitmapData.h"
#include "support/UiTest.h"
#include "ui/controls/HRadio.h"
#include "ui/controls/HSlider.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/ListDataProvider.h"
#include "ui/controls/SimpleRadioButton.h"
#include "ui/controls/SwitchControl.h"
#include "ui/controls/ThreePartAsset.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"

namespace vq {

namespace {

using testing::ElementsAre;

// The name carries the data, so a test can tell which row a cell shows, also after the cell has
// been reused.
struct Row : ListItemRenderer {
    Row() : ListItemRenderer(100, HEIGHT) { lexiconGroup = "row."; }
    void setData(const Value& data) override { setName(data.toText()); }
};

class Controls : public UiTest {
protected:
    static Ref<Button> button(double width) {
        return AssetFactory::GlossyButtonWithStrokedText(width, 40, 0x00CC00, 15, "Go", font_Badaboom, 18);
    }

    // The provider is kept in the fixture, so a test can change the rows after the list has taken
    // them.
    Ref<ListDataProvider> rows(int count) {
        provider = make<ListDataProvider>(ItemRenderer::of<Row>());
        for (int index = 0; index < count; ++index)
            provider->push(index);
        return provider;
    }

    /// "index@y" for each cell that the list holds.
    static std::string cells(const List& list) {
        // Positions are rounded and only y is given, so in a horizontal list each cell reads "@0".
        std::string text;
        for (const Ref<DisplayObject>& cell : list.visibleCells())
            text += fmt::format("{}@{} ", cell->name(), std::round(cell->y()));
        return text;
    }

    Ref<ListDataProvider> provider;
};

TEST_F(Controls, AButtonIsTheTargetOfItsClicksUntilDisabled) {
    const auto go = place(button(100), {50, 50});
    std::vector<EventDispatcher*> targets;
    screen->addEventListener(PointerEvent::CLICK, detached([&](Event& event) { targets.push_back(event.target()); }));
    // The three points lie on different spots of the button, and whichever inner part is hit, the
    // event must name the button as its target.
    for (const Point point : {Point{100, 60}, Point{100, 75}, Point{56, 80}})
        tap(point);
    EXPECT_THAT(targets, ElementsAre(go.get(), go.get(), go.get()));

    // count() returns a reference to a running counter. Copied into a plain int, it would stay at
    // its first value.
    const int& clicks = count(*go, PointerEvent::CLICK);
    go->setEnabled(false);
    tap({100, 60});
    tap({56, 80});
    EXPECT_EQ(clicks, 0);
    go->setEnabled(true);
    tap({100, 60});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AGlossyButtonIsLighterUnderThePointerAndDarkerWhilePressed) {
    const auto go = place(button(100), {50, 50});
    // Takes the green channel of one pixel of the button's face. The shift binds more tightly than
    // the mask, so the colour is shifted first.
    const auto green = [&] { return BitmapData::snapshot(*go)->pixelAt({12, 25}) >> 8 & 0xFF; };
    const uint32_t resting = green();
    hover(*go);
    EXPECT_GT(green(), resting + 20);
    press(go->bounds().center());
    EXPECT_LT(green(), resting - 40);

    // A press may open another screen, from which the player comes back later.
    go->removeFromParent();
    // The release happens while the button is off the stage, so it cannot rely on hearing it. Back
    // on the stage it must have its resting look.
    release({400, 400});
    place(go, {50, 50});
    advance(100ms);
    EXPECT_EQ(green(), resting);
}

TEST_F(Controls, ASelectedButtonFadesOrShowsItsOverlay) {
    const auto go = button(100);
    go->setSelected(true);
    // Selecting twice must not fade twice, which would give 0.4 * 0.4 = 0.16.
    go->setSelected(true);
    EXPECT_EQ(go->alpha(), 0.4);
    const auto overlay = box(10, 10);
    // An overlay given to a button already selected appears at once, just above its first child,
    // and goes away when the selection ends.
    go->setSelectedAsset(overlay);
    EXPECT_EQ(go->getChildIndex(overlay), 1);
    go->setSelected(false);
    EXPECT_FALSE(overlay->parent());
    EXPECT_EQ(go->alpha(), 1);
}

TEST_F(Controls, AClipGivesItsStatesToAButtonThatLooksTheSameDisabled) {
    const auto clip = make<Sprite>();
    for (const char* state : {"normal", "over", "down", "selected"})
        clip->addChild(box(30, 20))->setName(state);
    const auto radio = place(AssetFactory::ButtonFromMC(clip), {50, 50});
    // The states are moved out of the clip, not copied, so the clip cannot serve for a second
    // button.
    EXPECT_EQ(clip->numChildren(), 0);
    press({60, 60});
    EXPECT_TRUE(findNamed(*radio, "down"));
    radio->setSelected(true);
    // Disabling also ends the press begun above: "normal" replaces "down", the selected state
    // stays, and the button is not faded.
    radio->setEnabled(false);
    EXPECT_TRUE(findNamed(*radio, "normal") && findNamed(*radio, "selected"));
    EXPECT_EQ(find<SimpleButton>(*radio)->alpha(), 1);
}

TEST_F(Controls, ARowPlacesItsChildrenAndClosesGaps) {
    const auto left = make<HBox>();
    const auto first = left->addChild(box(40, 10));
    const auto second = left->addChild(box(60, 10));
    const auto third = left->addChild(box(30, 20));
    // Adding a child again leaves it in its place: the third box stays at 40 + 5 + 60 + 5 = 110.
    left->addChild(first);
    EXPECT_EQ(third->x(), 110);
    left->removeChild(second);
    // Removing a child that has already gone does no harm, and the third box closes up to 40 + 5 =
    // 45. The box then shrinks to 45 + 30 = 75 by the tallest child, 20.
    left->removeChild(second);
    EXPECT_EQ(third->x(), 45);
    left->stretchToSubView();
    EXPECT_EQ((Size{left->width(), left->height()}), (Size{75, 20}));

    // Aligned to the right, later children go to the left of earlier ones: 300 - 80 = 220, then
    // 220 - 15 - 100 = 105. With the first one gone, the other moves to 300 - 100 = 200.
    const auto right = make<HBox>(300, 64, 15, HBox::ALIGN_RIGHT);
    EXPECT_EQ(right->addChild(box(80, 10))->x(), 220);
    EXPECT_EQ(right->addChild(box(100, 10))->x(), 105);
    right->removeChildAt(0);
    EXPECT_EQ(right->getChildAt(0)->x(), 200);
}

TEST_F(Controls, EveryColumnTitleIsHitOverItsWholeWidth) {
    const auto titles = place(make<HRadio>(628, 32, 0), {});
    const int& changes = count(*titles, Event::CHANGE);
    const int& selects = count(*titles, Event::SELECT);
    for (const double width : {188, 85, 85})
        titles->addChild(AssetFactory::ButtonForPortfolioTitle(width, 32, "Title"));
    std::vector<int> values;
    // The titles meet at 188 and 188 + 85 = 273, and the taps fall just beside those borders. The
    // tap at 270 repeats the choice made at 190, so it sends a SELECT but no CHANGE: four against
    // three.
    for (const double x : {185, 190, 270, 275}) {
        pauseBetweenTaps();
        tap({x, 16});
        values.push_back(titles->value());
    }
    EXPECT_THAT(values, ElementsAre(0, 1, 1, 2));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(selects, 4);
    // There are three titles, numbered from 0, so 3 chooses none and the last one loses its
    // selection.
    titles->setValue(3);
    EXPECT_FALSE(findAll<Button>(*titles).back()->selected());
}

TEST_F(Controls, TheChosenRadioButtonLooksPressedAndIsDeaf) {
    const auto down = box(20, 20);
    const auto first = place(make<SimpleButton>(box(20, 20), nullptr, down), {});
    const auto second = place(make<SimpleButton>(box(20, 20), nullptr, box(20, 20)), {30, 0});
    const auto group = make<SimpleRadioButton>(std::vector{first, second});
    const int& selects = count(*group, Event::SELECT);
    tap({10, 10});
    tap({10, 10});
    EXPECT_EQ(selects, 1);
    EXPECT_TRUE(down->stage());
    // Choosing by code sends no SELECT. An index past the end is ignored here, so the second
    // button stays chosen.
    group->setSelectedIndex(1);
    group->setSelectedIndex(2);
    EXPECT_EQ(group->selected(), second);
    EXPECT_FALSE(down->stage());
    EXPECT_EQ(selects, 1);
}

TEST_F(Controls, ASwitchSelectsOneButtonByItsValue) {
    const auto packs = make<SwitchControl>();
    const auto small = place(button(50), {});
    const auto large = place(button(50), {60, 0});
    packs->addButton(small, "small");
    packs->addButton(large, "large");
    const int& changes = count(*packs, Event::CHANGE);
    packs->setValue("small");
    // An unknown value is ignored, and so is a tap on the button already chosen. The two changes
    // are the move to "small" and the move to "large".
    packs->setValue("unknown");
    tap(*large);
    tap(*large);
    EXPECT_EQ(packs->value(), "large");
    EXPECT_TRUE(large->selected() && !small->selected());
    EXPECT_EQ(changes, 2);
}

TEST_F(Controls, StretchedPiecesJoinAndDropAMiddleWithoutRoom) {
    const auto middle = box(4, 10);
    const auto right = box(8, 10);
    const auto bar = make<ProgressBar>(200, middle, box(8, 10), right);
    bar->setValue(0.5);
    advance(50ms);
    // Half of 200 is 100: the left piece takes 8 and the right one begins at 100 - 8 = 92. The
    // middle runs from 8 to 93, one unit under the right piece, so that no seam shows.
    EXPECT_EQ(middle->bounds(), (Rect{8, 0, 85, 10}));
    EXPECT_EQ(right->x(), 92);
    // At 0.05 the bar is 10 long, less than its two ends together. The middle is hidden and the
    // right piece moves up to the left one, at 8 - 1 = 7.
    bar->setValue(0.05);
    advance(50ms);
    EXPECT_TRUE(!middle->visible() && right->x() == 7);
    // Not a number counts as 0, and an empty bar hides its right piece too.
    bar->setValue(NOT_A_NUMBER);
    advance(50ms);
    EXPECT_TRUE(bar->value() == 0 && !right->visible());

    const auto asset = make<ThreePartAsset>(box(8, 20), middle, right, 100);
    EXPECT_EQ(middle->bounds(), (Rect{8, 0, 84, 20}));
    // The ends fill the width exactly, 8 + 8 = 16, which leaves nothing for the middle.
    asset->setWidth(16);
    EXPECT_TRUE(!middle->visible() && right->x() == 8);
}

TEST_F(Controls, AListHoldsExactlyTheCellsOfItsWindow) {
    const auto list = make<List>(100, 100);
    list->setOffset(40);
    list->setProvider(rows(20));
    // Rows are 30 high, so 20 of them make 600 and the offset is held between 0 and 500. An offset
    // of 45 puts row 1 at 30 - 45 = -15; 9999 becomes 500 and puts row 16 at 480 - 500 = -20. At
    // 90, row 2 ends exactly at the top edge and is not held. The jumps go both ways, to show that
    // no cell is left over from the window before.
    const std::pair<double, const char*> windows[] = {
        {45, "1@-15 2@15 3@45 4@75 "}, {9999, "16@-20 17@10 18@40 19@70 "}, {445, "14@-25 15@5 16@35 17@65 18@95 "},
        {90, "3@0 4@30 5@60 6@90 "},   {-50, "0@0 1@30 2@60 3@90 "},
    };
    for (const auto& [offset, expected] : windows) {
        list->setOffset(offset);
        EXPECT_EQ(cells(*list), expected);
    }
    EXPECT_TRUE(list->reusedCell());

    // Rows 1 to 18 give way to "x" and shift() then takes the 0, leaving "x" and 19. The list
    // shows this after refresh(), with cells made anew under the new prefix.
    EXPECT_EQ(provider->splice(1, 18, {"x"}).size(), 18);
    EXPECT_EQ(provider->shift(), 0);
    provider->setLexiconGroupItem("gifts.");
    list->refresh();
    EXPECT_EQ(cells(*list), "x@0 19@30 ");
    EXPECT_EQ(find<Row>(*list)->lexiconGroup, "gifts.row.");
    EXPECT_FALSE(list->allowSetValue() || list->reusedCell());
}

TEST_F(Controls, AHorizontalListScrollsAlongItsWidth) {
    const auto list = make<List>(100, 10, List::DIRECTION_HORIZONTAL);
    list->setProvider(rows(20));
    // The value 1 is the far end, an offset of 500 along x. Cell 16 therefore starts at 480 - 500
    // = -20.
    list->setValue(1);
    EXPECT_EQ(cells(*list), "16@0 17@0 18@0 19@0 ");
    EXPECT_EQ(list->visibleCells().front()->x(), -20);
}

TEST_F(Controls, TenThousandRowsScrollWithTheirSlider) {
    const auto listBox = place(make<ListBox>(200, 300), {});
    const List& list = *listBox->list();
    listBox->list()->setProvider(rows(10'000));
    ASSERT_TRUE(listBox->slider()->enabled());
    advance(50ms);
    const size_t objectsBefore = Object::liveCount();

    press({196, 150});
    // The middle of the slider is an offset of (300,000 - 300) / 2 = 149,850, which is exactly the
    // top of row 4995.
    EXPECT_EQ(list.visibleCells().front()->name(), "4995");
    // While the player holds the thumb, a value set by code is refused.
    listBox->slider()->setValue(0);
    EXPECT_EQ(listBox->slider()->value(), 0.5);
    // The pointer leaves the box, which is 200 wide, and passes its lower end, yet the drag goes
    // on. A window of 300 shows ten whole rows, or eleven when the outer two are cut.
    for (double y = 151; y < 320; ++y) {
        hover({300, y});
        ASSERT_LE(list.visibleCells().size(), 11u);
    }
    release({300, 320});
    // After the release a move over the slider no longer scrolls, so the list stays at its end.
    hover({196, 10});
    EXPECT_EQ(list.visibleCells().back()->name(), "9999");
    advance(50ms);
    // Scrolling through ten thousand rows must reuse cells; creating them row by row would make
    // this count grow far beyond 40.
    EXPECT_LT(Object::liveCount(), objectsBefore + 40);

    listBox->list()->setProvider(rows(3));
    EXPECT_FALSE(listBox->slider()->enabled());
}

TEST_F(Controls, ASliderStepsWithinItsRangeAndTellsWhoMovedIt) {
    const auto thumb = box(20, 20);
    const auto slider = place(make<HSlider>(140, 10, thumb, 0, 10, 2), {100, 100});
    slider->setThumbInnerGlitch(10);
    const int& changes = count(*slider, Event::CHANGE);
    const int& manualChanges = count(*slider, HSlider::MANUAL_CHANGE);
    // The step is 2, so 3.1 goes to the nearest multiple, 4, and sends the first CHANGE. The tap
    // that follows also comes out at 4 and sends nothing.
    slider->setValue(3.1);
    EXPECT_EQ(slider->value(), 4);
    tap({156, 105});
    EXPECT_EQ(changes + manualChanges, 1);
    drag({156, 105}, {400, 300});
    // A drag far beyond the end stops at 140 - 20 = 120. The thumb is taller than the slider and
    // is centred on it, (10 - 20) / 2 = -5.
    EXPECT_EQ(thumb->position(), (Point{120, -5}));
    EXPECT_EQ(manualChanges, 1);

    // A new maximum pulls the value down to itself even though 9 is not a multiple of the step.
    slider->setMaxValue(9);
    EXPECT_EQ(slider->value(), 9);
    slider->setValue(NOT_A_NUMBER);
    EXPECT_EQ(slider->value(), 9);
}

TEST_F(Controls, ADragEndsWhenItsSliderLeavesTheStage) {
    const auto slider = place(make<VSlider>(15, 200, box(15, 50), 0, 1), {100, 100});
    press({105, 200});
    EXPECT_FALSE(slider->allowSetValue());
    // The slider gets no release once it is off the stage, so leaving has to end the drag.
    // Otherwise it would keep refusing values set by code.
    slider->removeFromParent();
    hover({105, 290});
    EXPECT_TRUE(slider->allowSetValue());
    EXPECT_EQ(slider->value(), 0.5);
}

TEST_F(Controls, ANewRangePlacesThumbAndTrackWithoutAChange) {
    const auto thumb = box(20, 20);
    const auto slider = make<HSlider>(100, 10, thumb, 0, 10);
    slider->setTrack(make<ProgressBar>(1, box(4, 10)));
    slider->setValue(5);
    const int& changes = count(*slider, Event::CHANGE);
    slider->setMaxValue(20);
    // A value of 5 out of 20 is a quarter of the way. The thumb's centre travels the full 100, so
    // its left edge is at 25 - 10 = 15.
    EXPECT_EQ(thumb->x(), 15);
    EXPECT_EQ(slider->track()->value(), 0.25);

    // With both ends at 5 the range is empty, and the position would be 0 / 0. Thumb and track go
    // to the start instead, as they do when the minimum lies above the maximum.
    slider->setMaxValue(5);
    slider->setMinValue(5);
    EXPECT_EQ(thumb->x(), -10);
    EXPECT_EQ(slider->track()->value(), 0);
    EXPECT_EQ(changes, 0);
    slider->setMinValue(8);
    EXPECT_EQ(thumb->x(), -10);

    const auto upright = make<VSlider>(15, 220, thumb, 0, 1);
    upright->setValue(1);
    upright->setMaxValue(2);
    // Here the thumb stays within the slider's length: half of 220 - 20 is 100.
    EXPECT_EQ(thumb->y(), 100);
    upright->setMinValue(2);
    EXPECT_EQ(thumb->y(), 0);
}

TEST_F(Controls, TheSkinKnowsItsEntriesByName) {
    // Adding or removing a picture changes this number, which has to be kept in step with the
    // skin.
    EXPECT_EQ(SkinAssets::pictureNames().size(), 98u);
    for (const std::string_view name : SkinAssets::pictureNames())
        EXPECT_TRUE(hasSymbol(name)) << name;
    EXPECT_EQ(SkinAssets::createByName("LEVEL_UP_SHIELD_9")->symbolName(), SkinAssets::LEVEL_UP_SHIELD_9);
    EXPECT_EQ(SkinAssets::createByName(SkinAssets::LEVEL_UP_BULL)->totalFrames(), 17);
    // An unknown name throws, whereas the reward lookups below return null for a number without a
    // picture. Their numbers are not picture numbers: world 4 has picture 2 and category 19 has
    // picture 9.
    EXPECT_THROW(SkinAssets::createByName("asset_popup"), Error);
    EXPECT_FALSE(SkinAssets::getWorldUnlockedReward(6) || SkinAssets::getCategoryUnlockedReward(11));
    EXPECT_EQ(SkinAssets::getWorldUnlockedReward(4)->symbolName(), SkinAssets::LEVEL_UP_WORLD_UNLOCKED_2);
    EXPECT_EQ(SkinAssets::getCategoryUnlockedReward(19)->symbolName(), SkinAssets::LEVEL_UP_CATEGORY_UNLOCKED_9);
}

} // namespace

} // namespace vq
