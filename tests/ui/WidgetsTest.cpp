/*
 * Checks small interface widgets by building them in a UI fixture, advancing time by stated spans
 * and reading back their texts, places and events. The fixture holds back the HTTP requests that
 * reach it, and a test answers them through deliver in the order it picks. Expectations on timed
 * behaviour therefore depend on the widgets' own durations, and a changed duration needs changed
 * spans here. Some state lies outside the widget under test: the tooltip manager, the effects
 * overlay and the count of running tweens.
 */
#include "data/model/UserProfile.h"
#include "runtime/art/Picture.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/PixelWork.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"
#include "support/UiTest.h"
#include "ui/animation/FXOverlay.h"
#include "ui/tooltips/TooltipManager.h"
#include "ui/widgets/BiggestBoard.h"
#include "ui/widgets/LeverageIndicator.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/OpenCloseCountDown.h"
#include "ui/widgets/SocialTrends.h"
#include "ui/widgets/TutorialPointer.h"
#include "ui/widgets/TutorialRectangleMark.h"
#include "ui/widgets/TutorialSBButton.h"
#include "ui/widgets/TutorialWidgetsFactory.h"
#include "ui/widgets/WorldLabelArrow.h"

namespace vq {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::Le;
using TutorialWidgetsFactory::getSpeechBubble;

class Widgets : public UiTest {
protected:
    // Nothing is answered here. A request's place in the list is the load number that deliver
    // takes, counted from 0.
    void handleHttp(const Ref<HttpExchange>& exchange) override { loads.push_back(exchange); }

    // The first advance lets requests that are still queued arrive, since at() throws for a load
    // that has not come in. The second gives background work its time before the test looks at the
    // result.
    void deliver(size_t load) {
        const char* svg = R"(<svg viewBox="0 0 100 50"><rect width="100" height="50"/></svg>)";
        advance(0ms);
        loads.at(load)->finish({.body = renderPicturePng(svg, 1)});
        advance(BACKGROUND_WORK_TIME);
    }

    std::vector<Ref<HttpExchange>> loads;
};

TEST_F(Widgets, ALogoFitsOnlyThePictureThatItStillWants) {
    // The requests arrive as 0 for a.png, 1 for b.png and 2 for gone.png. Setting b.png twice must
    // add only one, which the final count of 3 confirms.
    const auto logo = make<Logo>("http://pictures/a.png", 28, 28, 2);
    const int& shown = count(*logo, Event::COMPLETE);
    logo->setPath("http://pictures/b.png");
    logo->setPath("http://pictures/b.png");
    // No reference to this logo is kept, so its answer comes in when the test no longer holds the
    // widget.
    make<Logo>("http://pictures/gone.png", 28, 28);
    deliver(0);
    deliver(2);
    EXPECT_FALSE(logo->picture());
    deliver(1);
    // The 100x50 picture has 28 - 2 * 2 = 24 units of width inside the padding, so it is drawn at
    // 24x12. Centred in height, it starts at 2 + (24 - 12) / 2 = 8.
    EXPECT_EQ(logo->picture()->bounds(), (Rect{2, 8, 24, 12}));
    EXPECT_EQ(shown, 1);

    // An empty path takes the picture away and must not start a fourth request.
    logo->setPath("");
    advance(0ms);
    EXPECT_EQ(logo->numChildren(), 0);
    EXPECT_EQ(loads.size(), 3u);
}

TEST_F(Widgets, ABoardFormatsItsFiguresAndKeepsItsValueAtTheRight) {
    const auto board = make<BiggestBoard>();
    // Percentages are rounded to two places, a gain gets a plus sign, and zero has neither sign
    // nor decimals. The amount is cut rather than rounded: 1234.9 gives $1,234.
    const std::pair<double, const char*> percents[] = {{12.3456, "+12.35%"}, {-3.14159, "-3.14%"}, {0, "0%"}};
    for (const auto& [percent, text] : percents) {
        board->init({}, BiggestBoard::GAINER, 1234.9, percent);
        EXPECT_THAT(shownTexts(*board), ElementsAre("Biggest gain", "$1,234", text));
    }
    // A percentage that is not a number is left out altogether.
    board->init({}, BiggestBoard::LOSER, -5e9, NOT_A_NUMBER);
    EXPECT_TRUE(shows(*board, "Biggest loss") && !shows(*board, "%"));
    // The amount keeps its right edge, and shortens rather than run into the percentage.
    board->init({}, BiggestBoard::LOSER, -5e9, -12.5);
    EXPECT_THAT(shownTexts(*board), ElementsAre("Biggest loss", "-$5B", "-12.5%"));
    const auto value = findText(*board, "-$5B");
    EXPECT_NEAR(value->bounds().right(), 312 - 30, 0.001);
    EXPECT_LE(findText(*board, "-12.5%")->bounds().right(), value->bounds().x);

    make<BiggestBoardSmall>()->init("Total", BiggestBoard::GAINER, 1, 1, "logo.png");
    // Time must pass before the check, or a request that is merely queued would go unnoticed.
    advance(0ms);
    EXPECT_TRUE(loads.empty());
}

TEST_F(Widgets, TheTrendCountsUpAndNamesItsPlayers) {
    // Tooltips appear as children of the manager, so it has to be in the tree for the last
    // expectation to find their text under root.
    root->addChild(&TooltipManager::getInstance());
    const auto trends = place(make<SocialTrends>(), {300, 300});
    trends->setCount(250);
    // The count starts slowly: 8 of 250 after 450ms, and the full figure by 1050ms.
    advance(450ms);
    EXPECT_TRUE(shows(*trends, "8"));
    advance(600ms);
    EXPECT_TRUE(shows(*trends, "250"));

    const auto ada = make<UserProfile>();
    ada->firstName = "Ada";
    trends->updateUsers({ada});
    const auto slots = findAll<Logo>(*trends);
    // Only one user was given, so the second slot is empty and must bring up no tooltip.
    hover(*slots[1]);
    advance(1s);
    EXPECT_EQ(TooltipManager::getInstance().numChildren(), 0);
    hover(*slots[0]);
    advance(1s);
    EXPECT_TRUE(shows(*root, "Ada holds a position here."));
}

TEST_F(Widgets, TheCountDownTakesTimesOnlyWhileShown) {
    const auto badge = place(make<OpenCloseCountDown>(), {});
    badge->setTime(99);
    // One sum covers three checks: the time was not taken, the badge is still transparent and no
    // tween was started.
    EXPECT_EQ(badge->time() + badge->alpha() + tweenCount(), 0);
    badge->setState(OpenCloseCountDown::MARKET_CLOSED);
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5, hence 1:02:05.
    badge->setTime(3725);
    advance(350ms);
    EXPECT_THAT(shownTexts(*badge), ElementsAre("Opens in", "1:02:05"));
    badge->setState(OpenCloseCountDown::MARKET_OPEN);
    // A negative time is shown as zero. The texts are read without advancing, so they have to
    // change at once.
    badge->setTime(-5);
    EXPECT_THAT(shownTexts(*badge), ElementsAre("Closes in", "0:00:00"));
    badge->setState(OpenCloseCountDown::HIDDEN);
    advance(350ms);
    EXPECT_EQ(badge->alpha(), 0);
}

TEST_F(Widgets, PowerPlayStepsAreSpreadAndOneIsMarked) {
    const auto steps = make<LeverageIndicator>(140, 20, std::vector<std::string>{"1", "2", "3", "4", "5"});
    // Joins the texts of all labels in the marking colour, so two marked labels would show up as
    // well as none.
    const auto marked = [&] {
        std::string texts;
        for (const auto& label : findAll<TextField>(*steps))
            texts += label->textColor() == 0xFFD000 ? label->text() : "";
        return texts;
    };
    EXPECT_NEAR(steps->getChildAt(2)->bounds().center().x, 70, 1.5);
    // Values count from 0, so 2 marks the third step. 9 and -3 are held to the last and first
    // step, while 1.5 lies between two steps and marks none.
    for (const auto& [value, text] : {std::pair{2.0, "3"}, {9, "5"}, {1.5, ""}, {-3, "1"}}) {
        steps->setValue(value);
        EXPECT_EQ(marked(), text);
    }
    steps->setItems({"7"});
    EXPECT_EQ(marked(), "7");
    EXPECT_EQ(steps->getChildAt(0)->x(), 0);
}

TEST_F(Widgets, ArrowsMoveUntilTheyAreTakenAway) {
    const auto arrow = place(make<WorldLabelArrow>(1), {});
    const auto pointer = make<TutorialPointer>(90, 200, 100);
    advance(3s);
    // The one tween belongs to the arrow, as the pointer is not on the screen yet.
    EXPECT_EQ(tweenCount(), 1);
    screen->addChild(pointer);
    advance(600ms);
    EXPECT_NEAR(find<MovieClip>(*pointer)->localToGlobal({}).x, 215, 0.1);

    screen->removeChildren();
    advance(1s);
    screen->addChild(arrow);
    screen->addChild(pointer);
    advance(1s);
    // Arrows that were removed stay still even when they are added again.
    EXPECT_EQ(tweenCount(), 0);
}

TEST_F(Widgets, AMarkGoesRoundClockwiseAfterItsDelay) {
    const auto mark = place(make<TutorialRectangleMark>(Rect{10, 20, 100, 50}, MarkStyle{.delay = 1}), {});
    advance(990ms);
    EXPECT_EQ(FXOverlay::shared().numChildren(), 0);
    advance(15ms);
    int mostSparkles = 1;
    // With y pointing down, this order of corners is clockwise from the top left. Each side takes
    // 500ms, whether it is 100 or 50 long.
    for (const Point corner : {Point{110, 20}, {110, 70}, {10, 70}, {10, 20}}) {
        advance(500ms);
        EXPECT_LT((Point{mark->pencilX(), mark->pencilY()} - corner).length(), 1);
        // A sparkle at each step of the pencil, which is at most one a frame.
        mostSparkles += PAINTS_PER_SECOND / 2;
        EXPECT_THAT(FXOverlay::shared().numChildren(), AllOf(Gt(0), Le(mostSparkles)));
    }
    advance(2s);
    EXPECT_EQ(FXOverlay::shared().numChildren(), 0);
}

TEST_F(Widgets, ASpeechBubbleClosesOnceOnTheClickThatItWaitsFor) {
    const int& passed = count(*screen, PointerEvent::CLICK);
    const auto byButton =
        place(getSpeechBubble("One", note("button"), {.closeOn = TutorialSB::CloseOn::Button, .buttonLabel = "Next"}),
              {150, 100});
    const auto byClick = place(getSpeechBubble("Two", note("click")), {150, 300});
    advance(10ms);
    // A click on the text of a bubble that waits for its button passes through to the screen and
    // closes nothing. The clicks that do close a bubble must not reach the screen, so the count
    // stays at 1.
    tapText(*byButton, "One");
    EXPECT_EQ(passed, 1);
    tapText(*byButton, "Next");
    tapText(*byClick, "Two");
    EXPECT_EQ(passed, 1);
    tapText(*byClick, "Two");
    EXPECT_EQ(happened(), "button click");

    const SpeechBubbleOptions anywhere{.closeOn = TutorialSB::CloseOn::StageClick};
    place(getSpeechBubble("Three", note("stage"), anywhere), {150, 500});
    const auto removed = place(getSpeechBubble("Four", note("removed"), anywhere), {150, 500});
    removed->removeFromParent();
    // The first tap closes the bubble still present. The second must not report it again, and the
    // removed one must stay silent.
    tap({750, 5});
    tap({750, 5});
    EXPECT_EQ(happened(), "stage");
}

TEST_F(Widgets, ASpeechBubbleHangsFromItsArrow) {
    const auto bubble = getSpeechBubble("Hi", {}, {.direction = TutorialSB::DIRECTION_RIGHT, .faceId = 4});
    advance(10ms);
    const auto parts = dynamic_cast<Sprite&>(*bubble->getChildAt(0)).children();
    EXPECT_EQ(parts[0]->boundsIn(*bubble), (Rect{-416, -94, 390, 130}));
    // The arrow's tip is at the bubble's origin: -33 + 33 = 0 across and the middle of -8 to 8
    // down. The box ends at -416 + 390 = -26, so the arrow's base reaches 7 units into it.
    EXPECT_EQ(parts[2]->boundsIn(*bubble), (Rect{-33, -8, 33, 16}));
    EXPECT_EQ(parts[5]->x(), 390 + 80);
    EXPECT_EQ(find<MovieClip>(*parts[5])->currentFrame(), 4);
    EXPECT_EQ(bubble->height(), 100);
    EXPECT_FALSE(find<TutorialSBButton>(*bubble));
}

} // namespace

} // namespace vq
