/*
 * Drives PopupManager, PopupBase and AlertManager through one fixture and checks stacking order,
 * the single blocker, focus and the order of callbacks. The tests open and close popups and then
 * compare two records: layer(), which reads the views from bottom to top, and the journal, which
 * the SpyScreens and note() write to. happened() hands back what was written since its last call,
 * so one check also sets the starting point of the next.
 */
#include "core/Shell.h"
#include "core/ViewStackManager.h"
#include "core/events/AppEventBus.h"
#include "core/events/AppEventDispatcher.h"
#include "support/UiTest.h"
#include "ui/popups/AlertManager.h"
#include "ui/skin/AssetFactory.h"

namespace vq {

namespace {

using testing::ElementsAre;

// Adds nothing to SpyScreen, so the type is what sets an advert apart from a and b when the
// manager orders the layer.
struct AdvPopup : SpyScreen {
    using SpyScreen::SpyScreen;
};

// Records the calls to activateSectionStack; the other overrides do nothing or return a fixed
// answer.
struct FakeGameScreen : Object, IGameScreen {
    void activateSectionStack(bool active) override { activations.push_back(active); }
    bool isNavigating() const override { return false; }
    void finishNavigation() override {}
    void updateAutoSale() override {}
    int getRunnedTimeForTo(int) const override { return 0; }
    void testAndShowPostSell(int, bool) override {}
    void reset(const Task&, bool) override {}
    void showPreviousController(bool, const Task&) override {}
    void openCategories(const Value&, bool) override {}
    void openGameBoard(const Value&, const Value&) override {}
    void showFriendsLeaderBoard() override {}

    // Arguments in call order, kept as a list so that repeated values and surplus calls show up
    // too.
    std::vector<bool> activations;
};

class Popups : public UiTest {
protected:
    /// The layer from bottom to top, with "#" for the blocker.
    std::string layer() const {
        std::string names;
        for (const Ref<DisplayObject>& view : popupLayer->children())
            names += view->name().empty() ? "#" : view->name();
        return names;
    }

    // The count is read when the alert reports, not when this function is made, so "1/0" means
    // that bit 1 came in and no popup was open any more. note() only builds a function, hence the
    // extra call brackets.
    Alert::CloseFunction noteButton() {
        return detached([this](int bit) { note(fmt::format("{}/{}", bit, PopupManager::count()))(); });
    }

    // The odd width puts the centre on a fraction, (760 - 501) / 2 = 129.5, so the expected x of
    // 129 pins the rounding down as well. The y works alike: (625 - 300) / 2 = 162.5 gives 162.
    Ref<SpyScreen> a = make<SpyScreen>("a", journal, 501, 300);
    Ref<SpyScreen> b = make<SpyScreen>("b", journal, 200, 100);
    Ref<SpyScreen> c = make<SpyScreen>("c", journal);
};

TEST_F(Popups, TwoModalPopupsShareOneBlockerThatStopsTaps) {
    // count() returns a reference to a running counter, so the same variable can be read again
    // after later taps.
    const int& screenTaps = count(*place(box(760, 625), {}), PointerEvent::CLICK);
    const int& lowerTaps = count(*a, PointerEvent::CLICK);
    AppEventDispatcher::addEventListener(AppEventDispatcher::POPUP_BLOCKER_CLICK, detached([&] { note("blocker")(); }));
    PopupManager::addPopup(a);
    PopupManager::addPopup(b);
    EXPECT_EQ(layer(), "a#b");
    EXPECT_EQ(a->position(), (Point{129, 162}));
    EXPECT_EQ(ViewStackManager::instance().topView(), b.get());
    // This point lies on a, which starts at (129, 162), but left of b, which is centred from x =
    // 280. The blocker between them has to take the tap, as it does the one at (5, 5) outside
    // both.
    tap({140, 170});
    tap({5, 5});
    EXPECT_EQ(happened(), "a.resume a.resign b.resume blocker blocker");
    EXPECT_EQ(screenTaps + lowerTaps, 0);

    PopupManager::removePopup(b);
    // Removing a popup that is already gone must change nothing: the journal holds a single
    // b.resign and b.destroy.
    PopupManager::removePopup(b);
    EXPECT_EQ(happened(), "b.resign a.resume b.destroy");
    EXPECT_EQ(layer(), "#a");
    EXPECT_EQ(ViewStackManager::instance().topView(), a.get());
    tap({140, 170});
    PopupManager::removePopup(a);
    pauseBetweenTaps();
    // The same point reached a while it was open; with a and the blocker gone it must reach the
    // screen below.
    tap({140, 170});
    EXPECT_EQ(lowerTaps, 1);
    EXPECT_EQ(screenTaps, 1);
    EXPECT_FALSE(PopupManager::blocked());
}

TEST_F(Popups, PlacementDecidesDepthAndPosition) {
    PopupManager::addPopup(a);
    b->setPosition(7, 9);
    // NOT_A_NUMBER switches centring off for that axis, so x keeps the 7 set before. The y is
    // centred and then shifted: 262.5 + 10 = 272.5, rounded down to 272. Not being modal, b leaves
    // the blocker under a.
    PopupManager::addPopup(b, {.modal = false, .xCenterOffset = NOT_A_NUMBER, .yCenterOffset = 10});
    EXPECT_EQ(layer(), "#ab");
    EXPECT_EQ(b->position(), (Point{7, 272}));
    // Both open popups are SpyScreens, yet the answer is 0 and not 1, so the index is not simply a
    // position counted from the bottom of the layer.
    EXPECT_EQ(PopupManager::lastIndexOf("SpyScreen"), 0);
    happened();
    // The popup on top makes way for c, so b leaves the layer while a stays. The journal shows
    // neither a resign nor a destroy for b here, and b can be added again below.
    PopupManager::addPopup(c, {.replace = true});
    EXPECT_EQ(layer(), "a#c");
    // Depth 0 puts b at the very bottom, and c keeps both the blocker and the focus, so nothing is
    // written for b.
    PopupManager::addPopup(b, {.depth = 0});
    EXPECT_EQ(layer(), "ba#c");
    EXPECT_EQ(happened(), "a.resign c.resume");
    PopupManager::clear();
    // Popups close from the top down. For each one the order is resign, resume of the popup
    // beneath, then destroy, which means that a briefly gets the focus before it goes too.
    EXPECT_EQ(happened(), "c.resign a.resume c.destroy a.resign b.resume a.destroy b.resign b.destroy");
}

TEST_F(Popups, TheAdvertStaysOnTop) {
    const auto advert = PopupManager::addPopup(make<AdvPopup>("V", journal));
    happened();
    PopupManager::addPopup(a);
    PopupManager::addPopup(b);
    EXPECT_EQ(layer(), "ab#V");
    // Popups slipped in under the advert never get the focus, so they must not be resumed until
    // the advert has gone.
    EXPECT_EQ(happened(), "");
    PopupManager::removePopup(advert);
    EXPECT_EQ(happened(), "V.resign b.resume V.destroy");
}

TEST_F(Popups, HooksMayOpenAndClosePopups) {
    useDeviceLayout();
    // addOnce matters: opening b from inside the handler would otherwise call the handler again.
    AppEventBus::addOnce(AppEventBus::POPUP_OPEN, detached([&] { openPopup(b); }));
    openPopup(a);
    EXPECT_EQ(layer(), "a#b");
    EXPECT_EQ(happened(), "a.resign b.resume");

    // Closing b resumes a, whose hook opens c before closePopup(b) has returned. The manager must
    // cope with its list changing in the middle of a removal.
    a->onResume = detached([&] { openPopup(c); });
    closePopup(b);
    EXPECT_EQ(layer(), "a#c");
    EXPECT_EQ(ViewStackManager::instance().topView(), c.get());

    c->onDestroy = detached([&] { openPopup(b); });
    b->onResume = detached([&] { closePopup(b); });
    a->onResign = detached([&] { closePopup(a); });
    // The hook set on a above is still in place, so this one call runs through nested opens and
    // closes from resume, resign and destroy. Layer and count must agree on empty afterwards.
    closePopup(c);
    EXPECT_EQ(layer(), "");
    EXPECT_EQ(PopupManager::count(), 0);
}

TEST_F(Popups, OnlyALiveGameScreenIsTold) {
    const auto game = make<FakeGameScreen>();
    Shell::installGameScreen(game);
    PopupManager::addPopup(a);
    PopupManager::addPopup(b);
    PopupManager::clear();
    PopupManager::addPopup(c);
    Shell::withdrawGameScreen(game);
    PopupManager::removePopup(c);
    // The value tells whether no popup is left: a and b give false twice, clear() gives false
    // while a remains and then true, and c gives false. Removing c comes after withdrawGameScreen
    // and must add no sixth entry.
    EXPECT_THAT(game->activations, ElementsAre(false, false, false, true, false));
}

TEST_F(Popups, TheFrameSurroundsItsContentAndCanBlockIt) {
    const auto content = box(400, 200);
    const int& contentTaps = count(*content, PointerEvent::CLICK);
    const Listener pressed = detached([&] { note("pressed")(); });
    const auto popup = make<PopupBase>(content, PopupFrame{.title = "Hi", .buttons = {{"One", 0, pressed}, {"Two"}}});
    openPopup(popup, Capture::Yes);
    // A copy flies in place of the real content, which stays hidden until the popup has landed.
    EXPECT_FALSE(content->parent()->visible());
    advance(1050ms);
    EXPECT_EQ(content->parent()->x(), 30);
    // Buttons are laid out from right to left, so the first in the list ends up rightmost.
    EXPECT_GT(aimAt(*findText(*popup, "One")).x, aimAt(*findText(*popup, "Two")).x);

    tap(*content);
    // Blocking covers the content only; the frame's own buttons must go on working, which the tap
    // on "One" proves.
    popup->setBlockUserInteractions(true);
    tap(*content);
    tapText(*popup, "One");
    EXPECT_EQ(contentTaps, 1);
    EXPECT_EQ(happened(), "pressed");

    // The close button is found by its place in the top right corner. The popup still counts as
    // resumed while it flies out and resigns at the end, between 950 and 1050 ms.
    tap(popup->localToGlobal({popup->width() - 20, 28}));
    advance(950ms);
    EXPECT_EQ(popup->state(), "resumed");
    advance(100ms);
    EXPECT_EQ(popup->state(), "resigned");
    EXPECT_EQ(PopupManager::count(), 0);
}

TEST_F(Popups, APopupFliesAsItIsUntilTheDrawingBudgetHasDrawnItsCopy) {
    const auto content = make<Sprite>();
    for (int index = 0; index < 12; ++index)
        content->addChild(box(30, 30))->setPosition(35 * index, 0);
    const auto popup = make<PopupBase>(content, PopupFrame{.title = "Hi", .buttons = {{"One"}, {"Two"}}});
    Stage::setDrawingBudget(0ms); // One new picture a frame.
    openPopup(popup, Capture::Yes);
    EXPECT_TRUE(content->parent()->visible()) << "no copy yet";
    // With one new picture a frame the copy is late, so the live content flies first, is swapped
    // for the copy on the way and comes back on landing.
    EXPECT_TRUE(advanceUntil([&] { return !content->parent()->visible(); }, 280ms)) << "a copy before the flight ends";
    advance(1s);
    EXPECT_TRUE(content->parent()->visible()) << "landed";
    EXPECT_EQ(popup->state(), "resumed");
}

TEST_F(Popups, ACoveredPopupShowsNeitherItsTitleNorItsCloseButton) {
    const auto lower = make<PopupBase>(box(400, 300), PopupFrame{.title = "Below"});
    const auto upper = make<PopupBase>(box(400, 200), PopupFrame{.title = "Above"});
    PopupManager::addPopup(lower);
    PopupManager::addPopup(upper);
    // The title and close button go while another popup lies on top and must return once it is
    // removed.
    EXPECT_FALSE(shows(*lower, "Below"));
    EXPECT_FALSE(findNamed(*lower, "closeButton"));
    EXPECT_TRUE(shows(*upper, "Above"));
    EXPECT_TRUE(findNamed(*upper, "closeButton"));

    PopupManager::removePopup(upper);
    EXPECT_TRUE(shows(*lower, "Below"));
    EXPECT_TRUE(findNamed(*lower, "closeButton"));
    PopupManager::removePopup(lower);
}

TEST_F(Popups, AnAlertReportsItsButtonAfterItHasLeft) {
    useDeviceLayout();
    // The labels go by kind of button, YES first and NO second, not by the order of those shown.
    // That is why "B" below names the NO button and OK keeps its own label.
    AlertManager::shared().showAlert("Connection Error", "No answer.", Alert::YES, noteButton(), {"Retry"});
    EXPECT_EQ(findText(*root, "No answer.")->width(), 400);
    tapText(*root, "Retry");
    EXPECT_EQ(happened(), "1/0");

    AlertManager::shared().showAlert(std::string(40, 'x'), "Long", Alert::NO | Alert::OK, noteButton(), {"A", "B"});
    // The long title widens the alert, and the message with it, from 400 to 680.
    EXPECT_EQ(findText(*root, "Long")->width(), 680);
    EXPECT_TRUE(shows(*root, "B"));
    pauseBetweenTaps();
    tapText(*root, "OK");
    EXPECT_EQ(happened(), "4/0");

    AlertManager::shared().showAlert("Notice", "Bye", Alert::CLOSE, noteButton());
    const auto alert = find<Alert>(*root);
    EXPECT_EQ(alert->id(), 2);
    pauseBetweenTaps();
    // An alert with CLOSE has no text button to tap; the corner button reports the bit, 16.
    tap(alert->localToGlobal({alert->width() - 20, 28}));
    EXPECT_EQ(happened(), "16/0");
}

TEST_F(Popups, OnlyTheLastPressCountsAndAReplacedAlertNeverReports) {
    AlertManager::shared().showAlert("Question", "", Alert::YES | Alert::NO, noteButton());
    advance(1050ms);
    tapText(*root, "YES");
    // The second press comes while the alert is still leaving and overrides the first, so the
    // single report is 2 for NO.
    tapText(*root, "NO");
    advance(2s);
    EXPECT_EQ(happened(), "2/0");

    AlertManager::shared().showAlert("First", "", Alert::OK, noteButton());
    advance(1050ms);
    tapText(*root, "OK");
    // Showing another alert before the first has flown out drops the pending report of OK for
    // good.
    AlertManager::shared().showAlert("Second");
    advance(2s);
    EXPECT_EQ(happened(), "");
    EXPECT_EQ(PopupManager::count(), 1);
}

} // namespace

} // namespace vq
