/*
 * Checks when tooltips appear and vanish, where their bubbles go and what they contain. The timing
 * tests work through the shared TooltipManager, which the fixture puts on the root, while the
 * layout tests build a bubble directly and call show() on it. Both are fed with TooltipData, whose
 * anchor decides the side unless a direction is set.
 */
#include "core/ActivityManager.h"
#include "data/model/EvolutionVO.h"
#include "runtime/base/Error.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/SimpleButton.h"
#include "support/UiTest.h"
#include "ui/skin/AssetFactory.h"
#include "ui/tooltips/TooltipActivity.h"
#include "ui/tooltips/TooltipHandlersCreator.h"
#include "ui/tooltips/TooltipManager.h"
#include "ui/tooltips/TooltipNextLevelInfo.h"
#include "ui/tooltips/TooltipSimple.h"

namespace vq {

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using enum TooltipData::Direction;

class Tooltips : public UiTest {
protected:
    // Leaves the direction at AUTOMATIC, so a test that needs a certain side has to set it
    // afterwards.
    static Ref<TooltipData> tip(Point anchor, std::string text = "A hint") {
        const auto data = make<TooltipData>(std::move(text));
        data->position = anchor;
        return data;
    }

    // The manager is a single shared object, so it is added to the root by address and not created
    // for each test.
    Ref<TooltipManager> layer = root->addChild(&TooltipManager::getInstance());
};

TEST_F(Tooltips, AHoverShowsTheLatestTextAfterHalfASecond) {
    const auto target = place(box(100, 100), {300, 300});
    const auto data = make<TooltipData>("Old");
    TooltipHandlersCreator::registerListenersFor(target, data);
    // The second registration for the same target is ignored: the text shown later comes from the
    // first data, and one unregister is enough to silence the target.
    TooltipHandlersCreator::registerListenersFor(target, make<TooltipData>("Second"));
    hover(*target);
    advance(400ms);
    // Leaving after 400 ms must cancel the wait, not merely delay it, so a further second still
    // shows nothing.
    hover({10, 10});
    advance(1s);
    EXPECT_EQ(layer->numChildren(), 0);

    hover(*target);
    // The text changes after the pointer has arrived, which shows that it is read when the bubble
    // opens.
    data->text = "New";
    advance(1s);
    EXPECT_THAT(shownTexts(*layer), ElementsAre("New"));
    hover({10, 10});
    advance(110ms);
    EXPECT_EQ(layer->numChildren(), 0);

    TooltipHandlersCreator::unregisterListenersFor(target);
    hover(*target);
    advance(1s);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(Tooltips, ABubbleStaysWhileThePointerRestsOnIt) {
    layer->show(tip({400, 300}));
    // The bubble sits above its anchor at y = 300, so this point is on it. That alone keeps it
    // open through the reset, and it closes as soon as the pointer leaves.
    hover({400, 280});
    ActivityManager::reset();
    EXPECT_EQ(layer->numChildren(), 1);
    hover({10, 10});
    EXPECT_EQ(layer->numChildren(), 0);

    layer->show(tip({400, 300}), 0ms, tooltipKind<TooltipActivity>);
    EXPECT_TRUE(dynamic_cast<TooltipActivity*>(layer->getChildAt(0)));
    // The pointer is still at (10, 10), away from the bubble, so nothing holds it open this time.
    ActivityManager::reset();
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(Tooltips, NothingCarriesOverToTheNextMainView) {
    layer->show(tip({400, 300}));
    // One tip is on show and another is waiting when the layer leaves its parent; neither may turn
    // up after it is added back.
    layer->show(tip({100, 300}), 500ms);
    layer->removeFromParent();
    root->addChild(layer);
    advance(1s);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(Tooltips, TheSideIsChosenFromTheAnchorAndTheBubbleStaysOnScreen) {
    EXPECT_THROW(make<TooltipSimple>(nullptr), Error);
    const auto bubble = make<TooltipSimple>(layer);
    // Anchor, expected side and expected position. Near the left or right edge the bubble turns
    // sideways, and near the top it goes below, 18 units down (20 to 38). At (5, 5) the left edge
    // wins over the top, and the bubble is moved down by 7 to stay on screen.
    const std::tuple<Point, TooltipData::Direction, Point> cases[] = {
        {{400, 300}, ABOVE, {400, 300}}, {{10, 300}, RIGHT, {10, 300}}, {{750, 300}, LEFT, {750, 300}},
        {{400, 20}, BELOW, {400, 38}},   {{5, 5}, RIGHT, {5, 12}},      {{720, 600}, ABOVE, {720, 600}},
    };
    for (const auto& [anchor, direction, position] : cases) {
        const auto data = tip(anchor, "A hint that is long enough to be wrapped into lines");
        bubble->show(*data);
        EXPECT_EQ(bubble->direction(), direction);
        EXPECT_EQ(bubble->position(), position);
        // The chosen side is kept in the bubble alone, so the same data can be shown again at
        // another anchor.
        EXPECT_EQ(data->direction, AUTOMATIC);
        // A union equal to the design area means that the bubble lies wholly inside it.
        EXPECT_EQ(bubble->bounds().united(TooltipBubble::DESIGN_AREA), TooltipBubble::DESIGN_AREA);
    }
}

TEST_F(Tooltips, ATurnedSkinShowsNoSeamAtAnyScale) {
    const auto clue = make<TooltipActivity>(screen);
    const auto data = tip({380, 300}, "");
    for (const double scale : {1.0, 1.13, 1.37, 1.71}) {
        for (const auto direction : {ABOVE, RIGHT, BELOW, LEFT}) {
            data->direction = direction;
            // Gives offsets of 0.1, 0.23, 0.47 and 0.81, so that the parts of the skin do not
            // start on whole pixels, where a seam could stay hidden.
            data->offset = scale - 0.9;
            clue->show(*data, 0);
            const auto picture = BitmapData::snapshot(*screen, 1300, 1000, Matrix::scaling(scale, scale));
            const Rect body = Matrix::scaling(scale, scale).map(clue->bounds());
            int holes = 0;
            // Walks along the middle row and counts pixels whose alpha, the top byte, is below
            // 255. The ends are left out by 40 units, scaled like the picture.
            for (double x = body.left() + 40 * scale; x < body.right() - 40 * scale; ++x)
                holes += picture->pixelAt({x, body.center().y}) >> 24 < 0xFF;
            // The column is scanned only for directions with an odd value; for the others the loop
            // ends before its first step.
            for (double y = body.top() + 8 * scale; y < body.bottom() - 8 * scale && direction % 2; ++y)
                holes += picture->pixelAt({body.center().x, y}) >> 24 < 0xFF;
            EXPECT_EQ(holes, 0) << "at scale " << scale << " on side " << direction;
        }
    }
}

TEST_F(Tooltips, OnlyTheActionOfAClueIsAButton) {
    const auto data = tip({120, 370}, "Shall I pick a market for you?");
    data->direction = RIGHT;
    data->closeButtonVisible = true;
    data->actionButtonLabel = "Yes";
    const auto clue = make<TooltipActivity>(screen);
    clue->show(*data, 0);
    // Showing the same clue twice must replace its buttons, not add to them, or four would be
    // found.
    clue->show(*data, 0);
    EXPECT_EQ(findAll<SimpleButton>(*clue).size(), 2u);
    EXPECT_EQ(find<Button>(*clue)->boundsIn(*screen).center().x, 120 + 37 + 100);

    std::vector<bool> wasAction;
    screen->addEventListener(PointerEvent::CLICK,
                             detached([&](Event& event) { wasAction.push_back(event.targetAs<Button>()); }));
    tapText(*clue, "Yes");
    tapText(*clue, "Shall");
    // The first SimpleButton is the one that is not a Button, so a click on it is recorded as
    // false, like the click on the text.
    tap(*findAll<SimpleButton>(*clue).front());
    EXPECT_THAT(wasAction, ElementsAre(true, false, false));
}

TEST_F(Tooltips, TheNextLevelIsFilledOnlyWhenShownAnew) {
    const auto panel = make<TooltipNextLevelInfo>(layer);
    const auto level = make<EvolutionVO>();
    // Taken while the level is still empty. The data keeps what it read here, so filling the level
    // afterwards does not reach it.
    const auto blank = make<TooltipNextLevelData>(*level);
    level->number = 7;
    level->cashValue = 5000;
    level->maxInvestment = 100'000;
    level->maxLeverage = 250;
    panel->show(*make<TooltipNextLevelData>(*level));
    // The panel is already open, so this call leaves the first values standing; only hide()
    // followed by show() fills it again. Leverage is shown divided by 100: 250 becomes "2.5".
    panel->show(*blank);
    EXPECT_THAT(shownTexts(*layer), IsSupersetOf({"7", "$5,000", "$100K", "2.5"}));
    panel->hide();
    panel->show(*blank);
    EXPECT_THAT(shownTexts(*layer), testing::Contains("Coming soon").Times(4));
}

} // namespace

} // namespace vq
