/*
 * Puts mission widgets, the panel and popups on the stage and compares what can be seen of them:
 * texts, named parts, positions and the count of running tweens. The tests build their missions
 * from records and set the values on the views directly. Since many changes are animated, a test
 * advances the clock between setting a value and reading it, and some stop halfway to see the
 * animation under way.
 */
#include "MissionData.h"
#include "missions/panel/MissionGoalIcon.h"
#include "missions/panel/MissionTimerRoundWidget.h"
#include "missions/panel/MissionYieldBar.h"
#include "missions/panel/MissionsPanelView.h"
#include "missions/popups/MissionDetailsYieldPopup.h"
#include "missions/popups/MissionNewPopup.h"
#include "missions/popups/MissionNoticeMediators.h"
#include "missions/popups/MissionPopupManager.h"
#include "missions/widgets/MissionBillsJar.h"
#include "missions/widgets/MissionRewardsView.h"
#include "missions/widgets/MissionStockItemRenderer.h"
#include "missions/widgets/MissionTimerWidget.h"
#include "runtime/display/ScaleBitmap.h"
#include "runtime/tween/Tween.h"
#include "support/StandinTest.h"

#include <algorithm>

namespace vq {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MissionViews : public StandinTest {
protected:
    // The positions and sizes expected below belong to the web layout.
    MissionViews() { logIn({.layout = Layout::Web}); }

    template <class View, class... Args>
    Ref<View> show(Args... args) {
        return stage().addChild(make<View>(args...));
    }

    // A yield mission with one task that has neither goal nor filter. updateCompletedTasks() is
    // not called here, so completed ids in `live` reach the live data without this helper matching
    // them to the task.
    static Ref<MissionVO> newMission(int id, const std::string& live = "") {
        auto mission = make<MissionVO>(missionRecord(id, MissionVO::MISSION_TYPE_YIELD, {taskJson()}));
        mission->updateVolytileData(liveRecord(id, live));
        mission->updateInProgressTasks();
        mission->updateStatus();
        return mission;
    }

    // Counts the shown views named "bill", so a bill that is in the jar but hidden does not count.
    static long shownBills(DisplayObject& jar) {
        const auto views = shownViews(jar);
        return std::count_if(views.begin(), views.end(), [](const auto& view) { return view->name() == "bill"; });
    }
};

TEST_F(MissionViews, TheTimersDropTheHours) {
    const auto plate = show<MissionTimerWidget>();
    // 3659 seconds are one hour and 59 seconds, of which only the 59 appear; a negative time reads
    // as zero.
    const std::pair<int, const char*> cases[] = {{0, "00:00"}, {75, "01:15"}, {-5, "00:00"}, {3659, "00:59"}};
    for (const auto& [seconds, text] : cases) {
        plate->setSeconds(seconds);
        EXPECT_THAT(shownTexts(*plate), ElementsAre(text));
    }

    const auto dial = show<MissionTimerRoundWidget>();
    dial->setDuration(4200);
    // The dial is given the time gone by, not the time left: 4200 - 150 = 4050 seconds, or
    // 1:07:30, shown without the hour.
    dial->setSeconds(150);
    EXPECT_THAT(shownTexts(*dial), ElementsAre("07:30"));
    EXPECT_FALSE(findNamed(*dial, "playBtn"));
    dial->setInRed(true);
    EXPECT_THAT(shownTexts(*dial), ElementsAre(":30"));
    EXPECT_TRUE(findNamed(*dial, "hurryTag"));
    // One second past the duration the dial offers a new start, and the hurry tag goes although
    // setInRed(false) was not called.
    dial->setSeconds(4201);
    EXPECT_TRUE(findNamed(*dial, "playBtn"));
    EXPECT_FALSE(findNamed(*dial, "hurryTag"));
}

TEST_F(MissionViews, ASocialMissionsTileShowsNoTasks) {
    const auto mission = make<MissionVO>(missionRecord(1, MissionVO::MISSION_TYPE_SOCIAL, {taskJson()}));
    const auto tile = show<MissionsPanelItemView>(mission);
    // The record does hold a task, so it is the mission's type that keeps the tile empty.
    tile->updateTasks();
    EXPECT_THAT(findAll<MissionYieldBar>(*tile), IsEmpty());
    EXPECT_THAT(findAll<MissionGoalIcon>(*tile), IsEmpty());
}

TEST_F(MissionViews, AYieldBarOffersTheSaleOnlyWhileItStandsAtTheGoal) {
    const auto bar = show<MissionYieldBar>();
    bar->setCompleted(false);
    // Not a number must not get into the bar's coordinates: half a second later it rests at a
    // plain 33.
    bar->setProgress(NOT_A_NUMBER);
    EXPECT_FALSE(bar->sellBtn()->visible()) << "A new bar starts full, but that is no reached goal";
    advance(500ms);
    EXPECT_EQ(bar->barY(), 33);

    bar->setProgress(1.7);
    // The goal is passed as soon as the value is set, but the button waits for the moving bar:
    // hidden after 300 ms, shown after 500.
    advance(300ms);
    EXPECT_FALSE(bar->sellBtn()->visible());
    advance(200ms);
    EXPECT_TRUE(bar->sellBtn()->visible());
    bar->setCompleted(true);
    EXPECT_FALSE(bar->sellBtn()->visible());
    EXPECT_EQ(tweenCount(), 0);
}

TEST_F(MissionViews, TheJarFillsFromTheBottomAndEmptiesFromTheTop) {
    const auto jar = show<MissionBillsJar>();
    // One jar goes through the cases in turn, so it has to fill and empty by leaps. Tenths are cut
    // off, not rounded (0.09 gives no bill), and from 1 upwards the jar holds its full 11.
    const std::pair<double, int> cases[] = {{0.5, 5}, {0.09, 0}, {2, 11}, {NOT_A_NUMBER, 0}, {0.1, 1}, {1, 11}};
    for (const auto& [progress, bills] : cases) {
        jar->setProgress(progress);
        advance(1500ms);
        EXPECT_EQ(shownBills(*jar), bills) << progress;
    }
    jar->setProgress(0);
    // The last case left 11 bills; partway through the emptying three of them are gone.
    advance(650ms);
    EXPECT_EQ(shownBills(*jar), 8);
}

TEST_F(MissionViews, AGoalViewShowsItsFirstFiguresAtOnceAndCountsToLaterOnes) {
    const auto view = show<MissionYieldProgressView>();
    view->setBuyAssetPrefix("Buy ");
    view->update(TaskState::Empty, "earned_coins", 1500, "Gold", "", -20);
    EXPECT_THAT(shownTexts(*view), ElementsAre("goal:", "$1,500", "current", "-$20", "Buy Gold"));
    EXPECT_EQ(findText(*view, "-$20").as<TextField>()->textColor(), 0xDA190Au);

    view->update(TaskState::InProgress, "earned_coins", 1500, "Gold", "", 60);
    // From -20 to 60 is a way of 80, and near the middle of the animation about 40 of it is done:
    // -20 + 40 = 20.
    advance(400ms);
    EXPECT_NEAR(view->currentValue(), 20, 2);
    advance(500ms);
    EXPECT_THAT(shownTexts(*view), ElementsAre("goal:", "$1,500", "current", "$60"));
    // The number is kept and only its form changes: 60 coins become 60.00%.
    view->setGoalType("yield");
    EXPECT_TRUE(shows(*view, "60.00%"));
}

TEST_F(MissionViews, ABodyIsShownAsItStandsAlsoInsideItsLink) {
    // Has characters that would be read as markup if the body were set as HTML without escaping,
    // among them a closing link tag that would end the surrounding link too early.
    const std::string body = R"(Buy <b>AT&T</b> if 1 < 2 </a><a href="event:x">)";
    const auto info = show<MissionInfoView>("Title", body);
    EXPECT_THAT(shownTexts(*info), ElementsAre("Title", body));
    info->setLink("");
    EXPECT_THAT(shownTexts(*info), ElementsAre("Title", body + " >>"));
}

TEST_F(MissionViews, RewardsAndRowsLeaveOutWhatIsNothing) {
    // The fraction of 150.9 is cut off, and an amount of 0 gets no text at all.
    const auto rewards = show<MissionRewardsView>("Reward", 150.9, 0);
    EXPECT_THAT(shownTexts(*rewards), ElementsAre("Reward", "150"));
    // A second init() replaces the parts of the first, so neither "Reward" nor "150" remains.
    rewards->init("", 0, 7);
    EXPECT_THAT(shownTexts(*rewards), ElementsAre("7"));

    const auto row = show<MissionStockItemRenderer>();
    row->setState(TaskState::Completed);
    EXPECT_FALSE(shows(*row, "Empty") || shows(*row, "$"));
    row->setPrice(2500);
    EXPECT_TRUE(shows(*row, "$2,500"));
    EXPECT_EQ(findNamed(*row, "tick")->x(), 210);
}

TEST_F(MissionViews, ThePanelClosesTheGapOfARemovedTileWhichLeavesNoAnimation) {
    const auto panel = show<MissionsPanelView>();
    const auto background = find<ScaleBitmap>(*panel);
    const auto shiningWithRibbon = panel->addMission(newMission(1, R"("duration":60)"));
    const auto pulsing = panel->addMission(newMission(2, R"("partiallyCompletedTO":[1])"));
    const auto last = panel->addMission(newMission(3, R"("fullyCompletedTO":[1])"));
    advance(5s);
    // The figures fit tiles 206 apart that begin at 4: the third stands at 4 + 2 * 206 = 416.
    EXPECT_EQ(last->x(), 416);
    EXPECT_EQ(background->bounds().x, -312);
    EXPECT_EQ(tweenCount(), 3);

    panel->removeMission(shiningWithRibbon);
    // Index 1 is the tile of mission 2 here, as the check for its view below shows. Index 7 lies
    // past the end and changes nothing.
    panel->removeMissionAt(1);
    panel->removeMissionAt(7);
    advance(1100ms);
    EXPECT_EQ(last->x(), 4);
    EXPECT_EQ(background->width(), 212);
    EXPECT_FALSE(panel->getMissionView(pulsing->mission()));
    // A tween left over here would go on moving a tile that is no longer in the panel.
    EXPECT_EQ(tweenCount(), 0);
}

TEST_F(MissionViews, APopupOfOneKindOpensOncePerMissionAndIsRaisedAfterThat) {
    using Manager = MissionPopupManager;
    const auto layer = Manager::setContainer(show<Sprite>(), 760, 625);
    const auto untimed = newMission(1);
    const auto first = Manager::addPopup<MissionNewMediator, MissionNewPopup>(untimed);
    const auto second = Manager::addPopup<MissionNewMediator, MissionNewPopup>(newMission(2, R"("duration":60)"));
    advance(1100ms);
    EXPECT_EQ(first->position(), (Point{140, 85}));
    EXPECT_EQ(second->position(), (Point{140, 118}));

    // The same kind for the same mission gives back the open popup and raises it, which makes it
    // the last one.
    EXPECT_EQ((Manager::addPopup<MissionNewMediator, MissionNewPopup>(untimed)), first);
    EXPECT_EQ(Manager::getLastPopupOf<MissionNewPopup>(), first);
    Manager::addPopup<MissionFaildMediator, MissionFailedPopup>(untimed);
    Manager::addPopup<MissionNewMediator, MissionNewPopup>(untimed, Manager::PreventDuplicate::No);
    // The first, the second and the forced duplicate; the failed popup has a mediator of another
    // class.
    EXPECT_EQ(Manager::getMediatorsByClass<MissionNewMediator>().size(), 3u);

    int closed = 0;
    for (const auto& mediator : Manager::getMediatorsByMission(untimed))
        mediator->close(detached([&closed] { ++closed; }));
    // Closed mediators leave the manager at once, while their callbacks and the removal from the
    // layer are checked after the animation.
    EXPECT_THAT(Manager::getMediatorsByMission(untimed), IsEmpty());
    advance(1100ms);
    EXPECT_EQ(closed, 3);
    EXPECT_THAT(layer->children(), ElementsAre(second));
}

TEST_F(MissionViews, TheYieldPopupTakesTwoGoalsAtMost) {
    const auto popup = show<MissionDetailsYieldPopup>();
    EXPECT_EQ(popup->addTaskInfo(), 0);
    EXPECT_EQ(popup->width(), 470);
    EXPECT_EQ(popup->addTaskInfo(), 1);
    // A refused goal gives -1 instead of an index and leaves the width as two goals made it.
    EXPECT_EQ(popup->addTaskInfo(), -1);
    EXPECT_EQ(popup->width(), 715);
    EXPECT_TRUE(popup->showSeperator());
}

} // namespace

} // namespace vq
